// The help window's Start button leads to the first circle's popup.
#include <gtest/gtest.h>

#include "BoardPopupFixture.h"
#include "SetupCtrls/SupportForms.h"

namespace {

class StartButtonTest : public BoardPopupFixture {
 protected:
  // GoogleTest runs SetUp after the constructor, so the flag is already false when the fixture
  // decides whether to close the help window.
  StartButtonTest() { dismissHelp = false; }
};

TEST_F(StartButtonTest, StartHidesTheHelpAndOpensTheBaseAddressPopupPinned) {
  // The help window is still pending here; Tick sends the supporter's timer message at once, so
  // the test does not wait for the real timer.
  Tick();
  THelpForm* help = form->SetSup->FHelpForm;
  ASSERT_TRUE(help->Visible());

  help->StartButton->Click();
  Settle();
  EXPECT_FALSE(help->Visible());
  TPopupForm* popup = form->BaseHighlight->Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Visible());
  EXPECT_EQ(popup->Caption(), "Base Address");
  EXPECT_TRUE(form->BaseHighlight->Pinned());
  EXPECT_FALSE(popup->CloseOnLeave());
  EXPECT_TRUE(Entry("BaseAddress1")->Checked());
  EXPECT_TRUE(popup->Active());
  EXPECT_EQ(popup->ActiveControl(), form->BasePanel);
  EXPECT_NE(AddressJumpers[0], nullptr) << "entering the panel built its address jumpers";
}

}  // namespace
