// The form's automatic horizontal scroll bar.
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "toolkit/Form.h"
#include "toolkit/qt/FormWindow.h"

// Turning it off leaves the range at 0 to 0, so a scrolled form moves back to its start.
void TForm::SetAutoScroll(bool value) {
  FAutoScroll = value;
  UpdateHorzScrollBar();
}

void TForm::AlignControls(TRect& rect) {
  TWinControl::AlignControls(rect);
  UpdateHorzScrollBar();
}

void TForm::ControlBoundsChanged() { UpdateHorzScrollBar(); }

void TForm::ScrollHorzTo(int position) {
  const int by = position - FHorzScrollPosition;
  if (by == 0) return;
  FHorzScrollPosition = position;
  // UpdateHorzScrollBar returns at once while this is set, so a bounds change reported midway
  // never measures a half-moved set of controls.
  FScrolling = true;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* control = Controls(i);
    if (control->Align() == alNone && control->Visible()) control->SetLeft(control->Left() - by);
  }
  FScrolling = false;
  UpdateHorzScrollBar();
}

void TForm::UpdateHorzScrollBar() {
  if (FScrolling || !FPeer || Destroying()) return;
  // The unscrolled extent of what the controls cover, and at least the client area.
  const int clientWidth = ClientWidth();
  int first = 0, last = clientWidth;
  if (FAutoScroll) {
    for (int i = 0; i < ControlCount(); ++i) {
      const TControl* control = Controls(i);
      if (control->Align() != alNone || !control->Visible()) continue;
      // Adding the position back undoes the scrolling: a control at Left -30 with the form
      // scrolled by 50 counts as lying at 20.
      first = std::min(first, control->Left() + FHorzScrollPosition);
      last = std::max(last, control->Left() + control->Width() + FHorzScrollPosition);
    }
  }
  // With a client width of 400 and controls covering -20 to 500, the range is -20 to 100. It
  // contains 0 in each case, so the clamp's bounds are in order.
  const int lowest = first, highest = last - clientWidth;
  const int kept = std::clamp(FHorzScrollPosition, lowest, highest);
  // ScrollHorzTo calls back here with a position inside the range, and that call updates the bar.
  if (kept != FHorzScrollPosition) {
    ScrollHorzTo(kept);
    return;
  }
  FormWindow* window = PeerWindow();
  const bool needed = highest > lowest;
  QScrollBar* bar = window->HorzScrollBar(needed);
  if (!bar) return;
  {
    const QSignalBlocker quiet(bar);
    bar->setRange(lowest, highest);
    bar->setPageStep(std::max(1, clientWidth));
    bar->setSingleStep(std::max(1, clientWidth / 20));
    bar->setValue(FHorzScrollPosition);
  }
  // isHidden is the bar's own state; isVisible would also be false while the window itself is not
  // shown.
  if (needed == !bar->isHidden()) return;
  bar->setVisible(needed);
  window->LayoutChildren();
  // The client area changed height: anchored controls follow once this pass is over.
  QTimer::singleShot(0, FPeer, [this] { Realign(); });
}
