/*
 * Answers questions about one menu entry from its live QAction and QMenu at the moment of asking,
 * so no state is cached here. Both are held by weak pointers that turn null when Qt deletes the
 * object, so methods that read through them test for that first. Pressing goes by name:
 * actionNames offers the press action only for an enabled entry that is no separator, and doAction
 * and keyBindingsForAction ignore other names.
 */
#include "toolkit/qt/MenuEntryAccessible.h"

#include <QAction>
#include <QMenu>

#include "toolkit/Strings.h"

namespace {

// The letter after the caption's single & mark ("&&" stands for one &).
QString MnemonicOf(const QString& caption) {
  // Stopping one short of the end keeps caption[i + 1] in range and ignores a trailing &. In "A &&
  // &B" the first & is followed by another, so both are stepped over and the result is "b".
  for (int i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

// A key in the form screen readers parse: "<Control>p", "F1".
QString ReaderKey(const QKeySequence& sequence) {
  // An empty sequence has no element 0 to read. Of a shortcut with several strokes, only the first
  // is told.
  if (sequence.isEmpty()) return {};
  const QKeyCombination combination = sequence[0];
  QString key;
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  if (modifiers & Qt::ControlModifier) key += "<Control>";
  if (modifiers & Qt::ShiftModifier) key += "<Shift>";
  if (modifiers & Qt::AltModifier) key += "<Alt>";
  const QString name = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
  // Qt names letter keys in upper case, so Ctrl+P becomes "<Control>p", while longer names such as
  // "F1" keep their case.
  return key + (name.size() == 1 ? name.toLower() : name);
}

}  // namespace

MenuEntryAccessible::MenuEntryAccessible(QAction* action, QMenu* menu) : FAction(action), FMenu(menu) {}

QMenu* MenuEntryAccessible::MenuOf(QAction* action) {
  if (!action || action->menu()) return nullptr;
  // An action can be attached to several objects; those that are no menus are passed over and the
  // first menu found wins.
  for (QObject* shown : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(shown)) return menu;
  return nullptr;
}

bool MenuEntryAccessible::isValid() const { return FAction && FMenu; }
QObject* MenuEntryAccessible::object() const { return FAction; }
QWindow* MenuEntryAccessible::window() const { return FMenu ? FMenu->windowHandle() : nullptr; }
QAccessibleInterface* MenuEntryAccessible::childAt(int, int) const { return nullptr; }
QAccessibleInterface* MenuEntryAccessible::parent() const { return QAccessible::queryAccessibleInterface(FMenu); }
QAccessibleInterface* MenuEntryAccessible::child(int) const { return nullptr; }
int MenuEntryAccessible::childCount() const { return 0; }
int MenuEntryAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString MenuEntryAccessible::text(QAccessible::Text kind) const {
  if (!isValid() || FAction->isSeparator()) return {};
  switch (kind) {
    case QAccessible::Name: return QString::fromStdString(ShownCaption(FAction->text().toStdString()));
    case QAccessible::Accelerator: return FAction->shortcut().toString(QKeySequence::NativeText);
    default: return {};
  }
}

void MenuEntryAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuEntryAccessible::rect() const {
  if (!isValid()) return {};
  // actionGeometry is relative to the menu, so only the corner needs mapping to the screen; the
  // size stays.
  const QRect place = FMenu->actionGeometry(FAction);
  return {FMenu->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role MenuEntryAccessible::role() const {
  return FAction && FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuEntryAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) return state;
  state.focusable = !FAction->isSeparator();
  state.focused = FMenu->isVisible() && FMenu->activeAction() == FAction;
  state.disabled = !FAction->isEnabled();
  state.invisible = !FAction->isVisible() || !FMenu->isVisible();
  state.checkable = FAction->isCheckable();
  state.checked = FAction->isChecked();
  return state;
}

void* MenuEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the action interface is a second base, whose address within the object
  // differs from this, and a void pointer cannot be adjusted later.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuEntryAccessible::actionNames() const {
  if (!isValid() || FAction->isSeparator() || !FAction->isEnabled()) return {};
  return {pressAction()};
}

void MenuEntryAccessible::doAction(const QString& action) {
  if (action != pressAction() || !isValid() || !FAction->isEnabled()) return;
  // As a click on the entry: the menu closes and the entry runs.
  if (FMenu->isVisible()) FMenu->hide();
  FAction->trigger();
}

QStringList MenuEntryAccessible::keyBindingsForAction(const QString& action) const {
  if (action != pressAction() || !isValid()) return {};
  const QString mnemonic = MnemonicOf(FAction->text()), shortcut = ReaderKey(FAction->shortcut());
  if (mnemonic.isEmpty() && shortcut.isEmpty()) return {};
  // The position gives each part its meaning, so a missing one stays as an empty string: "&Print"
  // with Ctrl+P gives "p", "", "<Control>p".
  return {mnemonic, QString(), shortcut};
}
