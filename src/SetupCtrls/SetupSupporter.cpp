/*
 * Builds the helper windows of a settings program around its main form and runs the one timer they
 * share with calibration. Prepare makes the windows, sets the header and marks the help window as
 * pending; the next timer tick shows it, and ticks after that go to the calibration pass. The
 * timer runs only while one of the two flags is set, so code that changes a flag calls UpdateTimer
 * afterwards.
 */
#include "SetupCtrls/SetupSupporter.h"

#include <algorithm>

#include "SetupCtrls/HelpTexts.h"
#include "SetupCtrls/SupportForms.h"
#include "toolkit/Application.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Screen.h"
#include "toolkit/Stream.h"

// The tighter dimension sets the factor, which never falls below 1: 1024 x 768 gives min(1.71,
// 1.28) = 1.28, while 640 x 480 gives 0.8 and is raised to 1.
double HelpWindowScale(int screenWidth, int screenHeight) {
  return std::max(1.0, std::min(screenHeight / 450.0, screenWidth / 800.0));
}

TSetupSupporter::TSetupSupporter(TComponent* AOwner) : TComponent(AOwner) {
  // A plain component has no window of its own, so this one exists to receive WM_TIMER.
  FTimerWindow = AllocateHWnd([this](TMessage& message) { TimerWndProc(message); });
}

TSetupSupporter::~TSetupSupporter() {
  FCalibrating = false;
  FShowHelpPending = false;
  // The timer belongs to the window, so it is stopped while the handle is still valid.
  KillTimer(FTimerWindow, kSupporterTimer);
  DeallocateHWnd(FTimerWindow);
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler) {
  FOnBeginCalib = std::move(handler);
  UpdateTimer();
}

std::string TSetupSupporter::HelpDocument() const {
  return BuildHelpDocument({CompanyName, CardName(), bSeries, MultiPort, bool(OnGetCardString)});
}

std::string TSetupSupporter::SupportText() const { return BuildSupportText(CompanyName, CallHow); }

// The order matters: SetHeaderText writes to the label built first, and the tick shows FHelpForm
// without a null check, so the form has to exist before the pending flag is set.
void TSetupSupporter::Prepare() {
  if (Designing()) return;
  BuildHeaderLabel();
  BuildHelpForm();
  BuildTechForm();
  bool found = true;  // without the card-string event there is nothing to look for
  if (OnGetCardString) found = BuildInstalledCards();
  else FPCIForm = nullptr;
  SetHeaderText(found);
  FShowHelpPending = true;
  UpdateTimer();
}

void TSetupSupporter::BuildHeaderLabel() {
  TForm* mainForm = Application->MainForm();
  FHeaderLabel = new TLabel(mainForm);
  FHeaderLabel->SetParent(mainForm);
  FHeaderLabel->SetName("HeaderLabel");
  FHeaderLabel->SetAlign(alTop);
  FHeaderLabel->SetAlignment(taCenter);
  FHeaderLabel->Font().Assign(MakeFont("Tahoma", 18, fsBold, clBlack));
}

