/*
 * Tracks the program's forms in two lists: FForms in the order they were added, FStacking from the
 * top down for finding what lies under a point. Display sizes are asked of the window system on
 * each call, not stored.
 */
#include "toolkit/Screen.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/WindowSystem.h"

static TScreen TheScreen;
TScreen* Screen = &TheScreen;

namespace {

TMonitor Primary() {
  const std::vector<TMonitor> monitors = WindowSystem().Monitors();
  const int primary = PrimaryMonitor(monitors);
  // A negative index means no primary monitor was found, and must not reach the vector.
  return primary >= 0 ? monitors[static_cast<size_t>(primary)] : TMonitor{};
}

}  // namespace

int TScreen::Width() const { return Primary().Bounds.Width(); }

int TScreen::Height() const { return Primary().Bounds.Height(); }

TForm* TScreen::ActiveForm() const {
  for (TForm* form : FForms)
    if (form->Active()) return form;
  return nullptr;
}

void TScreen::AddForm(TForm* form) {
  FForms.push_back(form);
  // A new form starts at the bottom of the stacking until FormToFront moves it.
  FStacking.push_back(form);
}

void TScreen::RemoveForm(TForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  FStacking.erase(std::remove(FStacking.begin(), FStacking.end(), form), FStacking.end());
}

void TScreen::FormToFront(TForm* form) {
  FStacking.erase(std::remove(FStacking.begin(), FStacking.end(), form), FStacking.end());
  FStacking.insert(FStacking.begin(), form);
}

TControl* TScreen::ControlAtPoint(TPoint p) const {
  // The first pass takes stay-on-top forms only, so one of them wins even over a normal form that
  // was raised later.
  for (bool onTop : {true, false}) {
    for (TForm* form : FStacking) {
      if ((form->FormStyle() == fsStayOnTop) != onTop || form->Destroying() || !form->Showing()) continue;
      if (!PtInRect(form->BoundsRect(), p)) continue;
      // The first form hit ends the search, whatever it returns: forms below are covered at this
      // point.
      return form->ControlAtFormPoint(form->ScreenToClient(p));
    }
  }
  return nullptr;
}
