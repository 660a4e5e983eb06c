// Keys a desktop user expects: Enter and Space press the focused button, F1 opens the help
// window and Ctrl+Q ends the program, from whichever window of the program has the focus.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "BoardPopupFixture.h"
#include "SetupCtrls/SupportForms.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"

namespace {

class KeyboardTest : public BoardPopupFixture {
 protected:
  // The Base Address popup, pinned and focused as a click on its circle leaves it.
  TPopupForm* PinBasePopup() {
    MouseHarness::MoveOnto(form->BaseHighlight);
    MouseHarness::Click();
    MouseHarness::MoveTo(kOutside);
    Settle();
    TPopupForm* popup = form->BaseHighlight->Popup();
    EXPECT_TRUE(popup && popup->Visible());
    return popup;
  }

  // Gives a button of the popup the focus, as Tab would, and presses key there.
  void PressOn(TPopupForm* popup, const char* button, Qt::Key key) {
    auto* control = Part<TButton>(popup, button);
    control->SetFocus();
    Settle();
    ASSERT_TRUE(control->Focused()) << button;
    QTest::keyClick(control->Handle(), key);
    Settle();
  }

  // Presses key where the keyboard focus is (the active window itself when no control has it), as
  // the window system would deliver it.
  void PressWhereFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
};

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedDoneButton) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    TPopupForm* popup = PinBasePopup();
    PressOn(popup, "DoneButton", key);
    EXPECT_FALSE(popup->Visible()) << QTest::toString(key);
  }
}

TEST_F(KeyboardTest, EnterOnPreviousOrNextStepsToAnotherCircle) {
  for (const char* button : {"NextButton", "PreviousButton"}) {
    TPopupForm* popup = PinBasePopup();
    PressOn(popup, button, Qt::Key_Return);
    EXPECT_FALSE(popup->Visible()) << button;
    const bool anotherOpen = form->IRQHighlight->Popup() || form->BufferHighlight->Popup() ||
                             form->ADHighlight->Popup() || form->InterruptControlHighlight->Popup();
    EXPECT_TRUE(anotherOpen) << button;
    for (TBoardHighlight* circle : {form->IRQHighlight, form->BufferHighlight, form->ADHighlight,
                                    form->InterruptControlHighlight, form->PPI2Highlight, form->BoardHighlight2})
      if (circle->Popup()) circle->Popup()->Close();
  }
}

TEST_F(KeyboardTest, F1OpensTheHelpWindowFromTheMainWindowAndFromAPopup) {
  THelpForm* help = form->SetSup->FHelpForm;
  ASSERT_FALSE(help->Visible());
  form->SetFocusWindow();
  Settle();
  PressWhereFocused(Qt::Key_F1);
  EXPECT_TRUE(help->Visible());

  help->Close();
  TPopupForm* popup = PinBasePopup();
  form->BaseEdit->SetFocus();
  Settle();
  ASSERT_TRUE(popup->Active());
  PressWhereFocused(Qt::Key_F1);
  EXPECT_TRUE(help->Visible());
  EXPECT_EQ(form->BaseEdit->Text(), "300");
}

TEST_F(KeyboardTest, CtrlQEndsTheProgramAsExitDoesEvenFromTheAddressField) {
  PinBasePopup();
  form->BaseEdit->SetFocus();
  Settle();
  ASSERT_TRUE(form->BaseEdit->Focused());
  PressWhereFocused(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(application->Terminated());
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->BaseEdit->Text(), "300");
}

TEST_F(KeyboardTest, EnterInTheAddressFieldPressesNoButton) {
  TPopupForm* popup = PinBasePopup();
  form->BaseEdit->SetFocus();
  Settle();
  PressWhereFocused(Qt::Key_Return);
  EXPECT_TRUE(popup->Visible()) << "the popup has no default button";
  EXPECT_TRUE(form->BaseEdit->Focused());
}

// The entries show their keys beside their captions, as the menu draws them.
TEST_F(KeyboardTest, TheMenuShowsTheKeys) {
  EXPECT_EQ(form->PrintSettings1->Action()->shortcut().toString(QKeySequence::NativeText), "Ctrl+P");
  EXPECT_EQ(form->Exit2->Action()->shortcut().toString(QKeySequence::NativeText), "Ctrl+Q");
  EXPECT_EQ(form->Howtousethisprogram1->Action()->shortcut().toString(QKeySequence::NativeText), "F1");
}

}  // namespace
