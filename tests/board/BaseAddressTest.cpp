#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"
#include "support/TextInsertion.h"

namespace {

class BaseAddressTest : public BoardFormFixture {
 protected:
  void SetUp() override {
    BoardFormFixture::SetUp();
    MouseHarness::MoveOnto(form->BaseHighlight);
    MouseHarness::Click();  // pinned, so the mouse may wander
    ASSERT_NE(AddressJumpers[0], nullptr) << "the column is built when the popup first shows";
  }
  QLineEdit* Edit() { return static_cast<QLineEdit*>(form->BaseEdit->Handle()); }
  // The jumpers A4..A9 as a string of C (closed) and O (open).
  std::string Jumpers() {
    std::string states;
    for (TTwoJumper* jumper : AddressJumpers) states += jumper->Closed() ? 'C' : 'O';
    return states;
  }
};

TEST_F(BaseAddressTest, TheColumnStartsAtThreeHundredAndIsBuiltOnce) {
  EXPECT_EQ(form->BaseEdit->Text(), "300");
  EXPECT_EQ(Jumpers(), "CCCCOO");
  const int tops[] = {7, 24, 41, 58, 75, 92};
  for (int bit = 4; bit <= 9; ++bit) {
    TTwoJumper* jumper = AddressJumpers[bit - 4];
    EXPECT_EQ(jumper->Tag(), bit);
    EXPECT_EQ(jumper->Parent(), form->BasePanel);
    EXPECT_EQ(jumper->Left(), 100);
    EXPECT_EQ(jumper->Top(), tops[bit - 4]);
    EXPECT_EQ(AddressLabels[bit - 4]->Caption(), "A" + std::to_string(bit));
    EXPECT_TRUE(AddressLabels[bit - 4]->Font().Style() & fsBold);
  }
  TTwoJumper* first = AddressJumpers[0];
  // Focus leaves for the Done button and comes back: nothing is built again.
  static_cast<TWinControl*>(form->BaseHighlight->Popup()->FindComponent("DoneButton"))->SetFocus();
  Settle();
  form->BaseEdit->SetFocus();
  Settle();
  EXPECT_EQ(AddressJumpers[0], first);
  EXPECT_EQ(Jumpers(), "CCCCOO");
}

struct TypingCase {
  const char* name;
  const char* before;
  const char* typed;
  const char* text;
  const char* jumpers;
};

class TypingTest : public BaseAddressTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TextAndJumpersAgree) {
  const TypingCase& c = GetParam();
  form->BaseEdit->SetText(c.before);
  // Puts the cursor at the end without selecting, so the keys are appended: 3F0 and 0 make 3F00,
  // which is clamped to 3F0.
  Edit()->end(false);
  MouseHarness::TypeInto(form->BaseEdit, c.typed);
  EXPECT_EQ(form->BaseEdit->Text(), c.text);
  EXPECT_EQ(Jumpers(), c.jumpers);
}

// In DiscardedChangesNothing the jumpers still show 300, since the empty start does not move them.
// 2AB is 10 1010 1011 in binary: bits 5, 7 and 9 are open, and the low digit has no jumpers. The
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Keys, TypingTest,
                         ::testing::Values(TypingCase{"BeyondTheTopClampsBack", "3F0", "0", "3F0", "OOOOOO"},
                                           TypingCase{"BitsFourToNineAllZero", "", "3", "3", "CCCCCC"},
                                           TypingCase{"LowerCaseGoesUp", "", "a", "A", "CCCCCC"},
                                           TypingCase{"DiscardedChangesNothing", "", "G $", "", "CCCCOO"},
                                           TypingCase{"LeadingZeroDropped", "", "03", "3", "CCCCCC"},
                                           TypingCase{"BitsFiveSevenNine", "", "2ab", "2AB", "COCOCO"},
                                           TypingCase{"FourDigitsClamp", "", "1000", "3F0", "OOOOOO"}),
                         [](const auto& instance) { return std::string(instance.param.name); });

class InsertedTextTest : public BaseAddressTest, public ::testing::WithParamInterface<InsertPath> {
 protected:
  // The user empties the box, which leaves the jumpers at 300, and puts the text in.
  void InsertIntoEmptiedBox(const QString& text) {
    // Brings the jumpers back to 300 after the previous row, which emptying the field would not
    // do.
    form->BaseEdit->SetText("300");
    Edit()->setFocus();
    Edit()->selectAll();
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    ASSERT_EQ(form->BaseEdit->Text(), "");
    GetParam().insert(Edit(), text);
  }
};

