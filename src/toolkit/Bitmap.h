#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/Canvas.h"
#include "toolkit/Graphic.h"

class QImage;

// A 32-bit bitmap: each pixel is blue, green, red and one byte nothing interprets; row 0 on top.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  void SetSize(int width, int height);
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  std::uint8_t* ScanLine(int row);
  const std::uint8_t* ScanLine(int row) const;
  TCanvas& Canvas();
  void Draw(TCanvas& canvas, const TRect& rect) override;
  const QImage& Image() const { return *FImage; }

 private:
  std::unique_ptr<QImage> FImage;
  TCanvas FCanvas;
};
