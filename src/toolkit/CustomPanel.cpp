/*
 * Paints a panel with up to two nested bevels and a centred caption. Each setter ignores an
 * unchanged value and otherwise only invalidates, so the new look appears at the next PaintWindow.
 * There one rectangle passes through both DrawBevel calls, and what is left of it holds the
 * caption.
 */
#include "toolkit/CustomPanel.h"

TCustomPanel::TCustomPanel(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 41); }

void TCustomPanel::SetBevelOuter(TBevelCut value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int value) {
  if (value == FBevelWidth) return;
  FBevelWidth = value;
  Invalidate();
}

void TCustomPanel::SetShowCaption(bool value) {
  if (value == FShowCaption) return;
  FShowCaption = value;
  Invalidate();
}

// Shrinks rect by one pixel a side per ring: at width 1, (0, 0, 185, 41) becomes (1, 1, 184, 40).
// bvNone leaves it untouched, while bvSpace shrinks it without painting.
void TCustomPanel::DrawBevel(TCanvas& canvas, TRect& rect, TBevelCut cut) {
  if (cut == bvNone) return;
  const TColor topLeft = cut == bvLowered ? clBtnShadow : clBtnHighlight;
  const TColor bottomRight = cut == bvLowered ? clBtnHighlight : clBtnShadow;
  for (int i = 0; i < FBevelWidth; ++i) {
    if (cut != bvSpace) {
      canvas.Brush().Color = topLeft;
      canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1));
      canvas.FillRect(Rect(rect.Left, rect.Top, rect.Left + 1, rect.Bottom));
      // Painted second, so this colour takes the two corners it shares with the top and left
      // edges.
      canvas.Brush().Color = bottomRight;
      canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom));
      canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom));
    }
    rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
  }
}

void TCustomPanel::PaintWindow(TCanvas& canvas) {
  TWinControl::PaintWindow(canvas);
  TRect rect = ClientRect();
  DrawBevel(canvas, rect, FBevelOuter);
  DrawBevel(canvas, rect, FBevelInner);
  if (FShowCaption && !Caption().empty()) {
    // The font must be set before TextHeight measures with it.
    canvas.Font().Assign(Font());
    const int top = (rect.Top + rect.Bottom - canvas.TextHeight(Caption())) / 2;
    canvas.TextRect(Rect(rect.Left, top, rect.Right, rect.Bottom), Caption(), taCenter);
  }
}
