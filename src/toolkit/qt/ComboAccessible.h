#pragma once
#include <QAccessibleWidget>

class QComboBox;

// A toolkit combo box for assistive technology: named by the label beside it (or its hint), with
// the chosen item as its value. Qt's own interface names a combo box by its chosen item on this
// desktop, so two boxes showing the same choice could not be told apart.
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QComboBox* box);

  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QComboBox* Box() const;
};
