#pragma once
#include <cstdint>
#include <optional>

#include "toolkit/Bitmap.h"
#include "toolkit/GraphicControl.h"

// Which way a jumper faces on the board. otUp and otDown lie horizontally, otLeft and otRight
// vertically.
enum TOrientationType : std::uint8_t { otUp = 0, otDown = 1, otLeft = 2, otRight = 3 };

// A drawn jumper block. A subclass draws it once, unrotated and lying horizontally; this class
// paints the background, turns the drawing to the orientation and shows it. When the orientation
// moves between the horizontal and the vertical group on a control already painted, the control's
// width and height are exchanged at the next paint.
class TJumperDrawing : public TGraphicControl {
 public:
  explicit TJumperDrawing(TComponent* AOwner);

  TColor BaseColor() const { return FBaseColor; }
  void SetBaseColor(TColor value);
  TColor PinColor() const { return FPinColor; }
  void SetPinColor(TColor value);
  TColor JumperColor() const { return FJumperColor; }
  void SetJumperColor(TColor value);
  TOrientationType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationType value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);

  // Whether the control's size still belongs to the other orientation group.
  bool SwapPending() const { return FSwapPending; }
  bool Painted() const { return FPainted; }
  // The unrotated drawing and the turned picture, as last drawn.
  const TBitmap& DrawBitmap() const { return FDrawBitmap; }
  const TBitmap& OutputBitmap() const { return FOutputBitmap; }

  void Paint() override;

 protected:
  // Draws the jumper lying horizontally on a background already filled, in width x height.
  virtual void DrawUnrotated(TCanvas& canvas, int width, int height) = 0;
  // What the drawing shows changed: it is drawn again at the next paint. A repaint with nothing
  // changed (a window shown again) shows the drawing made before, so a subclass tells every
  // change of what it draws so, not by Invalidate alone.
  void DrawingChanged();

 private:
  static bool IsVertical(TOrientationType orientation) { return orientation == otLeft || orientation == otRight; }
  void SetColorProperty(TColor& field, TColor value);
  TColor BackgroundColor() const;
  void RenderDrawing(int width, int height);
  void TurnDrawing();
  // Exchanges width and height if the orientation changed group since the last paint; answers
  // whether the bounds changed.
  bool ApplyPendingSwap();

  TColor FBaseColor = clGray;
  TColor FPinColor = clYellow;
  TColor FJumperColor = clMaroon;
  TOrientationType FOrientation = otUp;
  TBorderStyle FBorderStyle = bsSingle;
  TBitmap FDrawBitmap;
  TBitmap FOutputBitmap;
  // What the output picture was drawn for: its size, its background and the changes told so far.
  struct DrawnFor {
    int width, height;
    TColor background;
    unsigned changes;
    bool operator==(const DrawnFor& other) const {
      return width == other.width && height == other.height && background == other.background &&
             changes == other.changes;
    }
  };
  std::optional<DrawnFor> FDrawnFor;
  unsigned FChanges = 0;
  bool FSwapPending = false;
  bool FPainted = false;
};
