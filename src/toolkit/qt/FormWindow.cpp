/*
 * Stacks up to three children in a form's window: menu bar on top, client area, horizontal scroll
 * bar at the bottom. LayoutChildren places them from the two height methods, which give 0 for a
 * bar that is missing or hidden, so it has to run again after a bar is shown or hidden; a resize
 * runs it by itself.
 */
#include "toolkit/qt/FormWindow.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/qt/ContainerPeer.h"

FormWindow::FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), FForm(form) {
  FClient = new ContainerPeer(form, this);
  setMouseTracking(true);
}

QMenuBar* FormWindow::MenuBar() {
  if (!FMenuBar) {
    FMenuBar = new QMenuBar(this);
    FMenuBar->setNativeMenuBar(false);
    FMenuBar->setMouseTracking(true);
    // A child made after its window is shown stays hidden until it is shown itself.
    FMenuBar->show();
    LayoutChildren();
  }
  return FMenuBar;
}

int FormWindow::MenuBarHeight() const {
  // isHidden, unlike isVisible, tells nothing of the window: a bar in a window not shown yet still
  // counts in an early layout.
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
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  bool handled = false;
  CallSafely(FForm, [&] { handled = FForm->PeerKeyPressed(event->key()); });
  if (!handled) QWidget::keyPressEvent(event);
}
