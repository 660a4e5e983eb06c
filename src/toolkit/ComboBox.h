#pragma once
#include "toolkit/Strings.h"
#include "toolkit/WinControl.h"

// A combo box: csDropDown has an editable text field, csDropDownList only the list.
// OnChange follows the user's choices and typing; setting ItemIndex in code raises nothing.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  TStrings& Items() { return FItems; }
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle value);
  // -1 when nothing is selected, also when typed text matches no item.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int value);
  // The height of the list's rows.
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value);
  std::string Text() const override;
  void SetText(const std::string& value) override;

  TNotifyEvent OnChange;
  // The user picked item index from the list.
  void UserSelected(int index);
  // The user typed into the text field.
  void UserEdited(const std::string& text);

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;

 private:
  // Makes the peer editable or not; sets up a line edit the peer has just made.
  void ApplyStyle();
  void SyncItems();
  void Change();
  TStrings FItems;
  TComboBoxStyle FStyle = csDropDown;
  int FItemIndex = -1;
  int FItemHeight = 13;
  std::string FText;
};
