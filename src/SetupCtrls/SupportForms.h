#pragma once
#include <string>

#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Memo.h"
#include "toolkit/RichEdit.h"

// A control owned by and placed on window.
template <typename T>
T* PlaceOn(TForm* window, const char* name, TRect bounds) {
  auto* control = new T(window);
  control->SetParent(window);
  control->SetName(name);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  return control;
}
// A window of owner's as the supporter makes its windows: named, captioned, staying on top and
// placed by position.
template <typename Window>
Window* MakeSupporterWindow(TComponent* owner, const char* name, const std::string& caption, TPosition position) {
  auto* window = new Window(owner);
  window->SetName(name);
  window->SetCaption(caption);
  window->SetFormStyle(fsStayOnTop);
  window->SetPosition(position);
  return window;
}
// The read-only text memo of the support and installed-cards windows.
TMemo* PlaceTextMemo(TForm* window, const char* name);
// Their Close button, which Esc presses.
TButton* PlaceCloseButton(TForm* window, int left, TNotifyEvent onClick);
// Fits the window to its controls once; the memo then grows with it, the button keeps to the bottom.
void FitAroundMemoAndButton(TForm* window, TWinControl* memo, TButton* button);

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
