#include "toolkit/MouseTracker.h"

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/Screen.h"

MouseTracker& MouseTracker::Instance() {
  static MouseTracker tracker;
  return tracker;
}

void MouseTracker::Update(TPoint screenPoint) {
  SawPointerAt(screenPoint);
  if (!Application || Application->Destroying() || Application->Terminated()) return;
  Track(Screen->ControlAtPoint(screenPoint));
}

void MouseTracker::Track(TControl* now) {
  // Windows that close while the program ends must not wake the controls beneath them.
  if (!Application || Application->Destroying() || Application->Terminated()) return;
  if (now == FCurrent) return;
  TControl* old = FCurrent;
  FCurrent = now;
  if (old) old->Perform(CM_MOUSELEAVE, 0, 0);
  // The leave may have destroyed or replaced what is under the mouse.
  if (now && FCurrent == now) now->Perform(CM_MOUSEENTER, 0, 0);
}

void MouseTracker::Forget(TControl* control) {
  if (FCurrent == control) FCurrent = nullptr;
}
