// Popups of highlights that the board form does not have: linked groups, look-alike captions,
// circles without a panel or without a popup.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "HighlightScene.h"
#include "SetupCtrls/PopupForm.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"
#include "toolkit/Screen.h"
#include "toolkit/StatusBar.h"

namespace {

// Adds two ways to find popups: across the screen's whole form list, to prove that no extra window
// exists, and through the members of a group.
class HighlightPopupTest : public HighlightScene {
 protected:
  static std::vector<TPopupForm*> PopupWindows() {
    std::vector<TPopupForm*> popups;
    // The screen lists the main form too, so the cast picks out the popups.
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* popup = dynamic_cast<TPopupForm*>(Screen->Forms(i))) popups.push_back(popup);
    return popups;
  }
  // The one popup window of a linked group, whichever member owns it.
  static TPopupForm* GroupPopup(std::initializer_list<TBoardHighlight*> group) {
    for (TBoardHighlight* member : group)
      if (member->Popup()) return member->Popup();
    // Null means that no member has made a window yet.
    return nullptr;
  }
};

// Run with either member of a linked pair hovered first.
class LinkedGroupTest : public HighlightPopupTest, public testing::WithParamInterface<int> {};

TEST_P(LinkedGroupTest, SharesOneWindowWhicheverMemberIsHovered) {
  const int firstHovered = GetParam();
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  // The same title, type and panel are what link the two circles into one group.
  TBoardHighlight* members[] = {AddHighlight("&Group", htSettings, panel), AddHighlight("&Group", htSettings, panel)};
  TBoardHighlight* first = members[firstHovered];
  TBoardHighlight* second = members[1 - firstHovered];

  // The first hover creates the window, and either member may end up owning it, so it is looked up
  // through both.
  MouseHarness::MoveOnto(first);
  TPopupForm* popup = GroupPopup({first, second});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(first->Hovered() && second->Hovered());
  EXPECT_TRUE(first->Emphasized() && second->Emphasized()) << "the active window lights the whole group";

  MouseHarness::MoveTo(kOutside);
  EXPECT_FALSE(popup->Visible());
  EXPECT_FALSE(first->Hovered() || second->Hovered());

  // Coming back through the other member has to show the existing window again, not create
  // another.
  MouseHarness::MoveOnto(second);
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(first->Hovered() && second->Hovered());
  // Moving from the circle into the window must not close it, although the mouse has left the
  // circle.
  MouseHarness::MoveOnto(popup->PopupStatus);
  EXPECT_TRUE(popup->Visible());
  EXPECT_TRUE(popup->CloseOnLeave());
  EXPECT_EQ(EntryCaptions("&Settings"), std::vector<std::string>{"&Group"});
  EXPECT_TRUE(TopMenu("&Settings")->Items(0)->Checked());
  // One window in the whole list also rules out a hidden second one.
  EXPECT_EQ(PopupWindows(), std::vector<TPopupForm*>{popup});
}

INSTANTIATE_TEST_SUITE_P(FirstHovered, LinkedGroupTest, testing::Values(0, 1),
                         [](const auto& instance) { return instance.param == 0 ? "First" : "Second"; });

TEST_F(HighlightPopupTest, ALookAlikeCaptionShowsNoSecondWindow) {
  TBoardHighlight* first = AddHighlight("&Jumper", htSettings, AddPanel(Bounds(100, 350, 200, 60)));
  // Both titles read "Jumper" once the "&" is dropped, but the panels differ, so the circles are
  // not linked.
  TBoardHighlight* second = AddHighlight("J&umper", htSettings, AddPanel(Bounds(300, 350, 200, 60)));
  MouseHarness::MoveOnto(first);
  MouseHarness::MoveTo(kOutside);
  ASSERT_NE(first->Popup(), nullptr);

  // The circle still reacts to the mouse. Only its window is withheld, because one with that
  // caption exists, even though it is hidden.
  MouseHarness::MoveOnto(second);
  EXPECT_TRUE(second->Hovered());
  EXPECT_EQ(second->Popup(), nullptr);
  EXPECT_FALSE(first->Popup()->Visible());
  EXPECT_EQ(PopupWindows().size(), 1u);
}

TEST_F(HighlightPopupTest, AnyWindowWithTheCaptionAndTypeBlocksTheFirstPopup) {
  auto* other = new TForm(form);
  other->SetCaption("Taken");
  // The tag holds the highlight type, and caption and tag together identify a window. The settings
  // circle of the same title is therefore not blocked.
  other->SetTag(htOptions);
  TBoardHighlight* sameType = AddHighlight("&Taken", htOptions);
  TBoardHighlight* otherType = AddHighlight("&Taken", htSettings);
  MouseHarness::MoveOnto(sameType);
  EXPECT_EQ(sameType->Popup(), nullptr);
  MouseHarness::MoveOnto(otherType);
  EXPECT_NE(otherType->Popup(), nullptr);
}

