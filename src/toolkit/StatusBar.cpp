/*
 * Draws a row of text panels from left to right under a one-pixel line.
 */
#include "toolkit/StatusBar.h"

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 19);
  SetAlign(alBottom);
}

// The reference is good only until the next panel is added, which may move the vector's storage.
TStatusPanel& TStatusBar::AddPanel() {
  FPanels.emplace_back();
  Invalidate();
  return FPanels.back();
}

void TStatusBar::PaintWindow(TCanvas& canvas) {
  TWinControl::PaintWindow(canvas);
  // A thin line separates the bar from what lies above it.
  canvas.Brush().Color = clBtnShadow;
  canvas.FillRect(Rect(0, 0, Width(), 1));
  canvas.Font().Assign(Font());
  // With a clear brush the bevel rectangles are outlines and the text keeps the background behind
  // it.
  canvas.Brush().Style = bsClearBrush;
  int left = 0;
  for (std::size_t i = 0; i < FPanels.size(); ++i) {
    const TStatusPanel& panel = FPanels[i];
    // The last panel ignores its Width and runs to the edge: two panels of 50 in a bar of 185
    // cover 0 to 50 and 50 to 185.
    const int right = i + 1 == FPanels.size() ? Width() : left + panel.Width;
    if (panel.Bevel != pbNone) {
      canvas.Pen().Color = panel.Bevel == pbLowered ? clBtnShadow : clBtnHighlight;
      canvas.Rectangle(left, 2, right - 2, Height());
    }
    canvas.TextOut(left + 3, (Height() - canvas.TextHeight(panel.Text)) / 2, panel.Text);
    left = right;
  }
  canvas.Brush().Style = bsSolidBrush;
}
