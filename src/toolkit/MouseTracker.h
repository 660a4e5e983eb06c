#pragma once
#include "toolkit/Types.h"

class TControl;

// Follows the control under the mouse across all of the program's windows and sends it the
// mouse-enter notification, and the one it left the mouse-leave notification. Real mouse events
// and the test harness both feed Update.
class MouseTracker {
 public:
  static MouseTracker& Instance();
  void Update(TPoint screenPoint);
  TControl* Current() const { return FCurrent; }
  // A destroyed control is never notified again.
  void Forget(TControl* control);
  void Reset() { FCurrent = nullptr; }

 private:
  TControl* FCurrent = nullptr;
};