void TSetupSupporter::BuildHelpForm() {
  auto* help = MakeSupporterWindow<THelpForm>(Application->MainForm(), "HelpForm",
                                              "Instructions for Settings utility", poMainFormCenter);
  FHelpForm = help;

  help->HelpLabel = PlaceOn<TLabel>(help, "HelpLabel", Bounds(0, 0, 65, 17));
  help->HelpLabel->SetAlign(alTop);
  help->HelpLabel->SetAlignment(taCenter);
  help->HelpLabel->SetCaption("How to use this program");
  help->HelpLabel->Font().Assign(MakeFont("Verdana", 12, fsBold, help->HelpLabel->Font().Color()));

  help->HelpRich = PlaceOn<TRichEdit>(help, "HelpRich", Bounds(0, 24, 305, 73));
  help->HelpRich->SetReadOnly(true);
  help->HelpRich->SetScrollBars(ssVertical);
  help->HelpRich->SetColor(0x00DDDDDD);
  TMemoryStream document(HelpDocument());
  help->HelpRich->LoadFromStream(document);

  help->StartButton = PlaceOn<TButton>(help, "StartButton", Bounds(0, 105, 173, 25));
  help->StartButton->SetDefault(true);
  help->StartButton->SetCancel(true);
  help->StartButton->SetCaption("Start");
  help->StartButton->SetTabOrder(0);
  help->StartButton->OnClick = [help](TObject* sender) { help->StartButtonClick(sender); };

  help->SetClientWidth(help->HelpRich->Width());
  help->SetAutoSize(true);
  help->SetAutoSize(false);
  help->SetClientHeight(help->ClientHeight() + 8);
  // Anchors are set after the window is fitted and before it is scaled, so that the enlargement
  // stretches the text and the button follows the bottom edge.
  help->HelpRich->SetAnchors(akLeft | akTop | akRight | akBottom);
  help->StartButton->SetLeft((help->ClientWidth() - help->StartButton->Width()) / 2);
  help->StartButton->SetAnchors(akBottom);
  const double factor = HelpWindowScale(Screen->Width(), Screen->Height());
  // At a factor of 1.28 a client width of 305 becomes 390.
  help->SetClientWidth(RoundHalfEven(help->ClientWidth() * factor));
  help->SetClientHeight(RoundHalfEven(help->ClientHeight() * factor));
}

void TSetupSupporter::BuildTechForm() {
  auto* tech = MakeSupporterWindow<TTechForm>(Application->MainForm(), "TechForm", "Technical Support",
                                              poDefaultPosOnly);
  FTechForm = tech;

  tech->TechMemo = PlaceTextMemo(tech, "TechMemo");
  tech->TechMemo->SetText(SupportText());
  tech->CloseButton = PlaceCloseButton(tech, 165, [this](TObject* sender) { HideParentForm(sender); });
  FitAroundMemoAndButton(tech, tech->TechMemo, tech->CloseButton);
  // Centred again for the fitted width.
  tech->CloseButton->SetLeft((tech->ClientWidth() - tech->CloseButton->Width()) / 2);
}

// With bSeries set, the name "ABC" gives "ABC Series Settings Program" or "No ABC Series Card
// Found"; without it, "ABC Settings Program" or "No ABC Found".
void TSetupSupporter::SetHeaderText(bool found) {
  const std::string name = CardName();
  if (found) FHeaderLabel->SetCaption(name + (bSeries ? " Series" : "") + " Settings Program");
  else FHeaderLabel->SetCaption("No " + name + (bSeries ? " Series Card" : "") + " Found");
}

// Hides the sender's immediate parent, so a close button has to sit directly on its window. A
// control without a parent is ignored.
void TSetupSupporter::HideParentForm(TObject* Sender) {
  auto* control = dynamic_cast<TControl*>(Sender);
  if (!control) throw EInvalidCast();
  if (control->Parent()) control->Parent()->Hide();
}

void TSetupSupporter::UpdateTimer() {
  // Stopping first makes each call restart the period, and leaves the timer off when neither flag
  // is set.
  KillTimer(FTimerWindow, kSupporterTimer);
  if ((FCalibrating || FShowHelpPending) && SetTimer(FTimerWindow, kSupporterTimer, kSupporterTimerPeriod) == 0)
    throw EOutOfResources("Not enough timers available");
}

void TSetupSupporter::TimerWndProc(TMessage& message) {
  if (message.Msg != WM_TIMER) {
    message.Result = DefWindowProcA(FTimerWindow, message.Msg, message.WParam, message.LParam);
    return;
  }
  // An exception must not escape into the system code that called the window procedure, so it is
  // handed to the application here.
  try {
    TimerTick();
  } catch (const std::exception& error) {
    if (Application) Application->HandleException(this, error);
  }
}

void TSetupSupporter::TimerTick() {
  if (FShowHelpPending) {
    FHelpForm->Show();
    FHelpForm->BringToFront();
    // Cleared only after the window is shown: if Show throws, the flag stays set and the next tick
    // tries again. UpdateTimer then stops the timer unless a calibration is running.
    FShowHelpPending = false;
    UpdateTimer();
    return;
  }
  CalibrationPass();
}
