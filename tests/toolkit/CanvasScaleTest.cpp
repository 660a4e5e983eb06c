// A canvas at two device pixels per pixel: shapes, fills and copies keep their pixel rules as
// blocks of device pixels, while text and pictures use the finer grid.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "JpegMaker.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/JPEGImage.h"

namespace {

// The image with each pixel made a 2 x 2 block.
QImage Doubled(const QImage& image) {
  return image.scaled(image.width() * 2, image.height() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// How many 2 x 2 blocks of device pixels are not of one colour.
int MixedBlocks(const QImage& image) {
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
    }
  return mixed;
}

// The bounds of the pixels that are not white.
QRect Inked(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

QImage DrawnAt(int scale, const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap;
  bitmap.SetScale(scale);
  bitmap.SetSize(30, 20);
  draw(bitmap.Canvas());
  return bitmap.Image().copy();
}

TEST(CanvasScaleTest, ShapesAndPixelsAreTheirOneScaleSelvesInBlocks) {
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
  } cases[] = {
      {"rectangle", [](TCanvas& c) { c.Rectangle(2, 3, 17, 11); }},
      {"dashed rectangle",
       [](TCanvas& c) {
         c.Pen().Style = psDash;
         c.Rectangle(1, 1, 29, 19);
       }},
      {"round rectangle", [](TCanvas& c) { c.RoundRect(3, 2, 25, 18, 9, 7); }},
      {"ellipse, clear brush",
       [](TCanvas& c) {
         c.Brush().Style = bsClearBrush;
         c.Pen().Color = clRed;
         c.Ellipse(4, 1, 27, 16);
       }},
      {"fill reaching past the bitmap",
       [](TCanvas& c) {
         c.Brush().Color = clBlue;
         c.FillRect(Rect(-5, 12, 40, 30));
       }},
      {"single pixels",
       [](TCanvas& c) {
         c.SetPixel(0, 0, clGreen);
         c.SetPixel(29, 19, clRed);
         c.SetPixel(30, 5, clRed);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage single = DrawnAt(1, c.draw), fine = DrawnAt(2, c.draw);
    EXPECT_EQ(fine, Doubled(single));
  }
  TBitmap bitmap;
  bitmap.SetScale(2);
  bitmap.SetSize(30, 20);
  bitmap.Canvas().SetPixel(7, 9, clRed);
  EXPECT_EQ(bitmap.Canvas().Pixel(7, 9), clRed);
  EXPECT_EQ(bitmap.Canvas().Pixel(8, 9), clWhite);
  EXPECT_EQ(bitmap.Width(), 30);
  EXPECT_EQ(bitmap.Image().width(), 60);
}

TEST(CanvasScaleTest, OriginAndClipAreInPixels) {
  QImage target(40, 40, QImage::Format_RGB32);
  target.fill(Qt::white);
  TCanvas canvas;
  canvas.SetTarget(&target, {3, 4}, Rect(5, 6, 9, 100), 2);  // the clip's bottom is cut to the image
  canvas.Brush().Color = clBlack;
  canvas.FillRect(Rect(-10, -10, 100, 100));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 10 && x < 18 && y >= 12;
      ASSERT_EQ(target.pixel(x, y) == qRgb(0, 0, 0), inside) << x << ", " << y;
    }
}

TEST(CanvasScaleTest, CopiesBetweenScalesTakeTheNearestDevicePixel) {
  TBitmap single, fine, back;
  single.SetSize(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) single.Canvas().SetPixel(x, y, RGB(40 * x, 60 * y, 7));
  fine.SetScale(2);
  fine.SetSize(6, 4);
  fine.Canvas().CopyRect(Rect(0, 0, 6, 4), single.Canvas(), Rect(0, 0, 6, 4));
  EXPECT_EQ(fine.Image(), Doubled(single.Image()));

  // Detail finer than a pixel survives a copy at the same scale, and a copy down takes each
  // block's first device pixel.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) reinterpret_cast<QRgb*>(fine.ScanLine(y))[x] = qRgb(20 * x, 30 * y, 1);
  TBitmap fineCopy;
  fineCopy.SetScale(2);
  fineCopy.SetSize(6, 4);
  fineCopy.Canvas().CopyRect(Rect(0, 0, 6, 4), fine.Canvas(), Rect(0, 0, 6, 4));
  EXPECT_EQ(fineCopy.Image(), fine.Image());
  back.SetSize(6, 4);
  back.Canvas().CopyRect(Rect(0, 0, 6, 4), fine.Canvas(), Rect(0, 0, 6, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(back.Image().pixel(x, y), fine.Image().pixel(2 * x, 2 * y));
}

TEST(CanvasScaleTest, TextAndPicturesUseTheDevicePixels) {
  auto text = [](TCanvas& c) {
    c.Font().SetSize(10);
    c.TextRect(Rect(0, 0, 30, 20), "Ag", taLeftJustify);
  };
  const QImage fineText = DrawnAt(2, text);
  EXPECT_GT(MixedBlocks(fineText), 10);  // a doubled one-scale drawing has none
  // The same text in the same place, at twice the detail.
  const QRect single = Inked(DrawnAt(1, text)), fine = Inked(fineText);
  EXPECT_NEAR(fine.left(), 2 * single.left(), 2);
  EXPECT_NEAR(fine.top(), 2 * single.top(), 2);
  EXPECT_NEAR(fine.width(), 2 * single.width(), 3);
  EXPECT_NEAR(fine.height(), 2 * single.height(), 3);

  jpeg_maker::Options options;
  options.width = 12;
  options.height = 8;
  const std::string jpeg = jpeg_maker::Make(options);
  TJPEGImage picture;
  picture.LoadFromMemory(jpeg.data(), jpeg.size());
  const QImage stretched = DrawnAt(2, [&](TCanvas& c) { c.StretchDraw(Rect(2, 3, 26, 17), &picture); });
  EXPECT_GT(MixedBlocks(stretched), 100);
  EXPECT_EQ(Inked(stretched), QRect(4, 6, 48, 28));
}

}  // namespace
