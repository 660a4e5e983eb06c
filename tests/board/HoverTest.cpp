#include <gtest/gtest.h>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"

using HoverTest = BoardFormFixture;

TEST_F(HoverTest, EnteringACircleOpensItsPopupAndLeavingClosesIt) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  ASSERT_NE(form->BaseHighlight->Popup(), nullptr);
  EXPECT_TRUE(form->BaseHighlight->Popup()->Visible());
  EXPECT_TRUE(form->BaseHighlight->Hovered());
  MouseHarness::MoveTo({1000, 20});
  EXPECT_FALSE(form->BaseHighlight->Popup()->Visible());
  EXPECT_FALSE(form->BaseHighlight->Hovered());
}
