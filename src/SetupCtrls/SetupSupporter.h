#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Messages.h"
#include "toolkit/Win32.h"

class TButton;
class TComboBox;
class TControl;
class TLabel;
class THelpForm;
class TTechForm;
class TPCIForm;

using TPCIEvent = std::function<std::string(TObject* Sender, int CardIndex)>;
using TCalibEvent = std::function<std::string(TObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

// One registered set of calibration controls. Each reference reads the place that holds the
// control (a variable or a form's field) at every use, so the control may be created later.
struct TChannelControlRefs {
  std::function<TComboBox*()> ComboRef;
  std::function<TControl*()> ButtonRef;
  std::function<TControl*()> HideRef;
};

// The supporter's one timer, on its hidden window, and its period in milliseconds.
constexpr unsigned kSupporterTimer = 1;
constexpr unsigned kSupporterTimerPeriod = 100;

// The help window's size factor for a screen of that many pixels: larger screens get a
// proportionally larger window, smaller ones keep the fitted size.
double HelpWindowScale(int screenWidth, int screenHeight);

// The non-visual helper every board form carries: header label, help and support windows, the
// installed-cards window and the timer-driven calibration cycle.
class TSetupSupporter : public TComponent {
 public:
  explicit TSetupSupporter(TComponent* AOwner);
  ~TSetupSupporter() override;

  std::string CompanyName, CardNameA, CardNameB, CallHow;
  bool UseCardNameB = false;
  bool MultiPort = false;
  std::uint8_t Channels = 8;
  bool ChangeButtons = true;  // streamed default false; a new supporter has it on
  bool bSeries = true;
  TPCIEvent OnGetCardString;
  TCalibEvent OnGetCalibString;
  TNotifyEvent OnStopButtonClick;
  TNotifyEvent OnStartButtonClick;
  const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
  // Restarts the timer's period when the timer is needed.
  void SetOnBeginCalib(TNotifyEvent handler);

  THelpForm* FHelpForm = nullptr;
  TTechForm* FTechForm = nullptr;
  TPCIForm* FPCIForm = nullptr;

  // Builds the header label and the windows, then arms the timer that shows the help window.
  void Prepare();
  void HideParentForm(TObject* Sender);
  void ShowPCIForm(TObject* Sender);
  void UpdateTimer();
  void TimerWndProc(TMessage& message);
  void TimerTick();

  std::string CardName() const { return UseCardNameB ? CardNameB : CardNameA; }
  // The help window's RTF document and the support window's text, as the properties make them.
  std::string HelpDocument() const;
  std::string SupportText() const;
  TLabel* HeaderLabel() const { return FHeaderLabel; }
  HWND TimerWindow() const { return FTimerWindow; }
  bool ShowHelpPending() const { return FShowHelpPending; }

  bool Calibrating() const { return FCalibrating; }
  void SetCalibrating(bool value);
  // Registers a control set; the references are read at every use.
  template <typename Button, typename Hidden>
  void AddChannelControls(TComboBox*& combo, Button*& button, Hidden*& hidden) {
    FChannelControls.push_back({[&combo] { return combo; }, [&button]() -> TControl* { return button; },
                                [&hidden]() -> TControl* { return hidden; }});
  }
  const std::vector<TChannelControlRefs>& ChannelControls() const { return FChannelControls; }
  // Starts the cycle: the registered buttons become "Stop" buttons when ChangeButtons is on.
  void StartCalibration();
  void StopCalibration();
  void PostChannelString(std::uint8_t channel, const std::string& text);

 private:
  void BuildHeaderLabel();
  void BuildHelpForm();
  void BuildTechForm();
  // Returns whether a card counts as found.
  bool BuildInstalledCards();
  void SetHeaderText(bool found);
  void CalibrationPass();
  // Gives the registered buttons their caption and click handler, when ChangeButtons is on.
  void SetChannelButtons(const std::string& caption, const TNotifyEvent& onClick);
  // The installed-cards window's File menu entry, the window, and the cards it lists.
  void AddInstalledCardsEntry();
  void BuildPCIForm();
  bool ListInstalledCards();

  bool FShowHelpPending = false;
  bool FCalibrating = false;
  HWND FTimerWindow = nullptr;
  TNotifyEvent FOnBeginCalib;
  TLabel* FHeaderLabel = nullptr;
  std::vector<TChannelControlRefs> FChannelControls;
};
