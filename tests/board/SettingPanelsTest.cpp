/*
 * Works the combo boxes and drawn jumpers of the board form's popups by key presses and clicks,
 * and checks that a change on one side shows on the other. Each test first opens and pins the
 * popup that holds its controls, then acts on the box or the jumper and reads both. The IRQ tests
 * compare the whole row of jumpers as one string, so a second jumper left closed fails them as
 * well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"

namespace {

// The board form after start-up, with a circle's popup opened and pinned by a click.
class SettingPanelsTest : public BoardFormFixture {
 protected:
  // The user picks an item from a combo box by keys: Down and Up step through the items.
  void Choose(TComboBox* box, int index) {
    auto* widget = static_cast<QComboBox*>(box->Handle());
    widget->setFocus();
    // The step limit ends the loop when the keys have no effect, so the test fails at the
    // assertion below and does not hang. The item count is enough even from -1, no selection: the
    // last item is then exactly that many Down presses away.
    for (int step = 0; step < widget->count() && widget->currentIndex() != index; ++step)
      QTest::keyClick(widget, widget->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(widget->currentIndex(), index);
    Settle();
  }
  // Closed IRQ jumpers, top to bottom, as a string of C and O.
  std::string IRQState() {
    std::string states;
    for (TTwoJumper* jumper : IRQJumpers) states += jumper->Closed() ? 'C' : 'O';
    return states;
  }
};

TEST_F(SettingPanelsTest, IRQBoxAndJumpersFollowEachOther) {
  OpenPinned(form->IRQHighlight);
  // Pins the array's order to the form's jumpers, since the strings below are read by array
  // position.
  ASSERT_NE(IRQJumpers[0], form->IRQ1);
  EXPECT_EQ(IRQJumpers[0], form->IRQ0);
  EXPECT_EQ(IRQJumpers[6], form->IRQ6);
  EXPECT_EQ(form->IRQBox->ItemIndex(), 0);
  EXPECT_EQ(IRQState(), "OOOOOOO");

  // Item 0 is None, so item n closes the jumper at position n - 1: item 4 puts the C at position
  // 3, counted from 0.
  Choose(form->IRQBox, 4);  // IRQ7: the fourth jumper from the top, labelled 7
  EXPECT_EQ(IRQState(), "OOOCOOO");
  EXPECT_EQ(form->IRQ3->Top(), 58);
  EXPECT_EQ(form->Label32->Caption(), "7");

  // A jumper is closed first, so that the click on another also has to open this one: the C moves
  // from position 2 to position 4.
  Choose(form->IRQBox, 3);            // IRQ5
  MouseHarness::ClickOn(form->IRQ4);  // the open jumper labelled 10
  EXPECT_EQ(form->IRQBox->ItemIndex(), 5);
  EXPECT_EQ(form->IRQBox->Text(), "IRQ10");
  EXPECT_EQ(IRQState(), "OOOOCOO");

  MouseHarness::ClickOn(form->IRQ4);  // the one closed jumper opens: None
  EXPECT_EQ(form->IRQBox->ItemIndex(), 0);
  EXPECT_EQ(IRQState(), "OOOOOOO");
}

TEST_F(SettingPanelsTest, TypedIRQTextThatMatchesNoItemOpensEveryJumper) {
  OpenPinned(form->IRQHighlight);
  Choose(form->IRQBox, 2);
  auto* edit = static_cast<QComboBox*>(form->IRQBox->Handle())->lineEdit();
  edit->selectAll();
  MouseHarness::TypeInto(form->IRQBox, "IRQ9");
  // No item matches, which is -1 and not 0, the index of None; the jumpers look the same in both
  // cases.
  EXPECT_EQ(form->IRQBox->ItemIndex(), -1);
  EXPECT_EQ(IRQState(), "OOOOOOO");
  edit->selectAll();
  MouseHarness::TypeInto(form->IRQBox, "IRQ11");
  EXPECT_EQ(form->IRQBox->ItemIndex(), 6);
  EXPECT_EQ(IRQState(), "OOOOOCO");
}

TEST_F(SettingPanelsTest, PastedIRQTextKeepsItsFirstLineOnly) {
  OpenPinned(form->IRQHighlight);
  auto* edit = static_cast<QComboBox*>(form->IRQBox->Handle())->lineEdit();
  edit->setFocus();
  edit->selectAll();
  QApplication::clipboard()->setText("IRQ7\n");  // copied with its line break
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text().toStdString(), "IRQ7");
  EXPECT_EQ(form->IRQBox->Text(), "IRQ7");
  EXPECT_EQ(form->IRQBox->ItemIndex(), 4);
  EXPECT_EQ(IRQState(), "OOOCOOO");
}

TEST_F(SettingPanelsTest, ReenteringThePanelChangesNothing) {
  OpenPinned(form->IRQHighlight);
  Choose(form->IRQBox, 7);
  TWinControl* done = static_cast<TWinControl*>(form->IRQHighlight->Popup()->FindComponent("DoneButton"));
  // Focus leaves the box, rests on the Done button and returns; item 7 and its closed jumper must
  // outlast the round trip.
  QTest::keyClick(form->IRQBox->Handle(), Qt::Key_Tab);
  done->SetFocus();
  Settle();
  form->IRQBox->SetFocus();
  Settle();
  EXPECT_EQ(form->IRQBox->ItemIndex(), 7);
  EXPECT_EQ(IRQState(), "OOOOOOC");
}

TEST_F(SettingPanelsTest, InterruptEnableBoxesAndJumpersFollowEachOther) {
  OpenPinned(form->InterruptControlHighlight);
  EXPECT_EQ(form->IN0Box->ItemIndex(), 0);
  EXPECT_EQ(form->IN0Jumper->JumperState(), jsLeft);
  // Item 0 comes last because the box starts there: chosen first, it would need no key press and
  // prove nothing.
  struct {
    int index;
    TJumperState state;
  } choices[] = {{1, jsRight}, {2, jsOpen}, {0, jsLeft}};
  for (const auto& choice : choices) {
    Choose(form->IN1Box, choice.index);
    EXPECT_EQ(form->IN1Jumper->JumperState(), choice.state);
  }
  EXPECT_EQ(form->IN0Jumper->JumperState(), jsLeft) << "the other interrupt stays";

  // From "Interrupts Enabled", three clicks step the box through the three items and back.
  const char* steps[] = {"Interrupts Gated", "Interrupts Disabled", "Interrupts Enabled"};
  for (const char* expected : steps) {
    MouseHarness::ClickOn(form->IN0Jumper);
    EXPECT_EQ(form->IN0Box->Text(), expected);
  }
  EXPECT_EQ(form->IN0Jumper->JumperState(), jsLeft);
}

TEST_F(SettingPanelsTest, BufferJumperIsNeverDrawnOffItsPosts) {
  OpenPinned(form->BufferHighlight);
  EXPECT_EQ(form->TriStateBox->ItemIndex(), 0);
  EXPECT_EQ(form->TriStateJumper->JumperState(), jsLeft);

  Choose(form->TriStateBox, 2);  // the empty third item: jumper on BEN
  EXPECT_EQ(form->TriStateJumper->JumperState(), jsRight);
  EXPECT_EQ(form->TriStateBox->Text(), "");

  TJumperState seen[4];
  int indexes[4];
  // The first click leaves the empty item for item 0, the second goes to item 1. Two more clicks
  // repeat left and right, with no open position in between, unlike the interrupt jumpers.
  for (int i = 0; i < 4; ++i) {
    MouseHarness::ClickOn(form->TriStateJumper);
    seen[i] = form->TriStateJumper->JumperState();
    indexes[i] = form->TriStateBox->ItemIndex();
  }
  EXPECT_EQ(seen[0], jsLeft);
  EXPECT_EQ(indexes[0], 0);
  EXPECT_EQ(seen[1], jsRight);
  EXPECT_EQ(indexes[1], 1);
  EXPECT_EQ(seen[2], jsLeft);
  EXPECT_EQ(seen[3], jsRight);
  Choose(form->TriStateBox, 0);
  EXPECT_EQ(form->TriStateJumper->JumperState(), jsLeft);
}

}  // namespace
