#pragma once
#include "toolkit/Form.h"

class TBoardHighlight;
class TStatusBar;

// The stay-on-top tool window a highlight circle opens to show its explanation panel.
class TPopupForm : public TForm {
 public:
  explicit TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

  TStatusBar* PopupStatus = nullptr;
  TBoardHighlight* FHighlight = nullptr;
  bool FCloseOnLeave = false;

  void WndProc(TMessage& message) override;

 private:
  void Activated(TMessage& message);
  void MouseLeft(TMessage& message);
};
