/*
 * Answers assistive technology's questions about a combo box by reading the live widget at each
 * call, so no state is kept here that could go stale. Children follow one numbering, list at 0 and
 * text field at 1 while the box is editable, which the counting, lookup and focus methods must
 * share. The toolkit control behind the widget supplies the description and the label.
 */
#include "toolkit/qt/ComboAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "toolkit/WinControl.h"
#include "toolkit/qt/PeerRegistry.h"
#include "toolkit/qt/WindowlessAccessible.h"

ComboAccessible::ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The unchecked cast holds because the constructor accepts nothing but a QComboBox.
QComboBox* ComboAccessible::Box() const { return static_cast<QComboBox*>(widget()); }

QString ComboAccessible::text(QAccessible::Text kind) const {
  const QString chosen = Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
  if (kind == QAccessible::Value) return chosen;
  // Without a name of its own the box keeps the desktop's custom: its choice names it.
  if (kind == QAccessible::Name) return widget()->accessibleName().isEmpty() ? chosen : widget()->accessibleName();
  if (kind == QAccessible::Description)
    return QString::fromStdString(ControlOfPeer(widget())->AccessibleDescription());
  return QAccessibleWidget::text(kind);
}

QAccessible::State ComboAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  // The same visibility test decides in doAction whether to open or close, so the reported state
  // and the action agree.
  state.expanded = Box()->view()->isVisible();
  state.editable = Box()->isEditable();
  return state;
}

// The drop-down list, and the text field of an editable box.
int ComboAccessible::childCount() const { return Box()->isEditable() ? 2 : 1; }

QAccessibleInterface* ComboAccessible::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
  if (index == 1 && Box()->isEditable()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
  return nullptr;
}

// The inverse of child(): it compares the underlying objects, and gives -1 for one that is neither
// part.
int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child->object() == Box()->view()) return 0;
  if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
  return -1;
}

// The text field of an editable box never holds the focus itself, but it is where typing goes.
QAccessibleInterface* ComboAccessible::focusChild() const { return Box()->isEditable() ? child(1) : nullptr; }

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> ComboAccessible::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
  const TWinControl* control = ControlOfPeer(widget());
  const TControl* label = control ? control->NamingLabel() : nullptr;
  // match is a set of flags, so the label is added when Label is among several requested
  // relations.
  if (label && (match & QAccessible::Label))
    related.append({WindowlessInterface(const_cast<TControl*>(label)), QAccessible::Label});
  return related;
}

QStringList ComboAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void ComboAccessible::doAction(const QString& action) {
  // Both names toggle the list; other names do nothing.
  if (action != showMenuAction() && action != pressAction()) return;
  if (Box()->view()->isVisible()) Box()->hidePopup();
  else Box()->showPopup();
}
