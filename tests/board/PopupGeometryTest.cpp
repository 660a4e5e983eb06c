// How the board form's popup windows are sized, filled and placed, over a window manager that
// frames them: a tool window's frame is 4 wider and 20 taller than its client area.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <ostream>
#include <vector>

#include "BoardPopupFixture.h"
#include "support/FakeWindowManager.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"
#include "toolkit/StatusBar.h"
#include "support/TestName.h"

namespace {

class PopupGeometryTest : public BoardPopupFixture {
 protected:
  TPopupForm* Open(TBoardHighlight* circle) {
    MouseHarness::MoveOnto(circle);
    MouseHarness::Click();
    return circle->Popup();
  }
  TFrameExtents ToolFrame() const { return wm->frames[TWindowKind::Tool]; }
};

struct PopupCase {
  TBoardHighlight* TMainForm::*circle;
  TRadioPanel* TMainForm::*panel;
  int clientWidth, clientHeight;
  TPoint place;  // the picture moved by (24, 63) when it centred itself
  int nextLeft;
};

// The window is at least 194 x 122 frame included; a smaller panel leaves the extra space to its
// right and between it and the memo. The base-address panel is 177 wide.
const std::vector<PopupCase> kPopups = {
    {&TMainForm::BaseHighlight, &TMainForm::BasePanel, 190, 262, {88, 167}, 66},
    {&TMainForm::IRQHighlight, &TMainForm::IRQPanel, 257, 244, {399, 73}, 99},
    {&TMainForm::PPI2Highlight, &TMainForm::PPIPanel2, 194, 118, {680, 87}, 68},
    {&TMainForm::BoardHighlight2, &TMainForm::PPIPanel1, 194, 118, {776, 543}, 68},
    {&TMainForm::ADHighlight, &TMainForm::AD254CTRPanel, 194, 118, {744, 311}, 68},
    {&TMainForm::InterruptControlHighlight, &TMainForm::InterruptControlPanel, 249, 230, {80, 487}, 95},
    {&TMainForm::BufferHighlight, &TMainForm::BufferControl, 281, 209, {560, 447}, 111},
};

// A window manager that lets a resize request pass the window's smallest size: the popup takes
// its first size back.
TEST_F(PopupGeometryTest, APopupShrunkBelowItsFirstSizeTakesItBack) {
  wm->honoursMinimumSize = false;
  TPopupForm* popup = Open(form->IRQHighlight);
  ASSERT_NE(popup, nullptr);
  const TRect opened = popup->BoundsRect();
  wm->ResizeByUser(popup, opened.Width() / 2, opened.Height() / 2);
  Settle();
  EXPECT_EQ(popup->BoundsRect(), opened);
  EXPECT_EQ(wm->WindowOf(popup).Outer(), opened);
}

TEST_F(PopupGeometryTest, EachCircleOpensItsPanelWithMemoButtonsAndStatusBar) {
  for (const PopupCase& c : kPopups) {
    TBoardHighlight* circle = form->*c.circle;
    TRadioPanel* panel = form->*c.panel;
    SCOPED_TRACE(circle->Name());
    const int panelWidth = panel->Width(), panelHeight = panel->Height();
    TPopupForm* popup = Open(circle);
    ASSERT_NE(popup, nullptr);
    const int cw = c.clientWidth, ch = c.clientHeight, buttonTop = ch - 44;
    const TRect outer = Bounds(c.place.X, c.place.Y, cw + ToolFrame().Width(), ch + ToolFrame().Height());

    EXPECT_EQ(popup->Caption(), circle->PlainTitle());
    EXPECT_EQ(popup->Tag(), circle->HighlightType());
    EXPECT_EQ(popup->BoundsRect(), outer);
    EXPECT_EQ(wm->WindowOf(popup).Outer(), outer);
    EXPECT_EQ(popup->ClientWidth(), cw);
    EXPECT_EQ(popup->ClientHeight(), ch);
    EXPECT_EQ(popup->Constraints().MinWidth, outer.Width());
    EXPECT_EQ(popup->Constraints().MinHeight, outer.Height());
    EXPECT_EQ(wm->WindowOf(popup).minWidth, cw) << "the window may not be made smaller";
    EXPECT_EQ(wm->WindowOf(popup).minHeight, ch);

    EXPECT_EQ(panel->Parent(), popup);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, panelWidth, panelHeight));
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(panel->Docked());
    EXPECT_EQ(panel->Anchors(), panel->FinalAnchors());
    EXPECT_EQ(popup->ActiveControl(), panel);

    EXPECT_EQ(popup->PopupStatus->BoundsRect(), Bounds(0, ch - 19, cw, 19));
    EXPECT_EQ(Part<TButton>(popup, "PreviousButton")->BoundsRect(), Bounds(6, buttonTop, 58, 25));
    EXPECT_EQ(Part<TButton>(popup, "NextButton")->BoundsRect(), Bounds(c.nextLeft, buttonTop, 58, 25));
    EXPECT_EQ(Part<TButton>(popup, "DoneButton")->BoundsRect(), Bounds(cw - 64, buttonTop, 58, 25));
    auto* memo = Part<TMemo>(popup, "StatusMemo");
    EXPECT_EQ(memo->BoundsRect(), Bounds(6, buttonTop - 6 - 58, cw - 12, 58));
    EXPECT_EQ(memo->Lines().Items(), panel->Lines().Items());
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->ScrollBars(), ssVertical);

    Part<TButton>(popup, "DoneButton")->Click();
  }
}

