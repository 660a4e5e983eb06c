#include "toolkit/qt/EventHub.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/qt/PeerRegistry.h"

EventHub::EventHub() {
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &EventHub::FocusChanged);
}

EventHub::~EventHub() { qApp->removeEventFilter(this); }

bool EventHub::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
      if (watched->isWidgetType()) {
        QPoint p = QCursor::pos();
        CallSafely(nullptr, [&] { MouseTracker::Instance().Update({p.x(), p.y()}); });
      }
      break;
    default:
      break;
  }
  return false;
}

void EventHub::FocusChanged(QWidget*, QWidget* now) {
  TWinControl* control = ControlOfWidget(now);
  if (!control) return;
  TForm* form = control->ParentForm();
  if (!form || form == control) return;
  CallSafely(control, [&] { form->FocusControl(control); });
}
