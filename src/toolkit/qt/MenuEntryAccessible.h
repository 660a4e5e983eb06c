#pragma once
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

// An entry of a drop-down menu for assistive technology, as Qt's own presents it, but with its
// key binding told in the three parts a screen reader reads (mnemonic, path, shortcut): given
// the shortcut alone, as Qt's interface gives it, Orca takes it for the path and says no key.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuEntryAccessible(QAction* action, QMenu* menu);
  // The drop-down menu that shows action, when action is an entry of one (not a submenu): the
  // program's menus, and the context menus of its text boxes.
  static QMenu* MenuOf(QAction* action);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  QPointer<QAction> FAction;
  QPointer<QMenu> FMenu;
};
