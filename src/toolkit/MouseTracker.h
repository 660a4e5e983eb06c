#pragma once
#include <optional>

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
  // The latest pointer event (a move, an enter, a leave, a button) saw the mouse at this screen
  // point. The window system tells it before the event is handled, leaves included.
  void SawPointerAt(TPoint screenPoint) { FLastSeen = screenPoint; }
  // Where the latest pointer event saw the mouse, if one has.
  std::optional<TPoint> LastSeen() const { return FLastSeen; }
  TControl* Current() const { return FCurrent; }
  // A destroyed control is never notified again.
  void Forget(TControl* control);
  void Reset() {
    FCurrent = nullptr;
    FLastSeen.reset();
  }

 private:
  TControl* FCurrent = nullptr;
  std::optional<TPoint> FLastSeen;
};
