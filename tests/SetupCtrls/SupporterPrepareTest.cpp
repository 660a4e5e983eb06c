/*
 * Follows the supporter from Prepare to the end of the help window's life. Prepare builds the
 * header label and two hidden windows on the main form and arms a timer; the tick shows the help
 * window, and its Start button hides it and sends a message to the first board picture. Conditions
 * such as designing mode or refused timers are set before Prepare, because that call is what reads
 * them.
 */
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/SupportForms.h"
#include "SupporterFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Win32.h"

namespace {

using PrepareTest = SupporterFixture;

// Gives the position of a component in its owner's list, or -1 if the owner doesn't hold it.
int ComponentIndex(TComponent* owner, TComponent* component) {
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (owner->Components(i) == component) return i;
  return -1;
}

TEST_F(PrepareTest, BuildsTheHeaderLabelAndTheWindowsInOrder) {
  sup->Prepare();
  TLabel* header = sup->HeaderLabel();
  ASSERT_NE(header, nullptr);
  ASSERT_NE(sup->FHelpForm, nullptr);
  ASSERT_NE(sup->FTechForm, nullptr);
  EXPECT_EQ(sup->FPCIForm, nullptr);
  const int headerIndex = ComponentIndex(form, header);
  const int helpIndex = ComponentIndex(form, sup->FHelpForm);
  const int techIndex = ComponentIndex(form, sup->FTechForm);
  // Together with the two rising comparisons, this shows that the form owns all three: a missing
  // window would give -1 and break the chain.
  EXPECT_GE(headerIndex, 0);
  EXPECT_LT(headerIndex, helpIndex);
  EXPECT_LT(helpIndex, techIndex);

  EXPECT_EQ(header->Name(), "HeaderLabel");
  EXPECT_EQ(header->Parent(), form);
  EXPECT_EQ(header->Align(), alTop);
  EXPECT_EQ(header->Alignment(), taCenter);
  EXPECT_EQ(header->Font().Name(), "Tahoma");
  EXPECT_EQ(header->Font().Size(), 18);
  EXPECT_EQ(header->Font().Style(), fsBold);
  EXPECT_EQ(header->Font().Color(), clBlack);
  EXPECT_EQ(header->Caption(), "MX-3348E Series Settings Program");
}

TEST_F(PrepareTest, TheHelpWindowHoldsTheDocumentAndIsScaledToTheScreen) {
  sup->Prepare();
  THelpForm* help = sup->FHelpForm;
  ExpectWindow(help, "HelpForm", "Instructions for Settings utility", poMainFormCenter);
  EXPECT_FALSE(help->Visible());
  EXPECT_EQ(help->CloseButton, nullptr);

  EXPECT_EQ(help->HelpLabel->Caption(), "How to use this program");
  EXPECT_EQ(help->HelpLabel->Align(), alTop);
  EXPECT_EQ(help->HelpLabel->Font().Name(), "Verdana");
  EXPECT_EQ(help->HelpLabel->Font().Size(), 12);

  EXPECT_TRUE(help->HelpRich->ReadOnly());
  EXPECT_EQ(help->HelpRich->ScrollBars(), ssVertical);
  EXPECT_EQ(help->HelpRich->Color(), 0x00DDDDDDu);
  // The title without its RTF codes is 38 characters long, so the comparison ends just before the
  // paragraph break.
  EXPECT_EQ(help->HelpRich->PlainText().substr(0, 38), "BRAXO MX-3348E Series Settings Program");

  EXPECT_TRUE(help->StartButton->Default());
  EXPECT_TRUE(help->StartButton->Cancel());
  EXPECT_EQ(help->StartButton->Caption(), "Start");
  // Fitted to the rich-text box (305 wide) and the Start button (bottom 130), 8 pixels added,
  // then scaled by 1.28 for the 1024 x 768 screen: 390.4 and 176.64, rounded.
  EXPECT_EQ(help->ClientWidth(), 390);
  // The size is rounded to the nearest pixel, not cut off: 176.64 becomes 177, while 390.4 becomes
  // 390.
  EXPECT_EQ(help->ClientHeight(), 177);
}

TEST_F(PrepareTest, TheSupportWindowHoldsTheSupportText) {
  sup->Prepare();
  TTechForm* tech = sup->FTechForm;
  ExpectWindow(tech, "TechForm", "Technical Support", poDefaultPosOnly);
  EXPECT_FALSE(tech->Visible());
  // The support text has two paragraphs with an empty line between them, which makes three lines.
  ASSERT_EQ(tech->TechMemo->Lines().Count(), 3);
  EXPECT_EQ(tech->TechMemo->Lines().Strings(1), "");
  // Text() ends the last line with a line break too, which SupportText() doesn't have.
  EXPECT_EQ(tech->TechMemo->Lines().Text(), sup->SupportText() + "\r\n");
  EXPECT_TRUE(tech->TechMemo->ReadOnly());
  EXPECT_TRUE(tech->CloseButton->Cancel());
  EXPECT_FALSE(tech->CloseButton->Default());
  EXPECT_EQ(tech->CloseButton->Caption(), "Close");
  // Centred once in the fitted window, unscaled.
  EXPECT_EQ(tech->CloseButton->Left(), (tech->ClientWidth() - 73) / 2);
  // With a client width of 313, the button's left edge lies at (313 - 73) / 2 = 120.
  EXPECT_EQ(tech->ClientWidth(), 8 + 305);
}

TEST_F(PrepareTest, TheHelpWindowWaitsForTheFirstTick) {
  sup->Prepare();
  EXPECT_FALSE(sup->FHelpForm->Visible());
  EXPECT_TRUE(TimerIsSet(sup->TimerWindow(), 1));
  Tick();
  EXPECT_TRUE(sup->FHelpForm->Visible());
  EXPECT_FALSE(sup->ShowHelpPending());
  // The timer works once: the tick that shows the window also stops it.
  EXPECT_FALSE(TimerIsSet(sup->TimerWindow(), 1));
}

TEST_F(PrepareTest, TheSystemTimerShowsTheHelpWindow) {
  sup->Prepare();
  // Processes events for up to 5000 ms until the window shows, so here the tick comes from the
  // real timer and not from Tick().
  QTRY_VERIFY_WITH_TIMEOUT(sup->FHelpForm->Visible(), 5000);
  EXPECT_FALSE(TimerIsSet(sup->TimerWindow(), 1));
}

TEST_F(PrepareTest, ARefusedTimerIsAnError) {
  RefuseTimersForTesting(true);
  try {
    sup->Prepare();
    // Reached only if Prepare returns normally; an exception of another type isn't caught below
    // and fails the test as well.
    FAIL() << "Prepare armed a timer the system refused";
  } catch (const EOutOfResources& error) {
    EXPECT_STREQ(error.what(), "Not enough timers available");
  }
}

TEST_F(PrepareTest, CreatesNothingWhileDesigned) {
  sup->SetDesigning(true);
  // With a handler set, the help document speaks of a card list under the File menu. The menu's
  // count of 1 below shows that no such entry was added.
  sup->OnGetCardString = [](TObject*, int) { return std::string("A"); };
  const int components = form->ComponentCount();
  sup->Prepare();
  EXPECT_EQ(form->ComponentCount(), components);
  EXPECT_EQ(fileMenu->Count(), 1);
  EXPECT_EQ(sup->HeaderLabel(), nullptr);
  EXPECT_EQ(sup->FHelpForm, nullptr);
  EXPECT_FALSE(TimerIsSet(sup->TimerWindow(), 1));
}

TEST_F(PrepareTest, CloseHidesTheWindowOfItsSender) {
  sup->Prepare();
  sup->FTechForm->Show();
  sup->FTechForm->CloseButton->Click();
  EXPECT_FALSE(sup->FTechForm->Visible());
  // A menu item can't be cast to the kind of sender that HideParentForm needs, and the call must
  // throw instead of ignoring it.
  EXPECT_THROW(sup->HideParentForm(fileMenu), EInvalidCast);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool helpWindow;  // else the support window
  bool closes;
};

class PrepareKeyTest : public SupporterFixture, public ::testing::WithParamInterface<KeyCase> {};

// The help window's Start button is both default and cancel button, so Enter and Esc both close
// it. The support window's Close button is only the cancel button, so Enter leaves that window
// open.
TEST_P(PrepareKeyTest, EnterAndEscAct) {
  const KeyCase& c = GetParam();
  sup->Prepare();
  // The cast gives both branches a common type, since the two window classes are unrelated
  // pointers to the conditional operator.
  TForm* window = c.helpWindow ? static_cast<TForm*>(sup->FHelpForm) : sup->FTechForm;
  window->Show();
  MouseHarness::Settle();
  QTest::keyClick(window->Handle(), c.key);
  EXPECT_EQ(window->Visible(), !c.closes);
}

INSTANTIATE_TEST_SUITE_P(Keys, PrepareKeyTest,
                         ::testing::Values(KeyCase{"EnterStarts", Qt::Key_Return, true, true},
                                           KeyCase{"EscStarts", Qt::Key_Escape, true, true},
                                           KeyCase{"EscClosesSupport", Qt::Key_Escape, false, true},
                                           KeyCase{"EnterKeepsSupport", Qt::Key_Return, false, false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A board picture that counts the requests to open its first circle.
class CountingBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
  // Counts only requests with both parameters zero, then passes every message on so that the
  // picture still behaves as usual.
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_SHOWFIRSTHIGHLIGHT && message.WParam == 0 && message.LParam == 0) ++requests;
    TBoardImage::WndProc(message);
  }
  int requests = 0;
};

TEST_F(PrepareTest, StartAsksTheFirstBoardPictureForItsFirstCircle) {
  // The label comes before the pictures among the form's children, so Start has to pass over a
  // control that isn't a board picture.
  auto* label = new TLabel(form);
  label->SetParent(form);
  auto* first = new CountingBoardImage(form);
  first->SetParent(form);
  auto* second = new CountingBoardImage(form);
  second->SetParent(form);
  sup->Prepare();
  // Start can only be seen to hide the window if the tick has shown it first.
  Tick();
  sup->FHelpForm->StartButton->Click();
  EXPECT_FALSE(sup->FHelpForm->Visible());
  EXPECT_EQ(first->requests, 1);
  EXPECT_EQ(second->requests, 0);
}

}  // namespace
