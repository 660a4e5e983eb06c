#pragma once
#include "toolkit/Types.h"

class TControl;

// Follows the control under the mouse across all of the program's windows and sends it the
// mouse-enter notification, and the one it left the mouse-leave notification. Real mouse events
// feed Track with the control they found in their own window; the test harness feeds Update.
class MouseTracker {
 public:
  static MouseTracker& Instance();
  // The mouse is now over this control, or over none of the program's windows.
  void Track(TControl* now);
  // The mouse is now at this screen point.
  void Update(TPoint screenPoint);
  TControl* Current() const { return FCurrent; }
  // A destroyed control is never notified again.
  void Forget(TControl* control);
  void Reset() { FCurrent = nullptr; }

 private:
  TControl* FCurrent = nullptr;
};
