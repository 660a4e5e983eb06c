// A long run of random user input over the board form, checking after every step that what
// the user sees stays consistent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "BaseAddressText.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Screen.h"

namespace {

// Runs one weighted random action per Step and then compares the controls, jumpers, popups and
// menu marks with each other in CheckInvariants. The checks derive the expected state from what
// the boxes show, not from a record of the actions, so new kinds of input can be added without
// teaching the checks about them. Only lastAddress is carried from one check to the next.
class RandomInputTest : public BoardFormFixture {
 protected:
  // The fixed seed repeats the same run, so a failing step number can be reached again. Another
  // standard library may turn the same numbers into different picks.
  std::mt19937 random{20261215};
  // Stands in for the box while it is empty. It has to start at the address the jumpers show
  // before any input.
  int lastAddress = 0x300;  // the address the box last held

  // Gives 0 to count - 1. The count must be at least 1, because an empty range is undefined for
  // the distribution; callers with lists that can be empty check first.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  // Pick(100) gives 0 to 99, so Chance(40) is true for the 40 values from 0 to 39.
  bool Chance(int percent) { return Pick(100) < percent; }

  std::vector<TBoardHighlight*> Circles() {
    return {form->BaseHighlight,   form->IRQHighlight, form->PPI2Highlight,
            form->BoardHighlight2, form->ADHighlight,  form->InterruptControlHighlight,
            form->BufferHighlight};
  }

  std::vector<TPopupForm*> VisiblePopups() {
    std::vector<TPopupForm*> popups;
    for (TBoardHighlight* circle : Circles())
      if (circle->Popup() && circle->Popup()->Visible()) popups.push_back(circle->Popup());
    return popups;
  }

  // Text a person could type or paste (control keys are pressed separately).
  std::string RandomText() {
    static const char alphabet[] = "0123456789abcdefABCDEFGgxX $-+";
    std::string text;
    const int length = Pick(12);
    // The array's size includes the terminating null, which the - 1 keeps out of the picks.
    for (int i = 0; i < length; ++i) text += alphabet[Pick(sizeof alphabet - 1)];
    return text;
  }

  void MoveSomewhere() {
    const int kind = Pick(4);
    if (kind == 0) {
      // The 7 must match the number of circles that Circles returns; a larger value would index
      // past the end.
      TBoardHighlight* circle = Circles()[Pick(7)];
      MouseHarness::MoveOnto(circle, {Pick(circle->Width()), Pick(circle->Height())});
    } else if (kind == 1 && !VisiblePopups().empty()) {
      std::vector<TPopupForm*> popups = VisiblePopups();
      TPopupForm* popup = popups[Pick(static_cast<int>(popups.size()))];
      MouseHarness::MoveTo({popup->Left() + Pick(popup->Width()), popup->Top() + Pick(popup->Height())});
    } else {
      MouseHarness::MoveTo({Pick(Screen->Width()), Pick(Screen->Height())});
    }
  }

  void UseAPopupControl() {
    std::vector<TPopupForm*> popups = VisiblePopups();
    if (popups.empty()) return;
    TPopupForm* popup = popups[Pick(static_cast<int>(popups.size()))];
    static const char* const buttons[] = {"PreviousButton", "NextButton", "DoneButton"};
    if (Chance(40)) {
      // The cast is unchecked, so each name in the list must belong to a TButton in every popup.
      static_cast<TButton*>(popup->FindComponent(buttons[Pick(3)]))->Click();
    } else if (popup == form->BaseHighlight->Popup()) {
      if (Chance(40)) {
        MouseHarness::TypeInto(form->BaseEdit, RandomText().c_str());
      } else if (Chance(20)) {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_V,         Qt::Key_A,      Qt::Key_X,    Qt::Key_Z};
        form->BaseEdit->SetFocus();
        // With Control half of these become editing commands, such as Ctrl+V for paste or Ctrl+Z
        // for undo.
        QTest::keyClick(form->BaseEdit->Handle(), keys[Pick(8)], Chance(50) ? Qt::ControlModifier : Qt::NoModifier);
      } else {
        // Copied text may end a line or hold several.
        const std::string copied = RandomText() + (Chance(20) ? "\n" + RandomText() : std::string());
        QApplication::clipboard()->setText(QString::fromLatin1(copied.c_str()));
        auto* edit = static_cast<QLineEdit*>(form->BaseEdit->Handle());
        // Selecting everything first makes the paste replace the old address instead of being
        // inserted into it.
        edit->selectAll();
        edit->paste();
      }
    } else {
      TComboBox* comboBoxes[] = {form->IRQBox, form->IN0Box, form->IN1Box, form->TriStateBox};
      TComboBox* box = comboBoxes[Pick(4)];
      auto* widget = static_cast<QComboBox*>(box->Handle());
      const int index = Pick(box->Items().Count());
      widget->setCurrentIndex(index);
      // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
      // signal is sent by hand to complete the imitation.
      emit widget->activated(index);
    }
  }

