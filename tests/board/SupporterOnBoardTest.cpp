/*
 * Checks what the form's SetSup object adds to the board form: the header label, the help and
 * support windows, the timer that first shows the help, and the items selected at first
 * activation. Most tests start from a form that is already running and reach the windows through
 * the Help menu. The timer test keeps the help window from being dismissed at start-up, and the
 * last test builds its own application so that it can look at the form before it is shown.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "support/BoardFormFixture.h"
#include "support/FakeWindowManager.h"
#include "support/MouseHarness.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Win32.h"

namespace {

using BoardSupporterTest = BoardFormFixture;

TEST_F(BoardSupporterTest, TheHeaderNamesTheBoardAndNoCardsAreListed) {
  TLabel* header = form->SetSup->HeaderLabel();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Caption(), "MX-3348E Series Settings Program");
  EXPECT_EQ(header->Parent(), form);
  EXPECT_EQ(header->Align(), alTop);
  EXPECT_EQ(form->SetSup->FPCIForm, nullptr);
  EXPECT_EQ(form->File1->Items(0), form->PrintSettings1) << "no installed-cards entry heads the File menu";
}

// The board form as it starts, with the help window still to come.
class BoardHelpTimerTest : public BoardFormFixture {
 protected:
  // Set in the constructor because gtest calls SetUp after it; in the test body the change would
  // come after start-up.
  BoardHelpTimerTest() { dismissHelp = false; }
};

TEST_F(BoardHelpTimerTest, TheTimerShowsTheHelpWindowOnceAndStops) {
  THelpForm* help = form->SetSup->FHelpForm;
  // The macro keeps processing events while it waits, which lets the timer fire; it returns as
  // soon as the window is visible.
  QTRY_VERIFY_WITH_TIMEOUT(help->Visible(), 5000);
  EXPECT_FALSE(form->SetSup->ShowHelpPending());
  // With the timer gone, it cannot show the window a second time.
  EXPECT_FALSE(TimerIsSet(form->SetSup->TimerWindow(), 1));
  EXPECT_TRUE(boxes.empty());
}

// The help and support windows are secondary windows of the main one: dialogs it owns, which
// window managers keep with it; the support window appears where the window manager puts a new
// window; each opens with the focus on the first control of its tab order.
TEST_F(BoardSupporterTest, TheHelpAndSupportWindowsAreDialogsOfTheMainWindow) {
  // Both windows are open before either is examined, so each must keep its own active control
  // while the other is shown.
  form->Howtousethisprogram1->Click();
  form->TechnicalSupport1->Click();
  Settle();
  const struct {
    TForm* window;
    TButton* first;
  } windows[] = {{form->SetSup->FHelpForm, form->SetSup->FHelpForm->StartButton},
                 {form->SetSup->FTechForm, form->SetSup->FTechForm->CloseButton}};
  for (const auto& shown : windows) {
    const FakeWindow& window = wm->WindowOf(shown.window);
    EXPECT_EQ(window.kind, TWindowKind::Dialog) << shown.window->Caption();
    // Compares addresses, so the owner has to be the main form's own window record, not one that
    // merely looks the same.
    EXPECT_EQ(window.owner, &wm->WindowOf(form)) << shown.window->Caption();
    EXPECT_EQ(shown.window->ActiveControl(), shown.first) << shown.window->Caption();
  }
  EXPECT_FALSE(wm->WindowOf(form->SetSup->FTechForm).placedByProgram)
      << "the support window sets no position of its own";
  EXPECT_TRUE(wm->WindowOf(form->SetSup->FHelpForm).placedByProgram) << "the help window is centred";
  EXPECT_EQ(wm->WindowOf(form).kind, TWindowKind::Normal);
}

TEST_F(BoardSupporterTest, ALaterActivationPreparesNothingAgain) {
  // Item 2 is chosen because the first activation selects item 0: if the preparation ran again,
  // the index would fall back to 0. The component count and the help form's pointer would likewise
  // show controls or windows made twice.
  form->IN0Box->SetItemIndex(2);
  const int components = form->ComponentCount();
  THelpForm* help = form->SetSup->FHelpForm;
  // Focus goes to the support window and back, to bring about a second activation of the form.
  form->SetSup->FTechForm->SetFocusWindow();
  Settle();
  form->SetFocusWindow();
  Settle();
  ASSERT_TRUE(form->Active());
  EXPECT_EQ(form->IN0Box->ItemIndex(), 2);
  EXPECT_EQ(form->ComponentCount(), components);
  EXPECT_EQ(form->SetSup->FHelpForm, help);
}

TEST_F(BoardSupporterTest, TheHelpMenuShowsEachWindowAndLeavesAVisibleOneAlone) {
  const std::pair<TMenuItem*, TForm*> commands[] = {{form->Howtousethisprogram1, form->SetSup->FHelpForm},
                                                    {form->TechnicalSupport1, form->SetSup->FTechForm}};
  for (const auto& [item, window] : commands) {
    item->Click();
    Settle();
    EXPECT_TRUE(window->Visible()) << item->Caption();
    // Taken between the two clicks, so that a second command that moved or resized the open window
    // would be noticed.
    const TRect place = window->BoundsRect();
    item->Click();
    Settle();
    EXPECT_TRUE(window->Visible()) << item->Caption();
    EXPECT_EQ(window->BoundsRect(), place) << item->Caption();
  }
}

TEST_F(BoardSupporterTest, EnterInTheHelpWindowOpensTheBaseAddressPopup) {
  form->Howtousethisprogram1->Click();
  Settle();
  QTest::keyClick(form->SetSup->FHelpForm->Handle(), Qt::Key_Return);
  Settle();
  EXPECT_FALSE(form->SetSup->FHelpForm->Visible());
  // Stops here on null, as the next line goes through the pointer.
  ASSERT_NE(form->BaseHighlight->Popup(), nullptr);
  EXPECT_TRUE(form->BaseHighlight->Popup()->Visible());
}

// The board form before it is first shown.
class FirstActivationTest : public ::testing::Test {
 protected:
  // The jumper arrays outlive a single test, so their first entries could still point into an
  // earlier test's form; they are cleared before a new form is created.
  void SetUp() override {
    AddressJumpers[0] = nullptr;
    IRQJumpers[0] = nullptr;
    application = std::make_unique<TApplication>();
    // Installed before the form is created, so that messages raised during creation are collected
    // too. Each is answered with OK at once, and the test requires that there were none.
    application->SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
      errors.push_back(text);
      return IDOK;
    });
    application->CreateForm(form);
  }
  void TearDown() override {
    // The application is destroyed here by hand, so that the mouse tracker's reset and the last
    // round of events come after it and not before.
    application.reset();
    MouseTracker::Instance().Reset();
    QApplication::processEvents();
  }
  std::unique_ptr<TApplication> application;
  TMainForm* form = nullptr;
  std::vector<std::string> errors;
};

TEST_F(FirstActivationTest, SelectsTheFirstItemsWithoutMovingTheJumpers) {
  TComboBox* const boxes[] = {form->IN0Box, form->IN1Box, form->TriStateBox};
  for (TComboBox* box : boxes) EXPECT_EQ(box->ItemIndex(), -1) << box->Name();
  // Drawings that disagree with the first items show whether a change event ran.
  form->IN0Jumper->SetJumperState(jsRight);
  form->IN1Jumper->SetJumperState(jsOpen);
  form->TriStateJumper->SetJumperState(jsRight);
  form->Show();
  MouseHarness::Settle();
  // Without an activation, jumpers that stay put would prove nothing, so the test stops if the
  // header label is missing.
  ASSERT_NE(form->SetSup->HeaderLabel(), nullptr) << "the form was activated";
  for (TComboBox* box : boxes) EXPECT_EQ(box->ItemIndex(), 0) << box->Name();
  // Item 0 goes with jsLeft in all three boxes, so a change event during the selection would have
  // moved these jumpers to the left. Right, open and right are still what was set before Show.
  EXPECT_EQ(form->IN0Jumper->JumperState(), jsRight);
  EXPECT_EQ(form->IN1Jumper->JumperState(), jsOpen);
  EXPECT_EQ(form->TriStateJumper->JumperState(), jsRight);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
