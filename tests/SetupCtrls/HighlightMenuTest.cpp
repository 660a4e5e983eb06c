// The menus that highlights add to the menu bar of their board picture, on small test windows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "HighlightScene.h"
#include "SetupCtrls/PopupForm.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"
#include "support/TestName.h"

namespace {

using Captions = std::vector<std::string>;

// One order of painting and the menu bar it must lead to. Without help, the menus have no "&Help"
// to be placed in front of.
struct MenuOrderCase {
  const char* what;
  bool withHelp;
  std::vector<THighlightType> paintOrder;
  Captions bar;
};

// Lets the test framework print the case by its description instead of its raw bytes.
void PrintTo(const MenuOrderCase& c, std::ostream* out) { *out << c.what; }

class MenuOrderTest : public HighlightScene, public testing::WithParamInterface<MenuOrderCase> {};

TEST_P(MenuOrderTest, NewMenusTakeTheirPlaceInTheBar) {
  const MenuOrderCase& c = GetParam();
  if (!c.withHelp) menu->Items()->Remove(TopMenu("&Help"));
  // AddHighlight returns once the circle is painted and its menu exists, so the order of these
  // calls is the order in which the menus are created. The type's number keeps the titles apart.
  for (THighlightType type : c.paintOrder) AddHighlight("&Spot " + std::to_string(type), type);
  EXPECT_EQ(MenuBarCaptions(), c.bar);
}

// The bar ends up as settings, calibration, options, whatever was painted first. For example,
// options then settings gives "&Settings" before "&Options".
INSTANTIATE_TEST_SUITE_P(
    Kinds, MenuOrderTest,
    testing::Values(
        MenuOrderCase{"calibration after the others",
                      true,
                      {htSettings, htOptions, htCalibration},
                      {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        MenuOrderCase{"settings last",
                      true,
                      {htOptions, htCalibration, htSettings},
                      {"&File", "&Settings", "&Calibration", "&Options", "&Help"}},
        MenuOrderCase{"options first", true, {htOptions, htSettings}, {"&File", "&Settings", "&Options", "&Help"}},
        MenuOrderCase{"no help: options appended", false, {htOptions}, {"&File", "&Options"}},
        MenuOrderCase{"no help: calibration appended",
                      false,
                      {htSettings, htCalibration},
                      {"&File", "&Settings", "&Calibration"}},
        MenuOrderCase{
            "no help: settings before options", false, {htOptions, htSettings}, {"&File", "&Settings", "&Options"}}),
    [](const auto& instance) { return TestName(instance.param.what); });

using HighlightMenuTest = HighlightScene;

TEST_F(HighlightMenuTest, EntriesTakeTheFirstFreeNameOfTheirStem) {
  // Differently cased on purpose: names are compared without regard to case, so "SETTINGS1" blocks
  // "Settings1" and "jumper1" blocks "Jumper1".
  for (const char* taken : {"SETTINGS1", "jumper1"}) {
    auto* existing = new TComponent(form);
    existing->SetName(taken);
  }
  TBoardHighlight* first = AddHighlight("&Jumper");
  // The "&" and "!" do not count for the name, so both titles share the stem "Jumper". With 1
  // taken, the entries become "Jumper2" and "Jumper3".
  TBoardHighlight* second = AddHighlight("Jumper!");
  AddHighlight("", htCalibration);

  EXPECT_EQ(TopMenu("&Settings")->Name(), "Settings2");
  EXPECT_EQ(TopMenu("&Settings")->Items(0)->Name(), "Jumper2");
  EXPECT_EQ(TopMenu("&Settings")->Items(1)->Name(), "Jumper3");
  EXPECT_EQ(EntryCaptions("&Settings"), (Captions{first->Title(), second->Title()}));
  ASSERT_NE(TopMenu("&Calibration"), nullptr) << "an empty title still makes its menu";
  EXPECT_EQ(TopMenu("&Calibration")->Count(), 0);
}

TEST_F(HighlightMenuTest, TheGroupEntryWorksWhicheverMemberOwnsTheWindow) {
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  TBoardHighlight* entryOwner = AddHighlight("&Group", htSettings, panel);
  TBoardHighlight* windowOwner = AddHighlight("&Group", htSettings, panel);
  // Hovering the second member makes it the owner of the window, while the shared menu entry came
  // from the first one. The two asserts below make sure of that split.
  MouseHarness::MoveOnto(windowOwner);
  MouseHarness::MoveTo(kOutside);
  ASSERT_NE(windowOwner->Popup(), nullptr);
  ASSERT_EQ(entryOwner->Popup(), nullptr);
  TMenuItem* entry = TopMenu("&Settings")->Items(0);

  entry->Click();
  EXPECT_TRUE(windowOwner->Popup()->Visible());
  EXPECT_TRUE(windowOwner->Pinned());
  EXPECT_TRUE(entry->Checked());

  // A second click closes the window again and must also clear the hover of both members, not just
  // of the one that owns the window.
  entry->Click();
  EXPECT_FALSE(windowOwner->Popup()->Visible());
  EXPECT_FALSE(entry->Checked());
  EXPECT_FALSE(entryOwner->Hovered() || windowOwner->Hovered());
}

TEST_F(HighlightMenuTest, StepsInAOneEntryMenuReopenTheSameWindow) {
  TBoardHighlight* only = AddHighlight("&Only", htOptions, AddPanel(Bounds(100, 350, 200, 60)));
  TopMenu("&Options")->Items(0)->Click();
  TPopupForm* popup = only->Popup();
  // With a single entry, the previous and the next one are both that entry itself. The step must
  // therefore end with the same window open, pinned and checked, not with a closed or a second
  // one.
  for (const char* button : {"PreviousButton", "NextButton"}) {
    SCOPED_TRACE(button);
    MouseHarness::ClickOn(static_cast<TButton*>(popup->FindComponent(button)));
    EXPECT_EQ(only->Popup(), popup);
    EXPECT_TRUE(popup->Visible());
    EXPECT_TRUE(only->Pinned());
    EXPECT_TRUE(TopMenu("&Options")->Items(0)->Checked());
  }
}

}  // namespace
