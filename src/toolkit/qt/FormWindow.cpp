#include "toolkit/qt/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/ContainerPeer.h"
#include "toolkit/qt/WindowSystem.h"

FormWindow::FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), FForm(form) {
  FClient = new ContainerPeer(form, this);
  setMouseTracking(true);
  WindowSystem::FrameChangedEvent();
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == WindowSystem::FrameChangedEvent()) {
    CallSafely(FForm, [this] { FForm->PeerGeometryChanged(); });
    return true;
  }
  if (event->type() == WindowSystem::PointerOnFrameEvent()) {
    CallSafely(FForm, [this] { FForm->PeerPointerOnFrame(); });
    return true;
  }
  return QWidget::event(event);
}

QMenuBar* FormWindow::MenuBar() {
  if (!FMenuBar) {
    FMenuBar = new QMenuBar(this);
    FMenuBar->setNativeMenuBar(false);
    FMenuBar->setMouseTracking(true);
    FMenuBar->show();
    LayoutChildren();
  }
  return FMenuBar;
}

int FormWindow::MenuBarHeight() const {
  return FMenuBar && !FMenuBar->isHidden() ? FMenuBar->sizeHint().height() : 0;
}

QScrollBar* FormWindow::HorzScrollBar(bool wanted) {
  if (!FHorzScrollBar && wanted) {
    FHorzScrollBar = new QScrollBar(Qt::Horizontal, this);
    FHorzScrollBar->hide();
    connect(FHorzScrollBar, &QScrollBar::valueChanged, this,
            [this](int value) { CallSafely(FForm, [&] { FForm->ScrollHorzTo(value); }); });
  }
  return FHorzScrollBar;
}

int FormWindow::HorzScrollBarHeight() const {
  return FHorzScrollBar && !FHorzScrollBar->isHidden() ? FHorzScrollBar->sizeHint().height() : 0;
}

void FormWindow::LayoutChildren() {
  const int menuHeight = MenuBarHeight(), barHeight = HorzScrollBarHeight();
  if (FMenuBar) FMenuBar->setGeometry(0, 0, width(), menuHeight);
  FClient->setGeometry(0, menuHeight, width(), height() - menuHeight - barHeight);
  if (barHeight) FHorzScrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutChildren();
  CallSafely(FForm, [this] { FForm->PeerGeometryChanged(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  CallSafely(FForm, [this] { FForm->PeerGeometryChanged(); });
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  CallSafely(FForm, [this] { FForm->PeerGeometryChanged(); });
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange)
    CallSafely(FForm, [this] { FForm->PeerActivationChanged(isActiveWindow()); });
  // Some window managers restore a maximised window without moving it.
  if (event->type() == QEvent::WindowStateChange) CallSafely(FForm, [this] { FForm->PeerGeometryChanged(); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: it hides itself or ends the program.
  event->ignore();
  CallSafely(FForm, [this] { FForm->PeerCloseRequested(); });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  CallSafely(FForm, [&] { handled = FForm->PeerKeyPressed(event->key()); });
  if (!handled) QWidget::keyPressEvent(event);
}
