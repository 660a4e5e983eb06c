// The supporter's calibration cycle: one pass per timer tick while it runs.
#include <string>

#include "SetupCtrls/SetupSupporter.h"
#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"

namespace {
constexpr unsigned kNotAssignedFlags = MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST;
constexpr unsigned kTotalFailureFlags = MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND |
                                        MB_TOPMOST;
}  // namespace

void TSetupSupporter::SetCalibrating(bool value) {
  if (value == FCalibrating) return;
  FCalibrating = value;
  UpdateTimer();
}

void TSetupSupporter::SetChannelButtons(const std::string& caption, const TNotifyEvent& onClick) {
  if (!ChangeButtons) return;
  for (const TChannelControlRefs& refs : FChannelControls) {
    if (TControl* button = refs.ButtonRef()) {
      button->OnClick = onClick;
      button->SetCaption(caption);
    }
  }
}

void TSetupSupporter::StartCalibration() {
  SetChannelButtons("Stop", OnStopButtonClick);
  SetCalibrating(true);
}

void TSetupSupporter::StopCalibration() {
  SetChannelButtons("Start", OnStartButtonClick);
  SetCalibrating(false);
}

void TSetupSupporter::PostChannelString(std::uint8_t channel, const std::string& text) {
  const std::string line = "Channel " + std::to_string(channel) + "\t" + text;
  for (const TChannelControlRefs& refs : FChannelControls) {
    // A place may still be empty: its combo box is created later.
    TComboBox* combo = refs.ComboRef();
    if (!combo) continue;
    // SetStrings raises the list's index error for an item the list does not hold.
    combo->Items().SetStrings(channel, line);
  }
}

void TSetupSupporter::CalibrationPass() {
  if (FOnBeginCalib) Raise(FOnBeginCalib, this);
  if (!OnGetCalibString) {
    SetCalibrating(false);
    Application->MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.",
                            "OnGetCalibString Not Assigned", kNotAssignedFlags);
    StopCalibration();
    return;
  }
  for (const TChannelControlRefs& refs : FChannelControls)
    if (TControl* hidden = refs.HideRef()) hidden->Hide();
  bool itsAllBad = true;
  for (int channel = 0; channel < Channels; ++channel) {
    const std::string text = Raise(OnGetCalibString, this, static_cast<std::uint8_t>(channel), itsAllBad);
    PostChannelString(static_cast<std::uint8_t>(channel), text);
  }
  if (!itsAllBad) return;
  // The timer stops before the box opens, so no pass runs while the box waits.
  SetCalibrating(false);
  const int answer = Application->MessageBox(
      "Total A/D failure. The card may not be installed, or it may be installed at a different base address.",
      "Total A/D failure", kTotalFailureFlags);
  if (answer == IDRETRY) SetCalibrating(true);
  else StopCalibration();
}
