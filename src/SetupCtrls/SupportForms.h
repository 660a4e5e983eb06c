#pragma once
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/RichEdit.h"

// The help window: how to use the program, and the Start button that leads to the first circle.
class THelpForm : public TForm {
 public:
  explicit THelpForm(TComponent* AOwner) : TForm(AOwner) {}
  TRichEdit* HelpRich = nullptr;
  TLabel* HelpLabel = nullptr;
  TButton* CloseButton = nullptr;  // the help window has no Close button
  TButton* StartButton = nullptr;
  void StartButtonClick(TObject* Sender);
};

// The technical-support window.
class TTechForm : public TForm {
 public:
  explicit TTechForm(TComponent* AOwner) : TForm(AOwner) {}
  TMemo* TechMemo = nullptr;
  TButton* CloseButton = nullptr;
};

// The installed-cards window.
class TPCIForm : public TForm {
 public:
  explicit TPCIForm(TComponent* AOwner) : TForm(AOwner) {}
  TMemo* PCIMemo = nullptr;
  TButton* CloseButton = nullptr;
};
