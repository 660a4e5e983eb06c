#pragma once
#include <QObject>

class QWidget;

// Watches the whole application: mouse movement feeds the mouse tracker, focus changes become
// the toolkit's exit and enter events.
class EventHub : public QObject {
 public:
  EventHub();
  ~EventHub() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusChanged(QWidget* old, QWidget* now);
  // Tracks the control under the pointer where it is now, as when a menu let it go.
  void TrackWhereThePointerIs();
};
