#include "toolkit/qt/EventHub.h"

#include <QApplication>
#include <QTimer>
#include <QMouseEvent>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/WindowSystem.h"
#include "toolkit/qt/PeerRegistry.h"

EventHub::EventHub() {
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &EventHub::FocusChanged);
}

EventHub::~EventHub() { qApp->removeEventFilter(this); }

// The control under a point of a widget, found in the widget's own window: the window system
// delivered the event there, so its stacking and placement need no second guess.
static TControl* ControlUnder(QWidget* widget, QPoint local) {
  QWidget* window = widget->window();
  auto* form = dynamic_cast<TForm*>(ControlOfPeer(window));
  const QPoint inWindow = widget->mapTo(window, local);
  if (!form || !window->rect().contains(inWindow)) return nullptr;
  const QPoint inClient = inWindow - form->ClientWidget()->pos();
  return form->ControlAtFormPoint({inClient.x(), inClient.y()});
}

// An open menu (or list) grabs the pointer: the window under the pointer hears it leave, and the
// menu hears it move, though it is still where it was. Where it is counts again once the menu
// closes. The leave can come while the menu is being shown, before Qt counts it as open.
static bool MenuHoldsThePointer() {
  if (QApplication::activePopupWidget()) return true;
  const QWindowList windows = QGuiApplication::topLevelWindows();
  return std::any_of(windows.begin(), windows.end(),
                     [](const QWindow* window) { return window->isVisible() && window->type() == Qt::Popup; });
}

bool EventHub::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const QEvent::Type type = event->type();
  // A menu closed where the pointer no longer is over what it held it on (Esc, a click outside):
  // nothing else tells that the pointer left.
  if (type == QEvent::Hide && widget->windowType() == Qt::Popup)
    QTimer::singleShot(0, this, &EventHub::TrackWhereThePointerIs);
  // Every event of every widget comes here: only the pointer's are looked at further.
  if (type != QEvent::MouseMove && type != QEvent::Enter && type != QEvent::Leave) return false;
  if (type != QEvent::Leave) {
    const QPoint global = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
    MouseTracker::Instance().SawPointerAt({global.x(), global.y()});
  }
  if (MenuHoldsThePointer()) return false;
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::Enter: {
      const QPoint local = static_cast<QSinglePointEvent*>(event)->position().toPoint();
      CallSafely(nullptr, [&] { MouseTracker::Instance().Track(ControlUnder(widget, local)); });
      break;
    }
    case QEvent::Leave:
      // Only a whole window tells that the mouse left it; a widget inside hands over to its parent.
      if (widget->isWindow()) CallSafely(nullptr, [&] { MouseTracker::Instance().Track(nullptr); });
      break;
    default: break;
  }
  return false;
}

void EventHub::TrackWhereThePointerIs() {
  if (MenuHoldsThePointer()) return;
  const TPoint pointer = WindowSystem().QueryPointer();
  MouseTracker::Instance().SawPointerAt(pointer);
  const QPoint global(pointer.X, pointer.Y);
  QWidget* widget = QApplication::widgetAt(global);
  CallSafely(nullptr, [&] {
    MouseTracker::Instance().Track(widget ? ControlUnder(widget, widget->mapFromGlobal(global)) : nullptr);
  });
}

void EventHub::FocusChanged(QWidget*, QWidget* now) {
  TWinControl* control = ControlOfWidget(now);
  if (!control) return;
  TForm* form = control->ParentForm();
  if (!form || form == control) return;
  CallSafely(control, [&] { form->FocusControl(control); });
}
