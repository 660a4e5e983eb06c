#pragma once
#include <QComboBox>

// The combo box of a TComboBox. Its list drops below the box, whatever the style, in rows of the
// box's item height, for the drop-down lists as for the editable boxes: some styles open a
// drop-down list over the box instead, as a menu with rows of their own height.
class ComboPeer : public QComboBox {
 public:
  explicit ComboPeer(int itemHeight);
  void SetItemHeight(int height);
  int ItemHeight() const { return FItemHeight; }

 private:
  int FItemHeight;
};
