/*
 * Maps timer numbers to Qt timers and turns their ticks into WM_TIMER messages for FMethod.
 */
#include "toolkit/qt/MessageWindow.h"

#include <QTimerEvent>

LRESULT MessageWindow::Send(unsigned msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  if (FMethod) FMethod(message);
  return message.Result;
}

unsigned MessageWindow::StartTimer(unsigned id, unsigned milliseconds) {
  // Otherwise a restarted number would leave its old Qt timer running, unknown to FTimers.
  StopTimer(id);
  int qtId = startTimer(static_cast<int>(milliseconds));
  if (qtId == 0) return 0;
  FTimers[id] = qtId;
  return id;
}

bool MessageWindow::StopTimer(unsigned id) {
  auto it = FTimers.find(id);
  if (it == FTimers.end()) return false;
  killTimer(it->second);
  FTimers.erase(it);
  return true;
}

void MessageWindow::timerEvent(QTimerEvent* event) {
  for (const auto& [id, qtId] : FTimers) {
    if (qtId == event->timerId()) {
      Send(WM_TIMER, id, 0);
      // FMethod may have started or stopped timers, so the loop cannot go on over the map.
      return;
    }
  }
}