TEST_P(InsertedTextTest, PassesTheKeyFilterAndTheBoxAgreesWithTheJumpers) {
  // Several rules meet in one row: "0x10" loses the x and then the leading zero, and "NOT-HEX zz"
  // keeps just its E. The refused nine digits show 300 instead of an empty box, because the text
  // falls back to the address the jumpers still hold.
  struct {
    QString inserted;
    const char* text;
    const char* jumpers;
  } cases[] = {
      {"FFFFFFFF", "0", "CCCCCC"},                     // eight digits read as a negative number
      {"123456789", "300", "CCCCOO"},                  // nine significant digits: refused, nothing changes
      {"000000300", "300", "CCCCOO"},                  // leading zeros do not count
      {QString(40000, '0') + "300", "300", "CCCCOO"},  // nor do very many of them
      {"1f0", "1F0", "OOOOOC"},                        // as typed: lower case goes up
      {" 20", "20", "COCCCC"},                         // as typed: what the filter discards goes
      {"-10", "10", "OCCCCC"},
      {"0x10", "10", "OCCCCC"},
      {"NOT-HEX zz", "E", "CCCCCC"},
      {"zz9", "9", "CCCCCC"},
      {"2A0\n", "2A0", "COCOCO"},  // copied from a terminal: one line is kept
      {"2A0\r\n300", "2A0", "COCOCO"},
      {"\n300", "", "CCCCOO"},  // the first line is empty
      {"", "", "CCCCOO"},
  };
  for (const auto& c : cases) {
    InsertIntoEmptiedBox(c.inserted);
    EXPECT_EQ(form->BaseEdit->Text(), c.text) << c.inserted.left(20).toStdString();
    EXPECT_EQ(Edit()->text().toStdString(), c.text) << "the box shows what the form holds";
    EXPECT_EQ(Jumpers(), c.jumpers) << c.inserted.left(20).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, InsertedTextTest, ::testing::ValuesIn(InsertPaths()),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The cursor stands behind 2A, and the e is the only letter of the pasted word that is a
// hexadecimal digit.
TEST_F(BaseAddressTest, TextPastedIntoTheMiddleIsFilteredThere) {
  form->BaseEdit->SetText("2A0");
  Edit()->setFocus();
  Edit()->setCursorPosition(2);
  QApplication::clipboard()->setText("hello");
  // Shift+Insert does the pasting because Ctrl+V does not paste in this field, as the next test
  // shows.
  QTest::keyClick(Edit(), Qt::Key_Insert, Qt::ShiftModifier);
  // 2AE0 is beyond the highest address.
  EXPECT_EQ(form->BaseEdit->Text(), "3F0");
  EXPECT_EQ(Jumpers(), "OOOOOO");
}

// Shortcuts type control characters, as Ctrl+Backspace types DEL, and the key filter discards
// them: what the line edit would do for them (paste, delete a word or the line) does not happen.
// Backspace and Delete still delete a character.
TEST_F(BaseAddressTest, ShortcutsTypeControlCharactersThatAreDiscarded) {
  struct {
    const char* name;
    int caret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
  } cases[] = {{"Ctrl+V", 3, Qt::Key_V, Qt::ControlModifier, "2A0"},
               {"Ctrl+Backspace", 3, Qt::Key_Backspace, Qt::ControlModifier, "2A0"},
               {"Ctrl+Delete", 0, Qt::Key_Delete, Qt::ControlModifier, "2A0"},
               {"Ctrl+U", 3, Qt::Key_U, Qt::ControlModifier, "2A0"},
               {"Ctrl+K", 0, Qt::Key_K, Qt::ControlModifier, "2A0"},
               {"Backspace", 3, Qt::Key_Backspace, Qt::NoModifier, "2A"},
               {"Delete", 0, Qt::Key_Delete, Qt::NoModifier, "A0"}};
  QApplication::clipboard()->setText("123");
  for (const auto& c : cases) {
    form->BaseEdit->SetText("2A0");
    Edit()->setFocus();
    Edit()->setCursorPosition(c.caret);
    QTest::keyClick(Edit(), c.key, c.modifiers);
    EXPECT_EQ(form->BaseEdit->Text(), c.text) << c.name;
  }
}

TEST_F(BaseAddressTest, ClickingAJumperRewritesTheAddress) {
  // A click flips one bit and clears the low digit: 30F with bit 4 flipped is 31F, which is
  // written as 310. From 0, opening A9 gives 200.
  struct {
    const char* before;
    int bit;
    const char* after;
  } cases[] = {{"300", 8, "200"}, {"30F", 4, "310"}, {"0", 9, "200"}, {"3F0", 4, "3E0"}};
  for (const auto& c : cases) {
    // Writing the text also sets the jumpers, so the click starts from a column that matches it.
    form->BaseEdit->SetText(c.before);
    MouseHarness::ClickOn(AddressJumpers[c.bit - 4]);
    EXPECT_EQ(form->BaseEdit->Text(), c.after) << c.before << " A" << c.bit;
    EXPECT_EQ(form->BaseEdit->SelStart(), 0);
    // The new address is selected as a whole, so the next key typed replaces it.
    EXPECT_EQ(form->BaseEdit->SelLength(), static_cast<int>(std::string(c.after).size()));
  }
}

}  // namespace
