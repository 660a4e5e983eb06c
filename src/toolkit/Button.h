#pragma once
#include "toolkit/WinControl.h"

// A push button. Enter and Space click the focused button; elsewhere Enter clicks the form's
// default button and Esc its cancel button.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  bool Default() const { return FDefault; }
  void SetDefault(bool value) { FDefault = value; }
  bool Cancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;
  void TextChanged() override;

 private:
  bool FDefault = false;
  bool FCancel = false;
};
