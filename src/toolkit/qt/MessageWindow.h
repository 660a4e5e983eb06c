#pragma once
#include <QObject>
#include <map>

#include "toolkit/Win32.h"

// The object behind a message-only window: it runs the window procedure and carries timers.
class MessageWindow : public QObject {
 public:
  explicit MessageWindow(TWndMethod method) : FMethod(std::move(method)) {}
  LRESULT Send(unsigned msg, WPARAM wParam, LPARAM lParam);
  unsigned StartTimer(unsigned id, unsigned milliseconds);
  bool StopTimer(unsigned id);
  bool HasTimer(unsigned id) const { return FTimers.count(id) != 0; }

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  TWndMethod FMethod;
  std::map<unsigned, int> FTimers;  // timer number -> Qt timer id
};
