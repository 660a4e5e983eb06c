/*
 * Helpers that lay out a memo-and-button window, and the help window's start action, which hides
 * that window and passes a message to the board picture.
 */
#include "SetupCtrls/SupportForms.h"

#include "SetupCtrls/BoardImage.h"
#include "toolkit/Application.h"

TMemo* PlaceTextMemo(TForm* window, const char* name) {
  auto* memo = PlaceOn<TMemo>(window, name, Bounds(8, 8, 305, 89));
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  return memo;
}

TButton* PlaceCloseButton(TForm* window, int left, TNotifyEvent onClick) {
  auto* button = PlaceOn<TButton>(window, "CloseButton", Bounds(left, 105, 73, 25));
  button->SetCancel(true);
  button->SetDefault(false);
  button->SetCaption("Close");
  button->SetTabOrder(0);
  button->OnClick = std::move(onClick);
  return button;
}

// Turning AutoSize on and straight off fits the window once without keeping it tied to its
// controls. The anchors come last because, set earlier, they would react to the fitting itself.
void FitAroundMemoAndButton(TForm* window, TWinControl* memo, TButton* button) {
  window->SetAutoSize(true);
  window->SetAutoSize(false);
  memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  button->SetAnchors(akBottom);
}

void THelpForm::StartButtonClick(TObject*) {
  Hide();
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  if (!mainForm) return;
  for (int i = 0; i < mainForm->ControlCount(); ++i) {
    if (auto* board = dynamic_cast<TBoardImage*>(mainForm->Controls(i))) {
      board->Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0);
      return;
    }
  }
}
