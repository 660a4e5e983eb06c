#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"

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
  for (int bit = 4; bit <= 9; ++bit) {
    TTwoJumper* jumper = AddressJumpers[bit - 4];
    EXPECT_EQ(jumper->Tag(), bit);
    EXPECT_EQ(jumper->Parent(), form->BasePanel);
    EXPECT_EQ(jumper->Left(), 100);
    EXPECT_EQ(jumper->Top(), 17 * (bit - 5) + 24);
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
  const char* before;
  const char* typed;
  const char* text;
  const char* jumpers;
};

class TypingTest : public BaseAddressTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TextAndJumpersAgree) {
  const TypingCase& c = GetParam();
  form->BaseEdit->SetText(c.before);
  Edit()->end(false);
  MouseHarness::TypeInto(form->BaseEdit, c.typed);
  EXPECT_EQ(form->BaseEdit->Text(), c.text);
  EXPECT_EQ(Jumpers(), c.jumpers);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypingTest,
    ::testing::Values(TypingCase{"3F0", "0", "3F0", "OOOOOO"},   // 0x3F00 clamps back
                      TypingCase{"", "3", "3", "CCCCCC"},        // bits 4-9 all zero
                      TypingCase{"", "a", "A", "CCCCCC"},        // lower case goes up
                      TypingCase{"", "G $", "", "CCCCOO"},       // discarded: nothing changes
                      TypingCase{"", "03", "3", "CCCCCC"},       // leading zero dropped
                      TypingCase{"", "2ab", "2AB", "COCOCO"},    // 0x2AB: bits 5, 7, 9
                      TypingCase{"", "1000", "3F0", "OOOOOO"}));

TEST_F(BaseAddressTest, PastedTextIsParsedClampedOrIgnored) {
  struct {
    const char* pasted;
    const char* text;
    const char* jumpers;
  } cases[] = {
      {"FFFFFFFF", "0", "CCCCCC"},        // eight digits read as a negative number
      {"123456789", "123456789", "CCCCCC"},  // nine significant digits: invalid, jumpers stay
      {"000000300", "300", "CCCCOO"},     // leading zeros do not count
      {"1F0", "1F0", "OOOOOC"},
      {" 20", " 20", "OOOOOC"},           // blanks make it invalid
      {"", "", "OOOOOC"},                 // emptying changes no jumper
      {"-10", "-10", "OOOOOC"},
      {"0x10", "0x10", "OOOOOC"},
  };
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(c.pasted);
    Edit()->setFocus();
    Edit()->selectAll();
    Edit()->paste();  // the context menu's way of pasting
    EXPECT_EQ(form->BaseEdit->Text(), c.text) << c.pasted;
    EXPECT_EQ(Jumpers(), c.jumpers) << c.pasted;
  }
}

TEST_F(BaseAddressTest, ClipboardShortcutsTypeControlCharactersThatAreDiscarded) {
  QApplication::clipboard()->setText("123");
  Edit()->setFocus();
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->BaseEdit->Text(), "300");
}

TEST_F(BaseAddressTest, ClickingAJumperRewritesTheAddress) {
  struct {
    const char* before;
    int bit;
    const char* after;
  } cases[] = {{"300", 8, "200"}, {"30F", 4, "310"}, {"0", 9, "200"}, {"3F0", 4, "3E0"}};
  for (const auto& c : cases) {
    form->BaseEdit->SetText(c.before);
    MouseHarness::ClickOn(AddressJumpers[c.bit - 4]);
    EXPECT_EQ(form->BaseEdit->Text(), c.after) << c.before << " A" << c.bit;
    EXPECT_EQ(form->BaseEdit->SelStart(), 0);
    EXPECT_EQ(form->BaseEdit->SelLength(), static_cast<int>(std::string(c.after).size()));
  }
}

}  // namespace
