/*
 * Keeps the cap position of a three-pin jumper and draws it. A click and a ban on the open state
 * both move the cap through SetJumperState, which refuses a disallowed open state, then calls for
 * a repaint and an accessibility update.
 */
#include "SetupCtrls/ThreeJumper.h"

#include <algorithm>
#include <initializer_list>

TThreeJumper::TThreeJumper(TComponent* AOwner) : TJumperDrawing(AOwner) { SetBounds(Left(), Top(), 43, 18); }

void TThreeJumper::SetJumperState(TJumperState value) {
  if (value == FJumperState) return;
  if (value == jsOpen && !FAllowOpen) return;
  FJumperState = value;
  DrawingChanged();
  AccessibleChanged();
}

void TThreeJumper::SetAllowOpen(bool value) {
  if (value == FAllowOpen) return;
  FAllowOpen = value;
  if (!FAllowOpen && FJumperState == jsOpen) SetJumperState(jsLeft);
  DrawingChanged();
}

// From the right pins the next state is chosen here, because SetJumperState would ignore a
// forbidden jsOpen and the cap would stay put. The base Click comes last, so whatever it triggers
// reads the new state.
void TThreeJumper::Click() {
  switch (FJumperState) {
    case jsOpen: SetJumperState(jsLeft); break;
    case jsLeft: SetJumperState(jsRight); break;
    case jsRight: SetJumperState(FAllowOpen ? jsOpen : jsLeft); break;
  }
  TGraphicControl::Click();
}

// At 43 by 18, spacing is 9, the pins sit at x 10, 21 and 33, and halfCap is 6: a left cap spans 0
// to 27, a right one 15 to 43. Pins are drawn last, or the cap would hide them.
void TThreeJumper::DrawUnrotated(TCanvas& canvas, int width, int height) {
  const int spacing = RoundHalfEven((width - 2) / 4.5);
  const int outerX = spacing + 1;
  const int radius = std::min(spacing / 3, RoundHalfEven((height - 2) / 4.0));
  const int centerY = height / 2;
  const int middleX = width / 2;
  const int halfCap = (middleX - outerX + 2) / 2;

  canvas.Pen().Style = psSolid;
  canvas.Brush().Style = bsSolidBrush;
  canvas.Pen().Color = BorderStyle() == bsSingle ? clBlack : BaseColor();
  canvas.Brush().Color = BaseColor();
  canvas.RoundRect(1, 1, width - 1, height - 1, height / 2, height / 2);

  // The cap keeps its dark outline whatever the border style: it must stand out from the strip.
  canvas.Pen().Color = clBlack;
  canvas.Brush().Color = JumperColor();
  if (FJumperState == jsLeft) canvas.Rectangle(0, 0, middleX + halfCap, height);
  if (FJumperState == jsRight) canvas.Rectangle(middleX - halfCap, 0, width, height);

  canvas.Pen().Style = psClear;
  canvas.Brush().Color = PinColor();
  for (int x : {outerX, middleX, width - outerX})
    canvas.Ellipse(x - radius, centerY - radius, x + radius, centerY + radius);
}

std::string TThreeJumper::AccessibleValue() const {
  if (FJumperState == jsOpen) return "off the posts";
  // The sides of the unturned drawing where its left end ends up, and its right end.
  static const char* const kEnds[][2] = {{"left", "right"}, {"right", "left"}, {"bottom", "top"}, {"top", "bottom"}};
  // The rows follow the numeric order of the orientation values: value 2 with jsLeft gives "on the
  // bottom pair".
  return std::string("on the ") + kEnds[Orientation()][FJumperState == jsLeft ? 0 : 1] + " pair";
}
