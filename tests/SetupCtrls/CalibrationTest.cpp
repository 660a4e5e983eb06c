/*
 * Runs the calibration cycle of a setup supporter by delivering its timer ticks by hand and checks
 * what each pass does to the registered controls. A pass raises the begin event, then asks the
 * string event for one line per channel and posts these lines to the combo boxes; a flag handed
 * from channel to channel tells at the end whether every reading failed. The fixture's events
 * count their calls and goodChannel decides which reading clears the flag. Message boxes are
 * recorded and answered by the test, so failures, retries and errors run through without a user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupCtrls/SupportForms.h"
#include "SupporterFixture.h"
#include "toolkit/Button.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Label.h"
#include "toolkit/Win32.h"

namespace {

const char* const kTotalFailure =
    "Total A/D failure. The card may not be installed, or it may be installed at a different base address.";

// A supporter with two registered control sets (combo box with eight items, button, control to
// hide) and calibration events that count their calls.
class CalibrationTest : public SupporterFixture {
 protected:
  // The base set-up comes first, since sup and form are used right after it.
  void SetUp() override {
    SupporterFixture::SetUp();
    sup->Channels = 3;
    for (int set = 0; set < 2; ++set) {
      combos[set] = MakeCombo(8);
      buttons[set] = MakeButton();
      hidden[set] = new TLabel(form);
      hidden[set]->SetParent(form);
      // The supporter reads these array elements anew at each use, so a test that replaces or
      // clears one after this call changes which control the supporter works on.
      sup->AddChannelControls(combos[set], buttons[set], hidden[set]);
    }
    sup->SetOnBeginCalib([this](TObject* sender) {
      EXPECT_EQ(sender, sup);
      ++passes;
    });
    sup->OnGetCalibString = [this](TObject*, std::uint8_t channel, bool& itsAllBad) {
      // Recorded before the event may change it, so the list holds what each channel was handed
      // and not what it left behind.
      flagsSeen.push_back(itsAllBad);
      if (channel == goodChannel) itsAllBad = false;
      return "result " + std::to_string(channel);
    };
    sup->OnStartButtonClick = [this](TObject*) { ++startClicks; };
    sup->OnStopButtonClick = [this](TObject*) { ++stopClicks; };
  }

  TComboBox* MakeCombo(int items) {
    auto* combo = new TComboBox(form);
    combo->SetParent(form);
    // The placeholder shows which lines a pass has written: an item that is still a dash was not
    // touched.
    for (int i = 0; i < items; ++i) combo->Items().Add("-");
    return combo;
  }
  TButton* MakeButton() {
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetCaption("Measure");
    return button;
  }
  bool TimerRuns() const { return TimerIsSet(sup->TimerWindow(), 1); }

  TComboBox* combos[2] = {};
  TButton* buttons[2] = {};
  TLabel* hidden[2] = {};
  int passes = 0, startClicks = 0, stopClicks = 0;
  int goodChannel = -1;  // the channel whose reading clears ItsAllBad; -1: every channel fails
  std::vector<bool> flagsSeen;
};

TEST_F(CalibrationTest, APassWithAGoodChannelWritesEveryLineAndGoesOn) {
  goodChannel = 1;
  sup->StartCalibration();
  Tick();
  EXPECT_EQ(passes, 1);
  // One flag for the whole pass: channel 2 sees what channel 1 left.
  EXPECT_EQ(flagsSeen, (std::vector<bool>{true, true, false}));
  for (TComboBox* combo : combos) {
    EXPECT_EQ(combo->Items().Strings(0), "Channel 0\tresult 0");
    EXPECT_EQ(combo->Items().Strings(1), "Channel 1\tresult 1");
    EXPECT_EQ(combo->Items().Strings(2), "Channel 2\tresult 2");
    // With three channels a pass writes items 0 to 2; the other five keep their placeholder.
    EXPECT_EQ(combo->Items().Strings(3), "-");
  }
  for (TLabel* label : hidden) EXPECT_FALSE(label->Visible());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(sup->Calibrating());
  EXPECT_TRUE(TimerRuns());

  Tick();
  EXPECT_EQ(passes, 2);
  // Two passes of three channels give six entries, so index 3 is the first channel of the second
  // pass.
  ASSERT_EQ(flagsSeen.size(), 6u);
  EXPECT_TRUE(flagsSeen[3]) << "each pass starts with ItsAllBad true";
}

TEST_F(CalibrationTest, ALineNamesItsChannelInDecimal) {
  // Posts one line without running the cycle. Channel 7 is the last that the eight items can take,
  // and the line goes to both registered boxes.
  sup->PostChannelString(7, "T");
  for (TComboBox* combo : combos) EXPECT_EQ(combo->Items().Strings(7), "Channel 7\tT");
}

struct FailureCase {
  const char* name;
  int answer;
  bool changeButtons;
  bool keepsRunning;
  const char* caption;          // of the registered buttons afterwards
  int startClicks, stopClicks;  // after clicking one of them
};

class TotalFailureTest : public CalibrationTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TotalFailureTest, AsksWhetherToRetry) {
  const FailureCase& c = GetParam();
  sup->ChangeButtons = c.changeButtons;
  // Starts as true so that the check below fails if the box never opened.
  bool timerDuringBox = true;
  application->SetMessageBoxHandler([&](const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back({text, caption, flags});
    timerDuringBox = TimerRuns();
    return c.answer;
  });
  sup->StartCalibration();
  Tick();
  // No goodChannel is set, so the flag stays true through all three channels and the pass ends in
  // the question.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kTotalFailure);
  EXPECT_EQ(boxes[0].caption, "Total A/D failure");
  EXPECT_EQ(boxes[0].flags, 0x00050135u);
  // The timer is off while the question is open, so no further pass can begin beneath it; only the
  // answer Retry sets it again.
  EXPECT_FALSE(timerDuringBox);
  // The lines of a failed pass are written before the question is asked.
  EXPECT_EQ(combos[0]->Items().Strings(2), "Channel 2\tresult 2");
  EXPECT_EQ(sup->Calibrating(), c.keepsRunning);
  EXPECT_EQ(TimerRuns(), c.keepsRunning);
  EXPECT_EQ(buttons[1]->Caption(), c.caption);
  // The click proves that the handler was exchanged along with the caption: a button reading Stop
  // raises the stop event and one reading Start the start event. With ChangeButtons off neither is
  // raised.
  buttons[1]->Click();
  EXPECT_EQ(startClicks, c.startClicks);
  EXPECT_EQ(stopClicks, c.stopClicks);
}

INSTANTIATE_TEST_SUITE_P(Answers, TotalFailureTest,
                         ::testing::Values(FailureCase{"Retry", IDRETRY, true, true, "Stop", 0, 1},
                                           FailureCase{"Cancel", IDCANCEL, true, false, "Start", 1, 0},
                                           FailureCase{"CancelKeepingButtons", IDCANCEL, false, false, "Measure", 0,
                                                       0}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CalibrationTest, RetryRunsTheNextPassAtTheNextTick) {
  // The same answer serves both boxes, as no channel is good and each pass therefore fails. The
  // second pass waits for its own tick and does not run inside the first.
  nextAnswer = IDRETRY;
  sup->StartCalibration();
  Tick();
  Tick();
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(CalibrationTest, WithoutChannelsEveryPassIsATotalFailure) {
  sup->Channels = 0;
  // The good channel makes no difference: with no channels the string event is never called, so
  // nothing can clear the flag.
  goodChannel = 0;
  nextAnswer = IDCANCEL;
  sup->StartCalibration();
  Tick();
  EXPECT_TRUE(flagsSeen.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Total A/D failure");
  EXPECT_FALSE(sup->Calibrating());
}

TEST_F(CalibrationTest, WithoutTheStringEventTheCycleStopsAtOnce) {
  sup->OnGetCalibString = nullptr;
  sup->StartCalibration();
  Tick();
  // The begin event has already run when the missing string event is noticed.
  EXPECT_EQ(passes, 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
  EXPECT_EQ(boxes[0].caption, "OnGetCalibString Not Assigned");
  EXPECT_EQ(boxes[0].flags, 0x00050030u);
  EXPECT_FALSE(sup->Calibrating());
  EXPECT_FALSE(TimerRuns());
  // Stopping undoes what the start did to the controls: the buttons offer Start again and the
  // hidden control is shown.
  EXPECT_EQ(buttons[0]->Caption(), "Start");
  EXPECT_TRUE(hidden[0]->Visible());
}

TEST_F(CalibrationTest, WithoutRegisteredControlsTheEventsStillRun) {
  auto* bare = new TSetupSupporter(form);
  bare->Channels = 2;
  bare->SetOnBeginCalib([this](TObject*) { ++passes; });
  // The copied handler still writes to this fixture, so the calls of both supporters would land in
  // the same flagsSeen; only the bare one is started here.
  bare->OnGetCalibString = sup->OnGetCalibString;
  nextAnswer = IDCANCEL;
  bare->StartCalibration();
  // This supporter has a timer window of its own, so its tick is sent there directly.
  SendMessage(bare->TimerWindow(), WM_TIMER, kSupporterTimer, 0);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(flagsSeen.size(), 2u);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(bare->Calibrating());
}

enum class PassError { MissingComboItem, BeginEventThrows, StringEventThrows };

struct ErrorCase {
  const char* name;
  PassError error;
  const char* message;
};

class PassErrorTest : public CalibrationTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(PassErrorTest, ReachesTheErrorHandlerAndTheCycleGoesOn) {
  const ErrorCase& c = GetParam();
  // With a good channel the pass would not end in the total failure question, so any box that
  // opens comes from the error.
  goodChannel = 0;
  switch (c.error) {
    case PassError::MissingComboItem:
      sup->Channels = 8;
      // Seven items remain, 0 to 6, so the line for channel 7 finds no place in the second box and
      // the list throws.
      combos[1]->Items().Delete(7);
      break;
    case PassError::BeginEventThrows:
      sup->SetOnBeginCalib([this](TObject*) {
        ++passes;
        throw Exception("Begin failed");
      });
      break;
    case PassError::StringEventThrows:
      // The return type is spelled out because a body that only throws would be deduced to return
      // nothing, which the event does not accept.
      sup->OnGetCalibString = [](TObject*, std::uint8_t, bool&) -> std::string { throw Exception("Reading failed"); };
      break;
  }
  sup->StartCalibration();
  Tick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.message);
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONERROR);
  EXPECT_TRUE(sup->Calibrating());
  EXPECT_TRUE(TimerRuns());
  Tick();
  EXPECT_EQ(boxes.size(), 2u) << "the next tick runs the next pass";
}

// The events throw their texts without a full stop; the box shows them with one.
INSTANTIATE_TEST_SUITE_P(
    Errors, PassErrorTest,
    ::testing::Values(ErrorCase{"MissingComboItem", PassError::MissingComboItem, "List index out of bounds (7)."},
                      ErrorCase{"BeginEventThrows", PassError::BeginEventThrows, "Begin failed."},
                      ErrorCase{"StringEventThrows", PassError::StringEventThrows, "Reading failed."}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(CalibrationTest, AssigningTheBeginEventRestartsARunningTimer) {
  // A refused timer shows whether the setter asks the system for a fresh one.
  RefuseTimersForTesting(true);
  EXPECT_NO_THROW(sup->SetOnBeginCalib(nullptr)) << "an idle supporter needs no timer";
  RefuseTimersForTesting(false);
  sup->StartCalibration();
  RefuseTimersForTesting(true);
  // While the cycle runs, assigning the event asks for a new timer, even if the event is set to
  // none; the refusal then comes out of the setter as an exception.
  EXPECT_THROW(sup->SetOnBeginCalib(nullptr), EOutOfResources);
}

TEST_F(CalibrationTest, TheControlsAreFetchedFromTheirPlacesAtEveryUse) {
  TComboBox* const firstCombo = combos[0];
  TButton* const firstButton = buttons[0];
  // Both are replaced after they were registered; the first pair stays on the form and must be
  // left alone from here on.
  combos[0] = MakeCombo(8);
  buttons[0] = MakeButton();
  goodChannel = 0;
  sup->StartCalibration();
  Tick();
  EXPECT_EQ(combos[0]->Items().Strings(0), "Channel 0\tresult 0");
  EXPECT_EQ(firstCombo->Items().Strings(0), "-");
  sup->StopCalibration();
  EXPECT_EQ(buttons[0]->Caption(), "Start");
  EXPECT_EQ(firstButton->Caption(), "Measure");
}

TEST_F(CalibrationTest, ASetWhoseControlsDoNotExistYetIsSkipped) {
  // Cleared after registration and before the start, so the first set has places but no controls.
  // The second set must still be served in full.
  combos[0] = nullptr;
  buttons[0] = nullptr;
  hidden[0] = nullptr;
  goodChannel = 0;
  sup->StartCalibration();
  Tick();
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(combos[1]->Items().Strings(2), "Channel 2\tresult 2");
  EXPECT_FALSE(hidden[1]->Visible());
  sup->StopCalibration();
  EXPECT_EQ(buttons[1]->Caption(), "Start");
}

TEST_F(CalibrationTest, AStartButtonWhoseHandlerStartsTheCycleBecomesAStopButton) {
  // The natural wiring: the running handler's own button gets a new click handler under it. The
  // handler holds more than fits into the event itself, as most real handlers do.
  const std::string stopCaption = "Stop";
  sup->OnStartButtonClick = [this, stopCaption](TObject* sender) {
    // This call gives the button another click handler while this one is still running. The lines
    // after it read this and stopCaption from the handler's own captures, so the button has to
    // keep the running handler alive until it returns.
    sup->StartCalibration();
    ++startClicks;
    EXPECT_EQ(sender, buttons[0]);
    EXPECT_EQ(buttons[0]->Caption(), stopCaption);
  };
  // The button is wired by hand, since the supporter sets its own handlers only when a cycle
  // starts or stops.
  buttons[0]->OnClick = sup->OnStartButtonClick;
  buttons[0]->Click();
  EXPECT_EQ(startClicks, 1);
  EXPECT_TRUE(sup->Calibrating());
  EXPECT_EQ(buttons[0]->Caption(), "Stop");
  // The same button now reaches the stop event, and startClicks stays at 1.
  buttons[0]->Click();
  EXPECT_EQ(stopClicks, 1);
  EXPECT_EQ(startClicks, 1);
}

TEST_F(CalibrationTest, APendingHelpWindowTakesTheTickBeforeAnyPass) {
  goodChannel = 0;
  // Leaves the help window waiting for the next tick. That tick shows the window instead of
  // running a pass, so the first pass comes with the second tick.
  sup->Prepare();
  sup->StartCalibration();
  Tick();
  EXPECT_TRUE(sup->FHelpForm->Visible());
  EXPECT_EQ(passes, 0);
  EXPECT_TRUE(TimerRuns()) << "the cycle still needs the timer";
  Tick();
  EXPECT_EQ(passes, 1);
}

}  // namespace
