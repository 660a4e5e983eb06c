#include "toolkit/qt/ContainerPeer.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Application.h"
#include "toolkit/WinControl.h"

ContainerPeer::ContainerPeer(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void ContainerPeer::paintEvent(QPaintEvent* event) {
  if (FBuffer.size() != size()) FBuffer = QImage(size(), QImage::Format_RGB32);
  if (FBuffer.isNull()) return;
  const QRect dirty = event->rect();
  CallSafely(FControl, [&] {
    FControl->PaintTo(FBuffer, Rect(dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1));
  });
  QPainter painter(this);
  painter.drawImage(dirty, FBuffer, dirty);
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
