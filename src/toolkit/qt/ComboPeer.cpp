#include "toolkit/qt/ComboPeer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>
#include <QStyledItemDelegate>

namespace {

// The application's style, but that no list opens as a menu over its box.
class ListBelowStyle : public QProxyStyle {
 public:
  explicit ListBelowStyle(const QString& base) : QProxyStyle(base) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// One for every box, made for the application's style of the time.
QStyle* ListBelow() {
  static QStyle* style = nullptr;
  static QString base;
  if (!style || base != QApplication::style()->name()) {
    base = QApplication::style()->name();
    style = new ListBelowStyle(base);
    style->setParent(qApp);
  }
  return style;
}

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(const ComboPeer* box) : QStyledItemDelegate(const_cast<ComboPeer*>(box)), FBox(box) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), FBox->ItemHeight()};
  }

 private:
  const ComboPeer* FBox;
};

}  // namespace

ComboPeer::ComboPeer(int itemHeight) : FItemHeight(itemHeight) {
  setStyle(ListBelow());
  setItemDelegate(new RowDelegate(this));
}

void ComboPeer::SetItemHeight(int height) {
  if (height == FItemHeight) return;
  FItemHeight = height;
  // The list lays its rows out anew.
  view()->doItemsLayout();
}