TEST_F(HighlightPopupTest, ThePanelHearsWhenItsWindowGainsOrLosesTheFocus) {
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  std::vector<std::pair<std::string, TObject*>> heard;
  panel->OnActivate = [&](TObject* sender) { heard.emplace_back("activate", sender); };
  panel->OnDeactivate = [&](TObject* sender) { heard.emplace_back("deactivate", sender); };
  TBoardHighlight* highlight = AddHighlight("&Heard", htSettings, panel);
  MouseHarness::MoveOnto(highlight);
  TObject* popup = highlight->Popup();
  // Taking the focus back to the main form is what deactivates the popup. In both events the
  // sender is the popup, not the panel.
  form->SetFocusWindow();
  Settle();
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, TObject*>>{{"activate", popup}, {"deactivate", popup}}));
}

TEST_F(HighlightPopupTest, OnlyNotificationsWithWParamOneStayUnforwarded) {
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  TBoardHighlight* owner = AddHighlight("&Group", htSettings, panel);
  TBoardHighlight* member = AddHighlight("&Group", htSettings, panel);
  for (WPARAM wParam : {WPARAM{0}, WPARAM{1}, WPARAM{2}}) {
    SCOPED_TRACE(testing::Message() << "WParam " << wParam);
    const bool forwarded = wParam != 1;
    // With 0 or 2 the member is told about the hover as well; with 1 the notification stays with
    // the owner.
    owner->Perform(CM_MOUSEENTER, wParam, 0);
    ASSERT_NE(owner->Popup(), nullptr);
    EXPECT_EQ(member->Hovered(), forwarded) << "enter";

    // Hovers the member without passing that on, so that the leave on the next line is the one
    // message whose forwarding is tested.
    member->Perform(CM_MOUSEENTER, 1, 0);
    member->Perform(CM_MOUSELEAVE, wParam, 0);
    // The window belongs to the other circle, so it closes only if the leave reaches it.
    EXPECT_EQ(owner->Popup()->Visible(), !forwarded) << "leave";
    // The round with 1 leaves the window open; closing it gives the next round the same start.
    owner->Popup()->Close();
  }
}

TEST_F(HighlightPopupTest, WithoutAPanelASmallWindowOpensBelowThePicture) {
  TBoardHighlight* highlight = AddHighlight("&Alone");
  MouseHarness::MoveOnto(highlight);
  TPopupForm* popup = highlight->Popup();
  ASSERT_NE(popup, nullptr);
  // The picture's left edge is 40 and its bottom 330, so the window opens at 40, 368.
  EXPECT_EQ(popup->BoundsRect(), Bounds(kBoardBounds.Left, kBoardBounds.Bottom + 38, 194, 141));
  EXPECT_EQ(popup->Caption(), "Alone");
  auto* memo = static_cast<TMemo*>(popup->FindComponent("StatusMemo"));
  auto* done = static_cast<TButton*>(popup->FindComponent("DoneButton"));
  EXPECT_EQ(memo->Height(), 58);
  EXPECT_EQ(memo->Lines().Count(), 0);
  EXPECT_EQ(popup->ActiveControl(), done);
  EXPECT_TRUE(done->Focused());
}

TEST_F(HighlightPopupTest, APanelTakesItsFinalAnchorsOnceDocked) {
  // Anchors to all four sides make a panel stretch with its window, which the resize below relies
  // on.
  constexpr TAnchors kAllSides = akLeft | akTop | akRight | akBottom;
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  panel->SetFinalAnchors(kAllSides);
  EXPECT_EQ(panel->Anchors(), akLeft | akTop) << "stored only, before docking";

  TBoardHighlight* highlight = AddHighlight("&Stretchy", htSettings, panel);
  MouseHarness::MoveOnto(highlight);
  ASSERT_TRUE(panel->Docked());
  EXPECT_EQ(panel->Anchors(), kAllSides);
  highlight->Popup()->Handle()->resize(250, 200);
  Settle();
  // The height follows the window's growth: 200 - 169 = 31 more than the original 60 gives 91. The
  // width fills all 250.
  EXPECT_EQ(panel->BoundsRect(), Bounds(0, 0, 250, 60 + 200 - 169));

  panel->SetFinalAnchors(akLeft | akTop);
  EXPECT_EQ(panel->Anchors(), akLeft | akTop) << "applied at once, after docking";
}

TEST_F(HighlightPopupTest, ACircleWithoutPopupShowsItsHoverOnlyWhileTheMouseIsOnIt) {
  TBoardHighlight* highlight = AddHighlight("&Quiet");
  highlight->SetCreatePopup(false);
  // The second visit shows that leaving has reset the circle completely, with no popup there to
  // end the hover.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(testing::Message() << "visit " << visit);
    MouseHarness::MoveOnto(highlight);
    EXPECT_TRUE(highlight->Hovered());
    EXPECT_EQ(highlight->Popup(), nullptr);
    MouseHarness::MoveTo(kOutside);
    EXPECT_FALSE(highlight->Hovered());
  }
  EXPECT_TRUE(PopupWindows().empty());
}

}  // namespace
