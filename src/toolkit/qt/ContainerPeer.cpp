#include "toolkit/qt/ContainerPeer.h"

#include <QMouseEvent>
#include <QtMath>
#include <algorithm>
#include <QPaintEngine>
#include <QPainter>

#include "toolkit/Application.h"
#include "toolkit/MappedImage.h"
#include "toolkit/WinControl.h"

ContainerPeer::ContainerPeer(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

namespace {

// The image a paint pass lands in, where the widget sits on it and how many device pixels each
// pixel takes, when the toolkit's canvas can write there itself: a 32-bit opaque-pixel image,
// owned by no one else, at a whole number of device pixels per pixel. Painting there saves a
// buffer the size of the window and the copy out of it, and on a finer screen keeps text and
// pictures at its detail.
struct DirectTarget {
  QImage* image = nullptr;
  TPoint origin;
  int scale = 1;
};

DirectTarget FindDirectTarget(QWidget* widget) {
  QPainter painter(widget);
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return {};
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return {};
  auto* image = static_cast<QImage*>(device);
  const bool plainPixels = image->format() == QImage::Format_RGB32 ||
                           image->format() == QImage::Format_ARGB32_Premultiplied;
  const QTransform transform = painter.deviceTransform();
  const int scale = qRound(transform.m11());
  if (!plainPixels || !image->isDetached() || transform.type() > QTransform::TxScale || scale < 1 ||
      !qFuzzyCompare(transform.m11(), scale) || !qFuzzyCompare(transform.m22(), scale))
    return {};
  const int dx = qRound(transform.dx()), dy = qRound(transform.dy());
  if (!qFuzzyCompare(transform.dx() + 1, dx + 1) || !qFuzzyCompare(transform.dy() + 1, dy + 1) || dx % scale ||
      dy % scale)
    return {};
  // The canvas opens painters of its own on the image, which must not while another painter (of
  // a widget being rendered into an image or a pixmap) holds it or its engine.
  painter.end();
  if (engine->isActive() || image->paintingActive()) return {};
  return {image, {dx / scale, dy / scale}, scale};
}

TRect ToRect(const QRect& rect) { return Rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1); }

}  // namespace

void ContainerPeer::paintEvent(QPaintEvent* event) {
  // The canvas opens painters of its own on the image, so the widget's painter is closed first.
  const DirectTarget direct = FindDirectTarget(this);
  FPaintedDirectly = direct.image != nullptr;
  if (direct.image) {
    FBuffer = QImage();
    // A new window image is written whole by its first paint: its pages under this widget are
    // made present in one go rather than faulted in one by one as the rows are written.
    if (direct.image->constBits() != FPopulatedImage) {
      FPopulatedImage = direct.image->constBits();
      PopulateRows(*direct.image, direct.origin.Y * direct.scale, (direct.origin.Y + height()) * direct.scale);
    }
    CallSafely(FControl, [&] {
      for (const QRect& dirty : event->region())
        FControl->PaintTo(*direct.image, ToRect(dirty), direct.origin, direct.scale);
    });
    return;
  }
  // Anything else (a screen scaled by a fraction, a widget rendered into an image or recorded)
  // gets a buffer of our own, at the next whole scale, brought down to the device's smoothly.
  const double ratio = devicePixelRatioF();
  const int scale = std::max(1, qCeil(ratio - 0.01));
  if (FBuffer.size() != size() * scale) FBuffer = QImage(size() * scale, QImage::Format_RGB32);
  if (FBuffer.isNull()) return;
  const QRect dirty = event->rect();
  CallSafely(FControl, [&] { FControl->PaintTo(FBuffer, ToRect(dirty), {0, 0}, scale); });
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != ratio);
  painter.drawImage(QRectF(dirty), FBuffer, QRectF(dirty.topLeft() * scale, dirty.size() * scale));
}

void ContainerPeer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  FPressed = true;
  FPressPoint = event->position().toPoint();
}

void ContainerPeer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FPressed) return QWidget::mouseReleaseEvent(event);
  FPressed = false;
  const QPoint point = event->position().toPoint();
  TControl* pressed = FControl->ControlAtPos({FPressPoint.x(), FPressPoint.y()});
  TControl* released = FControl->ControlAtPos({point.x(), point.y()});
  // A click is a press and a release on the same control.
  if (pressed == released) CallSafely(FControl, [&] { FControl->ClickAt({point.x(), point.y()}); });
}
