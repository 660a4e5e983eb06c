#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/Colors.h"
#include "toolkit/Font.h"
#include "toolkit/Types.h"

class QImage;
class QPainter;
class TGraphic;

struct TPen {
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolidBrush;
};

// Draws into a 32-bit buffer (blue, green, red, x) with the platform's shape rules: a shape
// (x1, y1, x2, y2) covers x1 <= x < x2 and y1 <= y < y2, a solid pen outlines its outermost
// pixels, a clear pen draws no outline. A canvas may be a window onto part of a larger buffer:
// coordinates are relative to its origin and drawing is clipped to its clip rectangle.
// On a screen of several device pixels per pixel (the canvas's scale) the shapes keep their pixel
// rules, each pixel a block of device pixels, while text and pictures use the finer grid.
// A printer's canvas draws through the printer's painter instead, in its device pixels: text and
// pictures only, since the shapes are the screen's pixels (draw them onto a bitmap and print that).
class TCanvas {
 public:
  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }

  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);
  void Ellipse(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  void TextOut(int x, int y, const std::string& text);
  // Draws text inside r with the given horizontal alignment, vertically at r's top; with
  // wordBreak, broken into lines at spaces to fit r's width.
  void TextRect(const TRect& r, const std::string& text, TAlignment alignment, bool wordBreak = false);
  int TextHeight(const std::string& text);
  // The size text takes in the canvas's font; with a wrap width, broken into lines as TextRect
  // breaks it.
  TSize TextExtent(const std::string& text, int wrapWidth = 0);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  void Draw(int x, int y, TGraphic* graphic);
  // Plain source copy of src's rectangle to this canvas's rectangle of the same size.
  void CopyRect(const TRect& dest, TCanvas& src, const TRect& source);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  bool HasTarget() const { return FImage != nullptr || FPainter != nullptr; }
  // The toolkit points a canvas at a buffer; a canvas without one draws nothing. The buffer has
  // scale x scale device pixels for each pixel; origin and clip are in pixels.
  void SetTarget(QImage* image, TPoint origin, TRect clip, int scale = 1);
  // Points the canvas at a painter that stays open between drawings (a printer's page), in the
  // painter's own coordinates, clipped to clip.
  void SetPainterTarget(QPainter* painter, TRect clip);
  void ClearTarget() {
    FImage = nullptr;
    FPainter = nullptr;
  }
  QImage* Target() const { return FImage; }
  TPoint Origin() const { return FOrigin; }
  TRect ClipRect() const { return FClip; }
  // Whether every pixel of r (canvas coordinates) is drawn: within the clip, on the target.
  bool ClipContains(const TRect& r) const;
  // The target's device pixels of pixel (x, y), for changing them in place: the block's first
  // row starts there and each next row lies DeviceRowBytes() further on. Null where the pixel
  // lies outside the clip or the target.
  std::uint8_t* PixelBlock(int x, int y);
  std::ptrdiff_t DeviceRowBytes() const;
  int Scale() const { return FScale; }
  // Runs draw with a painter on the target in this canvas's coordinates: pixels, clipped, from
  // the origin. Nothing runs without a target.
  void Paint(const std::function<void(QPainter&)>& draw) const;

 private:
  template <typename InsideTest>
  void DrawShape(int x1, int y1, int x2, int y2, InsideTest inside);
  void PutPixel(int x, int y, TColor resolvedColor);
  // Fills the rectangle, clipped, with an already resolved colour.
  void FillSpan(int x1, int y1, int x2, int y2, TColor resolvedColor);

  QImage* FImage = nullptr;
  QPainter* FPainter = nullptr;
  TPoint FOrigin;
  TRect FClip;
  int FScale = 1;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
};
