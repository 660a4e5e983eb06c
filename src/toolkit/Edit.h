#pragma once
#include "toolkit/WinControl.h"

// A one-line text box. OnChange follows every change of the text, also one made in code;
// OnKeyPress sees each typed character first and may change it or discard it (set it to 0). Keys
// that type control characters pass it too: Ctrl+A to Ctrl+Z as 1 to 26, Backspace as 8, and the
// word and line deletions (Ctrl+Backspace, Ctrl+Delete) as DEL, 127.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);
  std::string Text() const override;
  void SetText(const std::string& value) override;
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);

  TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;
  // The character that a key types; returns the character to insert, 0 to discard it.
  char KeyPress(char key);
  // The user changed the text in the box.
  void UserEdited(const std::string& text);

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;

 private:
  void Change();
  std::string FText;
  bool FReadOnly = false;
};
