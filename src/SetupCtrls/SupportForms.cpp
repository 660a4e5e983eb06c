#include "SetupCtrls/SupportForms.h"

#include "SetupCtrls/BoardImage.h"
#include "toolkit/Application.h"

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
