/*
 * Holds whether a two-pin jumper is closed and draws its pins over either a full cap or the bare
 * strip. SetClosed and Click each change the flag, then call for a repaint and an accessibility
 * update; Click can also hand the choice to a radio panel.
 */
#include "SetupCtrls/TwoJumper.h"

#include <algorithm>

#include "SetupCtrls/RadioPanel.h"

TTwoJumper::TTwoJumper(TComponent* AOwner) : TJumperDrawing(AOwner) { SetBounds(Left(), Top(), 34, 18); }

void TTwoJumper::SetClosed(bool value) {
  if (value == FClosed) return;
  FClosed = value;
  DrawingChanged();
  AccessibleChanged();
}

void TTwoJumper::Click() {
  FClosed = !FClosed;
  DrawingChanged();
  AccessibleChanged();
  // On a radio panel the clicked jumper ends up closed whatever it was, the others open.
  if (IsExactly<TRadioPanel>(Parent())) {
    auto* panel = static_cast<TRadioPanel*>(Parent());
    if (panel->RadioEnabled()) panel->RadioSelect(this);
  }
  // Runs after the radio selection, so a click handler reads the final state and not the bare
  // toggle.
  TGraphicControl::Click();
}

void TTwoJumper::DrawUnrotated(TCanvas& canvas, int width, int height) {
  canvas.Pen().Style = psSolid;
  canvas.Brush().Style = bsSolidBrush;
  if (FClosed) {
    // The cap covers the whole block.
    canvas.Pen().Color = BorderStyle() == bsSingle ? clBlack : JumperColor();
    canvas.Brush().Color = JumperColor();
    canvas.Rectangle(0, 0, width, height);
  } else {
    canvas.Pen().Color = BorderStyle() == bsSingle ? clBlack : BaseColor();
    canvas.Brush().Color = BaseColor();
    canvas.RoundRect(1, 1, width - 1, height - 1, height / 2, height / 2);
  }

  // At 34 by 18, spacing is 10 and the pins sit at x 11 and 23. The radius is 3, the smaller of 10
  // / 3 and 4.5 rounded to the even 4.
  const int spacing = RoundHalfEven(width / 3.5);
  const int centerX = spacing + 1;
  const int radius = std::min(spacing / 3, RoundHalfEven(height / 4.0));
  const int centerY = height / 2;
  canvas.Pen().Style = psClear;
  canvas.Brush().Color = PinColor();
  canvas.Ellipse(centerX - radius, centerY - radius, centerX + radius, centerY + radius);
  canvas.Ellipse(width - centerX - radius, centerY - radius, width - centerX + radius, centerY + radius);
}