  void ChooseAMenuEntry() {
    TMenuItem* bar = form->MainMenu1->Items();
    TMenuItem* menu = bar->Items(Pick(bar->Count()));
    if (menu == form->File1) return;  // Exit ends the run
    if (menu->Count() > 0) menu->Items(Pick(menu->Count()))->Click();
  }

  void Step() {
    // Out of ten picks, four move the mouse, two click, two use a popup and one chooses a menu
    // entry. The last hides the help window one time in ten and otherwise moves, so about 1 step
    // in 100 hides it.
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2:
      case 3: MoveSomewhere(); break;
      case 4:
      case 5: MouseHarness::Click(); break;
      case 6:
      case 7: UseAPopupControl(); break;
      case 8: ChooseAMenuEntry(); break;
      case 9:
        if (Chance(10)) form->SetSup->FHelpForm->Hide();
        else MoveSomewhere();
        break;
    }
    Settle();
  }

  void CheckInvariants(int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    // The jumpers do not exist until the base address panel has been entered; the fixture sets the
    // first pointer to null before each form.
    if (AddressJumpers[0]) {
      // The box holds an address, or nothing while the user is on the way to a new one.
      const std::string text = form->BaseEdit->Text();
      int address = 0;
      if (!text.empty()) {
        ASSERT_TRUE(ParseHexAddress(text, address)) << "the box shows what the jumpers cannot: " << text;
        lastAddress = ClampAddress(address);
      }
      // Jumper 0 stands for bit 4 and jumper 5 for bit 9, and a closed jumper means a 0 bit. For
      // 0x300 bits 8 and 9 are set, so jumpers 4 and 5 are open and 0 to 3 closed.
      for (int bit = 4; bit <= 9; ++bit)
        ASSERT_EQ(AddressJumpers[bit - 4]->Closed(), ((lastAddress >> bit) & 1) == 0) << text;
    }
    if (IRQJumpers[0]) {
      // Item 0 closes no jumper, and item 3 closes jumper 2 alone.
      for (int k = 0; k < 7; ++k) ASSERT_EQ(IRQJumpers[k]->Closed(), form->IRQBox->ItemIndex() == k + 1);
    }
    const TJumperState interruptStates[] = {jsLeft, jsRight, jsOpen};
    // The item index is used directly as an array index, so this relies on the first activation
    // having replaced the initial -1.
    ASSERT_EQ(form->IN0Jumper->JumperState(), interruptStates[form->IN0Box->ItemIndex()]);
    ASSERT_EQ(form->IN1Jumper->JumperState(), interruptStates[form->IN1Box->ItemIndex()]);
    ASSERT_EQ(form->TriStateJumper->JumperState(), form->TriStateBox->ItemIndex() == 0 ? jsLeft : jsRight);
    for (TBoardHighlight* circle : Circles()) {
      int windows = 0;
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Caption() == circle->PlainTitle()) ++windows;
      ASSERT_LE(windows, 1) << circle->PlainTitle();
      TMenuItem* entry = static_cast<TMenuItem*>(form->FindComponent(circle->NameStem() + "1"));
      ASSERT_NE(entry, nullptr);
      // Pinned alone is not enough: a circle whose popup is hidden must have an unchecked menu
      // entry.
      const bool pinnedOnScreen = circle->Popup() && circle->Popup()->Visible() && circle->Pinned();
      ASSERT_EQ(entry->Checked(), pinnedOnScreen) << circle->PlainTitle();
    }
  }
};

TEST_F(RandomInputTest, EverythingStaysConsistent) {
  // The environment variable sets the length of the run. Text that is not a number becomes 0, and
  // then no step is run.
  const char* configured = std::getenv("SETTINGS_SOAK_STEPS");
  const int steps = configured ? std::atoi(configured) : 100000;
  std::set<TBoardHighlight*> opened;
  for (int step = 0; step < steps; ++step) {
    Step();
    CheckInvariants(step);
    // A failed ASSERT leaves only CheckInvariants, so the loop has to stop itself; otherwise one
    // fault would be reported again at every later step.
    if (HasFatalFailure()) return;
    for (TBoardHighlight* circle : Circles())
      if (circle->Popup() && circle->Popup()->Visible()) opened.insert(circle);
  }
  // A run that never reached a popup would prove nothing.
  if (steps >= 1000) {
    // Each circle's popup must have been seen visible after some step. Shorter runs are excused
    // because chance may not have reached all of them.
    EXPECT_EQ(opened.size(), Circles().size());
  }
}

}  // namespace
