// "&Exit" ends the program while the popup, help and support windows are open.
#include <gtest/gtest.h>

#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"

using ExitTest = BoardFormFixture;

TEST_F(ExitTest, ExitEndsTheProgramWithOtherWindowsOpen) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  MouseHarness::Click();  // pins the popup
  TPopupForm* popup = form->BaseHighlight->Popup();
  ASSERT_NE(popup, nullptr);
  form->Howtousethisprogram1->Click();
  ASSERT_NE(form->SetSup->FHelpForm, nullptr);
  ASSERT_TRUE(form->SetSup->FHelpForm->Visible()) << (boxes.empty() ? "" : boxes[0].text);
  form->TechnicalSupport1->Click();
  ASSERT_TRUE(form->SetSup->FTechForm->Visible());
  ASSERT_TRUE(popup->Visible());

  form->Exit2->Click();
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(application->Terminated());
  Settle();
  application.reset();  // destroys the form with the popup, help and support windows
  form = nullptr;
  EXPECT_EQ(Application, nullptr);
}