struct PlacementCase {
  const char* what;
  TRect panelBounds;  // on the main window, before the first hover
  TPoint place;
};

// GoogleTest finds this by argument type and prints the case's words instead of its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

class PlacementTest : public PopupGeometryTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, WindowsStayOnTheScreen) {
  const PlacementCase& c = GetParam();
  // The bounds must be set before the first hover, because the popup is placed from them and the
  // panel then moves into it. The place is the panel's corner plus (24, 77), held to the screen. A
  // left of 807 gives 831, beyond 1024 - 194 = 830, and becomes 830, while 806 fits exactly. For
  // the panel 1100 wide the right edge wins, so the left is -76.
  form->BasePanel->SetBounds(c.panelBounds.Left, c.panelBounds.Top, c.panelBounds.Width(), c.panelBounds.Height());
  TPopupForm* popup = Open(form->BaseHighlight);
  EXPECT_EQ(popup->Left(), c.place.X);
  EXPECT_EQ(popup->Top(), c.place.Y);
}

// The work area is 1024 x 740, above a panel; the base-address window is 194 x 282 with its frame
// unless its panel is wider. The picture moved by (24, 63).
INSTANTIATE_TEST_SUITE_P(
    Panels, PlacementTest,
    testing::Values(PlacementCase{"left of the screen", Bounds(-100, 104, 177, 153), {0, 167}},
                    PlacementCase{"one pixel left of the screen", Bounds(-25, 104, 177, 153), {0, 167}},
                    PlacementCase{"across the right edge", Bounds(900, 104, 177, 153), {1024 - 194, 167}},
                    PlacementCase{"one pixel over the right edge", Bounds(807, 104, 177, 153), {1024 - 194, 167}},
                    PlacementCase{"touching the right edge", Bounds(806, 104, 177, 153), {1024 - 194, 167}},
                    PlacementCase{"wider than the screen", Bounds(64, 104, 1100, 153), {1024 - 1104, 167}},
                    PlacementCase{"above the screen", Bounds(64, -200, 177, 153), {88, 0}},
                    PlacementCase{"across the panel at the bottom", Bounds(64, 600, 177, 153), {88, 740 - 282}},
                    PlacementCase{"one pixel over the panel", Bounds(64, 396, 177, 153), {88, 740 - 282}},
                    PlacementCase{"touching the panel", Bounds(64, 395, 177, 153), {88, 740 - 282}},
                    PlacementCase{"one pixel above the screen", Bounds(64, -64, 177, 153), {88, 0}}),
    [](const auto& instance) { return TestName(instance.param.what); });

// 195 / 2 is 97.5. Cut to 97, it gives 97 - 29 = 68, the same as for a width of 194, while
// rounding up would give 69.
TEST_F(PopupGeometryTest, TheNextButtonCentreTruncatesTheHalf) {
  form->BasePanel->SetWidth(195);
  EXPECT_EQ(Part<TButton>(Open(form->BaseHighlight), "NextButton")->Left(), 68);
}

TEST_F(PopupGeometryTest, AWiderAndTallerWindowGrowsTheMemoAndMovesTheButtons) {
  TPopupForm* popup = Open(form->BaseHighlight);
  wm->ResizeByUser(popup, popup->Width() + 100, popup->Height() + 100);
  Settle();
  EXPECT_EQ(popup->ClientWidth(), 290);
  EXPECT_EQ(form->BasePanel->BoundsRect(), Bounds(0, 0, 177, 153));
  EXPECT_EQ(Part<TMemo>(popup, "StatusMemo")->BoundsRect(), Bounds(6, 154, 278, 158));
  EXPECT_EQ(Part<TButton>(popup, "PreviousButton")->BoundsRect(), Bounds(6, 318, 58, 25));
  // The centre stays at half the width: 95 / 190 of 290 is 145.
  EXPECT_EQ(Part<TButton>(popup, "NextButton")->BoundsRect(), Bounds(116, 318, 58, 25));
  EXPECT_EQ(Part<TButton>(popup, "DoneButton")->BoundsRect(), Bounds(226, 318, 58, 25));
  EXPECT_EQ(popup->PopupStatus->BoundsRect(), Bounds(0, 343, 290, 19));
}

// The window is told its first size as its smallest, and so refuses a smaller one. Where a window
// manager lets one through all the same, the window takes its size back: WindowRulesTest's
// MinimumSizeTest.
TEST_F(PopupGeometryTest, TheWindowIsToldItsFirstSizeAsItsSmallest) {
  TPopupForm* popup = Open(form->PPI2Highlight);
  wm->ResizeByUser(popup, 100, 80);
  Settle();
  EXPECT_EQ(popup->Width(), 198);
  EXPECT_EQ(popup->Height(), 138);
}

}  // namespace
