#include "SetupCtrls/JumperDrawing.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "SetupCtrls/RadioPanel.h"
#include "toolkit/Win32.h"

namespace {

std::uint32_t* PixelRow(TBitmap& bitmap, int row) { return reinterpret_cast<std::uint32_t*>(bitmap.ScanLine(row)); }

const std::uint32_t* PixelRow(const TBitmap& bitmap, int row) {
  return reinterpret_cast<const std::uint32_t*>(bitmap.ScanLine(row));
}

}  // namespace

TJumperDrawing::TJumperDrawing(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TJumperDrawing::SetColorProperty(TColor& field, TColor value) {
  if (value == field) return;
  field = value;
  DrawingChanged();
}

void TJumperDrawing::SetBaseColor(TColor value) { SetColorProperty(FBaseColor, value); }
void TJumperDrawing::SetPinColor(TColor value) { SetColorProperty(FPinColor, value); }
void TJumperDrawing::SetJumperColor(TColor value) { SetColorProperty(FJumperColor, value); }

void TJumperDrawing::SetBorderStyle(TBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  DrawingChanged();
}

void TJumperDrawing::SetOrientation(TOrientationType value) {
  if (value == FOrientation) return;
  // The flag tells whether the size still belongs to the other group. Every change of group flips
  // it, so turning back before the next paint cancels the exchange instead of turning a horizontal
  // jumper into a tall one.
  if (IsVertical(value) != IsVertical(FOrientation)) FSwapPending = !FSwapPending;
  FOrientation = value;
  DrawingChanged();
  AccessibleChanged();  // a three-pin jumper's position is told by the side it shows on
}

void TJumperDrawing::DrawingChanged() {
  ++FChanges;
  Invalidate();
}

void TJumperDrawing::Paint() {
  const DrawnFor now{Width(), Height(), BackgroundColor(), FChanges};
  if (!(FDrawnFor == now)) {
    RenderDrawing(Width(), Height());
    TurnDrawing();
    FDrawnFor = now;
  }
  // After an exchange the picture still has the old size's proportions, and the new bounds have
  // already asked for a repaint that draws the exchanged size. So the exchanging paint shows
  // nothing of its own: for that one frame the parent's face is seen, not a squeezed picture.
  if (!ApplyPendingSwap()) BitBlt(Canvas(), 0, 0, Width(), Height(), FOutputBitmap.Canvas(), 0, 0, SRCCOPY);
  FPainted = true;
}

TColor TJumperDrawing::BackgroundColor() const {
  // On an explanation panel the jumper blends into the panel; elsewhere into a plain window face.
  if (IsExactly<TRadioPanel>(Parent())) return ColorToRGB(Parent()->Color());
  return ColorToRGB(clBtnFace);
}

void TJumperDrawing::RenderDrawing(int width, int height) {
  if (IsVertical(FOrientation)) FDrawBitmap.SetSize(height, width);
  else FDrawBitmap.SetSize(width, height);
  const int drawWidth = FDrawBitmap.Width(), drawHeight = FDrawBitmap.Height();

  TCanvas& canvas = FDrawBitmap.Canvas();
  const TPen savedPen = canvas.Pen();
  const TBrush savedBrush = canvas.Brush();
  const TColor background = BackgroundColor();
  canvas.Pen().Color = background;
  canvas.Pen().Style = psSolid;
  canvas.Brush().Color = background;
  canvas.Brush().Style = bsSolidBrush;
  canvas.Rectangle(0, 0, drawWidth, drawHeight);
  DrawUnrotated(canvas, drawWidth, drawHeight);
  canvas.Pen() = savedPen;
  canvas.Brush() = savedBrush;
}

void TJumperDrawing::TurnDrawing() {
  const TBitmap& drawing = FDrawBitmap;
  const int dw = drawing.Width(), dh = drawing.Height();
  switch (FOrientation) {
    case otUp:
      FOutputBitmap.SetSize(dw, dh);
      for (int j = 0; j < dh; ++j)
        std::memcpy(PixelRow(FOutputBitmap, j), PixelRow(drawing, j), sizeof(std::uint32_t) * dw);
      break;
    case otDown:  // half a turn: (i, j) -> (dw-1-i, dh-1-j)
      FOutputBitmap.SetSize(dw, dh);
      for (int j = 0; j < dh; ++j) {
        const std::uint32_t* from = PixelRow(drawing, j);
        std::uint32_t* to = PixelRow(FOutputBitmap, dh - 1 - j);
        for (int i = 0; i < dw; ++i) to[dw - 1 - i] = from[i];
      }
      break;
    case otLeft:     // a quarter turn counter-clockwise: (i, j) -> (j, dw-1-i)
    case otRight: {  // a quarter turn clockwise: (i, j) -> (dh-1-j, i)
      FOutputBitmap.SetSize(dh, dw);
      // Filled by output rows; each output row is one column of the drawing.
      std::vector<const std::uint32_t*> rows(dh);
      for (int j = 0; j < dh; ++j) rows[j] = PixelRow(drawing, j);
      for (int y = 0; y < dw; ++y) {
        std::uint32_t* to = PixelRow(FOutputBitmap, y);
        if (FOrientation == otLeft)
          for (int x = 0; x < dh; ++x) to[x] = rows[x][dw - 1 - y];
        else
          for (int x = 0; x < dh; ++x) to[x] = rows[dh - 1 - x][y];
      }
      break;
    }
  }
}

bool TJumperDrawing::ApplyPendingSwap() {
  if (!FSwapPending) return false;
  FSwapPending = false;
  // At the first paint the size was given together with the orientation and already fits it.
  if (!FPainted) return false;
  const int oldWidth = Width(), oldHeight = Height();
  SetBounds(Left(), Top(), oldHeight, oldWidth);
  return Width() != oldWidth || Height() != oldHeight;
}
