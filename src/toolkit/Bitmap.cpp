/*
 * Keeps a bitmap's pixels in a QImage of scale times its width and height, and lends out a canvas
 * that draws on it. A new size or scale goes through Allocate, which starts over in white and
 * detaches the canvas; Canvas() attaches it again when next asked.
 */
#include "toolkit/Bitmap.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "toolkit/Exceptions.h"
#include "toolkit/MappedImage.h"

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return FImage->width() / FScale; }
int TBitmap::Height() const { return FImage->height() / FScale; }

void TBitmap::SetSize(int width, int height) {
  // An unchanged size keeps the pixels.
  if (width != Width() || height != Height()) Allocate(width, height, FScale);
}

void TBitmap::SetScale(int scale) {
  scale = std::max(scale, 1);
  if (scale != FScale) Allocate(Width(), Height(), scale);
}

void TBitmap::Allocate(int width, int height, int scale) {
  FScale = scale;
  if (width <= 0 || height <= 0) {
    *FImage = QImage();
  } else {
    QImage resized = NewPopulatedImage(width * scale, height * scale);
    if (resized.isNull()) throw EOutOfResources("Out of system resources");
    resized.fill(Qt::white);
    *FImage = std::move(resized);
  }
  // The image object keeps its address when its content is replaced, so Canvas() could not notice
  // the change and would keep the old clip and scale.
  FCanvas.ClearTarget();
  Changed();
}

std::uint8_t* TBitmap::ScanLine(int row) {
  // Counts device rows: height 10 at scale 2 allows 0 to 19.
  if (row < 0 || row >= FImage->height()) throw EInvalidGraphic("Scan line index out of range");
  return FImage->scanLine(row);
}

const std::uint8_t* TBitmap::ScanLine(int row) const {
  if (row < 0 || row >= FImage->height()) throw EInvalidGraphic("Scan line index out of range");
  return FImage->constScanLine(row);
}

TCanvas& TBitmap::Canvas() {
  if (FCanvas.Target() != FImage.get())
    FCanvas.SetTarget(FImage->isNull() ? nullptr : FImage.get(), {0, 0}, Rect(0, 0, Width(), Height()), FScale);
  return FCanvas;
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  // Unscaled onto an image, the pixels are copied directly.
  if (canvas.Target() && rect.Width() == Width() && rect.Height() == Height()) {
    canvas.CopyRect(rect, Canvas(), Rect(0, 0, Width(), Height()));
    return;
  }
  canvas.Paint([&](QPainter& painter) {
    // A bitmap's pixels are drawn exactly, also into a printed document, never re-encoded lossily.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), *FImage);
  });
}
