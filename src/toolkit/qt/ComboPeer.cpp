#include "toolkit/qt/ComboPeer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>
#include <QStyledItemDelegate>

namespace {

// The desktop's style, but that no list opens as a menu over its box.
class ListBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QStyle* ListBelow() {
  static QStyle* style = [] {
    auto* made = new ListBelowStyle;
    made->setParent(qApp);
    return made;
  }();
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
