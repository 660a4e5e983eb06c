/*
 * Imitates a user's mouse and keyboard for the tests. Moves set the real cursor and inform the
 * mouse tracker directly, clicks go to whichever widget lies under that cursor, and each action
 * ends by letting the events settle.
 */
#include "support/MouseHarness.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "toolkit/Control.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Screen.h"
#include "toolkit/WinControl.h"

namespace MouseHarness {

void Settle() {
  // Handling one event can post further ones, so a single round may leave work behind.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void MoveTo(TPoint p) {
  QCursor::setPos(p.X, p.Y);
  MouseTracker::Instance().Update(p);
  Settle();
}

void MoveOnto(TControl* control) { MoveOnto(control, {control->Width() / 2, control->Height() / 2}); }

void MoveOnto(TControl* control, TPoint clientPoint) { MoveTo(control->ClientToScreen(clientPoint)); }

// The Qt widget that a real click at the cursor would reach.
static QWidget* WidgetAtCursor(QPoint& local) {
  const QPoint global = QCursor::pos();
  TControl* control = Screen->ControlAtPoint({global.x(), global.y()});
  if (!control) return nullptr;
  // A control without a window of its own has no Qt widget, so the click goes to its parent's
  // widget.
  TWinControl* holder = control->IsWindowed() ? static_cast<TWinControl*>(control) : control->Parent();
  QWidget* widget = holder->ClientWidget();
  QWidget* inner = widget->childAt(widget->mapFromGlobal(global));
  if (inner) widget = inner;
  // Set only when a widget is found; the coordinates are relative to the innermost widget, as
  // mouseClick expects.
  local = widget->mapFromGlobal(global);
  return widget;
}

void Click() {
  QPoint local;
  QWidget* widget = WidgetAtCursor(local);
  if (!widget) return;
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, local);
  Settle();
}

void ClickOn(TControl* control) {
  MoveOnto(control);
  Click();
}

void TypeInto(TWinControl* control, const char* text) {
  control->SetFocus();
  // A widget such as an editable combo box takes keys through its focus proxy.
  QWidget* target = control->Handle();
  // Keys sent straight to the outer widget would miss the editor inside it.
  if (QWidget* proxy = target->focusProxy()) target = proxy;
  QTest::keyClicks(target, QString::fromUtf8(text));
  Settle();
}

}  // namespace MouseHarness
