#pragma once
#include "toolkit/Form.h"

class TBoardHighlight;
class TStatusBar;

// The stay-on-top tool window a highlight circle opens to show its explanation panel.
class TPopupForm : public TForm {
 public:
  explicit TPopupForm(TComponent* AOwner) : TForm(AOwner) {}

  TStatusBar* PopupStatus = nullptr;

  // The circle whose window this is.
  TBoardHighlight* Highlight() const { return FHighlight; }
  void SetHighlight(TBoardHighlight* value) { FHighlight = value; }
  // The window closes when the mouse leaves it: it was entered from its circle, unpinned.
  bool CloseOnLeave() const { return FCloseOnLeave; }
  void SetCloseOnLeave(bool value) { FCloseOnLeave = value; }

  void WndProc(TMessage& message) override;

 private:
  TBoardHighlight* FHighlight = nullptr;
  bool FCloseOnLeave = false;
  void Activated(TMessage& message);
  void MouseLeft(TMessage& message);
};
