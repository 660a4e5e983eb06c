#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/Canvas.h"
#include "toolkit/Graphic.h"

class QImage;

// A 32-bit bitmap: each pixel is blue, green, red and one byte nothing interprets; row 0 on top.
// A bitmap may hold scale x scale device pixels for each of its pixels, to keep the detail of a
// finer screen.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  int Scale() const { return FScale; }
  // A new scale starts the bitmap over, white.
  void SetScale(int scale);
  // Rows of device pixels: Height() * Scale() rows of Width() * Scale() pixels.
  std::uint8_t* ScanLine(int row);
  const std::uint8_t* ScanLine(int row) const;
  TCanvas& Canvas();
  void Draw(TCanvas& canvas, const TRect& rect) override;
  const QImage& Image() const { return *FImage; }

 private:
  void Allocate(int width, int height, int scale);
  std::unique_ptr<QImage> FImage;
  TCanvas FCanvas;
  int FScale = 1;
};
