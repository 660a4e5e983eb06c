/*
 * Checks a three-pin jumper control from the outside: what it paints, how it answers clicks and
 * property writes, and what it tells a screen reader. The drawing tests put a jumper on a scene,
 * set its properties, paint the scene to an image and compare single pixels in the jumper's own
 * coordinates. The other tests read the state back, and the one that watches repaints has to
 * handle pending events with Settle() before it resets or reads its counter.
 */
#include "SetupCtrls/ThreeJumper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "JumperScene.h"

using namespace jumper_scene;

namespace {}  // namespace

// The right and bottom edges of the strip's rectangle lie outside it: 42 and 17 put the outline on
// column 41 and row 16. The pins follow the same rule, so a radius of 3 around x 10 covers columns
// 7 to 12, and column 13 is strip again.
TEST(ThreeJumper, DrawsEveryStateToThePixel) {
  // 43 x 18: strip RoundRect(1, 1, 42, 17), pins centred at x 10, 21 and 33 on row 9, radius 3.
  struct Case {
    const char* name;
    TJumperState state;
    TBorderStyle border;
    std::vector<Probe> probes;
  };
  // The two caps are not mirror images: the left one covers columns 0 to 26 and is 27 wide, the
  // right one covers 15 to 42 and is 28 wide. Both reach one pixel beyond the strip and hide its
  // outline and rounded corners. Taking the border away strips the outline from the strip only.
  const std::vector<Case> cases = {
      {"open: gray strip with a black outline, three yellow pins",
       jsOpen,
       bsSingle,
       {{0, 9, kPanel, "left of the strip"},
        {1, 1, kPanel, "rounded-off strip corner"},
        {1, 9, kBlack, "strip outline, left"},
        {41, 9, kBlack, "strip outline, right"},
        {42, 9, kPanel, "right of the strip"},
        {21, 0, kPanel, "above the strip"},
        {21, 1, kBlack, "strip outline, top"},
        {21, 16, kBlack, "strip outline, bottom"},
        {21, 17, kPanel, "below the strip"},
        {15, 9, kGray, "strip between left and middle pins"},
        {27, 9, kGray, "strip between middle and right pins"},
        {6, 9, kGray, "left of the left pin"},
        {7, 9, kYellow, "left pin, leftmost"},
        {10, 9, kYellow, "left pin centre"},
        {12, 9, kYellow, "left pin, rightmost"},
        {13, 9, kGray, "right of the left pin"},
        {10, 6, kYellow, "left pin, top"},
        {10, 5, kGray, "above the left pin"},
        {17, 9, kGray, "left of the middle pin"},
        {18, 9, kYellow, "middle pin, leftmost"},
        {21, 9, kYellow, "middle pin centre"},
        {23, 9, kYellow, "middle pin, rightmost"},
        {24, 9, kGray, "right of the middle pin"},
        {29, 9, kGray, "left of the right pin"},
        {30, 9, kYellow, "right pin, leftmost"},
        {33, 9, kYellow, "right pin centre"},
        {35, 9, kYellow, "right pin, rightmost"},
        {36, 9, kGray, "right of the right pin"}}},
      {"left: maroon cap over the left and middle pins",
       jsLeft,
       bsSingle,
       {{0, 0, kBlack, "cap corner"},
        {0, 17, kBlack, "cap corner"},
        {26, 0, kBlack, "cap corner"},
        {26, 9, kBlack, "cap outline, right"},
        {27, 9, kGray, "strip right of the cap"},
        {27, 0, kPanel, "above the strip, right of the cap"},
        {27, 1, kBlack, "strip outline right of the cap"},
        {1, 1, kMaroon, "cap over the strip's corner"},
        {6, 9, kMaroon, "cap left of the left pin"},
        {15, 9, kMaroon, "cap between the pins"},
        {25, 9, kMaroon, "cap right of the middle pin"},
        {10, 9, kYellow, "left pin over the cap"},
        {21, 9, kYellow, "middle pin over the cap"},
        {33, 9, kYellow, "right pin"},
        {36, 9, kGray, "strip right of the right pin"},
        {41, 9, kBlack, "strip outline, right"}}},
      {"right: maroon cap over the middle and right pins",
       jsRight,
       bsSingle,
       {{14, 0, kPanel, "above the strip, left of the cap"},
        {14, 9, kGray, "strip left of the cap"},
        {15, 9, kBlack, "cap outline, left"},
        {16, 9, kMaroon, "cap left of the middle pin"},
        {29, 9, kMaroon, "cap between the pins"},
        {41, 1, kMaroon, "cap over the strip's corner"},
        {42, 0, kBlack, "cap corner"},
        {42, 17, kBlack, "cap corner"},
        {1, 9, kBlack, "strip outline, left"},
        {10, 9, kYellow, "left pin"},
        {21, 9, kYellow, "middle pin over the cap"},
        {33, 9, kYellow, "right pin over the cap"}}},
      {"left without border: the strip loses its outline, the cap keeps its own",
       jsLeft,
       bsNone,
       {{0, 0, kBlack, "cap corner"},
        {26, 9, kBlack, "cap outline"},
        {1, 9, kMaroon, "cap"},
        {30, 1, kGray, "strip edge, top"},
        {41, 9, kGray, "strip edge, right"},
        {21, 9, kYellow, "middle pin"}}},
      {"open without border",
       jsOpen,
       bsNone,
       {{1, 9, kGray, "strip edge, left"},
        {21, 1, kGray, "strip edge, top"},
        {41, 9, kGray, "strip edge, right"},
        {1, 1, kPanel, "rounded-off strip corner"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* jumper = scene.Add<TThreeJumper>(6, 4);
    jumper->SetJumperState(c.state);
    jumper->SetBorderStyle(c.border);

    ExpectProbes(scene.Paint(), *jumper, c.probes);
  }
}

// A clockwise turn takes the point (x, y) of the 43 x 18 drawing to (17 - y, x). The left pin's
// centre (10, 9) lands on (8, 10), the cap's right outline (26, 9) on (8, 26) and the corner (0,
// 0) on (17, 0).
TEST(ThreeJumper, BoardsInterruptEnableJumperKeepsItsUprightSizeAndCapsTheTopPins) {
  // Set up as the board's form does: upright size, turned clockwise, cap on the left pins.
  Scene scene;
  auto* jumper = scene.Add<TThreeJumper>(20, 10);
  // The bounds are upright before the turn is asked for, so the turn has to leave width and height
  // alone; exchanging them would give 43 x 18 again.
  jumper->SetBounds(20, 10, 18, 43);
  jumper->SetOrientation(otRight);
  jumper->SetJumperState(jsLeft);

  const QImage image = scene.Paint();

  EXPECT_EQ(jumper->Width(), 18);
  EXPECT_EQ(jumper->Height(), 43);
  EXPECT_FALSE(jumper->SwapPending());
  ExpectProbes(image, *jumper,
               {{8, 10, kYellow, "top pin"},
                {8, 21, kYellow, "middle pin"},
                {8, 33, kYellow, "bottom pin"},
                {8, 15, kMaroon, "cap between top and middle pins"},
                {17, 0, kBlack, "cap corner"},
                {8, 26, kBlack, "cap outline, bottom"},
                {8, 27, kGray, "strip below the cap"},
                {8, 38, kGray, "strip below the bottom pin"},
                {8, 42, kPanel, "below the strip"}});

  scene.Paint();
  EXPECT_EQ(jumper->Height(), 43) << "later paints keep the size too";
}

TEST(ThreeJumper, StartsOpenWithOpenAllowedAtTheBoardsSize) {
  Scene scene;
  const auto* jumper = scene.Add<TThreeJumper>(0, 0);
  EXPECT_EQ(jumper->Width(), 43);
  EXPECT_EQ(jumper->Height(), 18);
  EXPECT_EQ(jumper->JumperState(), jsOpen);
  EXPECT_TRUE(jumper->AllowOpen());
}

// With open allowed the cap goes round open, left, right and back to open; otherwise it only
// changes between left and right. The handler stores the state it finds when the report comes, so
// an entry is right only if the cap had moved before OnClick ran.
TEST(ThreeJumper, ClicksMoveTheCapOnAndReportOnceAfterEachMove) {
  struct Case {
    const char* name;
    bool allowOpen;
    TJumperState start;
    std::vector<TJumperState> afterEachClick;
  };
  const std::vector<Case> cases = {
      {"open allowed", true, jsOpen, {jsLeft, jsRight, jsOpen, jsLeft}},
      {"open not allowed", false, jsLeft, {jsRight, jsLeft, jsRight, jsLeft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* jumper = scene.Add<TThreeJumper>(0, 0);
    // Forbidding open moves the cap of the new, open jumper to the left, so the write of jsLeft
    // that follows changes nothing.
    jumper->SetAllowOpen(c.allowOpen);
    jumper->SetJumperState(c.start);
    std::vector<TJumperState> seen;
    jumper->OnClick = [&](TObject* sender) {
      EXPECT_EQ(sender, jumper);
      seen.push_back(jumper->JumperState());
    };

    for (size_t i = 0; i < c.afterEachClick.size(); ++i) jumper->Click();

    // Comparing whole lists checks order and number at once: a second report for one click would
    // make the list too long.
    EXPECT_EQ(seen, c.afterEachClick);
  }
}

// A write repaints when it changes either property, even if the cap stays where it is: forbidding
// open with the cap on the right repaints although the state is still jsRight. Writes that are
// ignored or equal to the present value do not.
TEST(ThreeJumper, StateAndAllowOpenWritesKeepTheCapValidAndRepaintOnlyOnChange) {
  struct Case {
    const char* name;
    bool allowOpen;
    TJumperState start;
    std::function<void(TThreeJumper&)> write;
    bool allowOpenAfter;
    TJumperState stateAfter;
    bool repaints;
  };
  const std::vector<Case> cases = {
      {"open while open is not allowed is ignored", false, jsLeft, [](TThreeJumper& j) { j.SetJumperState(jsOpen); },
       false, jsLeft, false},
      {"open while allowed", true, jsLeft, [](TThreeJumper& j) { j.SetJumperState(jsOpen); }, true, jsOpen, true},
      {"the same state", true, jsRight, [](TThreeJumper& j) { j.SetJumperState(jsRight); }, true, jsRight, false},
      {"another state", false, jsRight, [](TThreeJumper& j) { j.SetJumperState(jsLeft); }, false, jsLeft, true},
      {"forbidding open moves an open cap to the left", true, jsOpen, [](TThreeJumper& j) { j.SetAllowOpen(false); },
       false, jsLeft, true},
      {"forbidding open keeps a cap on the right", true, jsRight, [](TThreeJumper& j) { j.SetAllowOpen(false); },
       false, jsRight, true},
      {"allowing open keeps the cap", false, jsLeft, [](TThreeJumper& j) { j.SetAllowOpen(true); }, true, jsLeft,
       true},
      {"the same AllowOpen", false, jsLeft, [](TThreeJumper& j) { j.SetAllowOpen(false); }, false, jsLeft, false},
  };
  Scene scene(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* jumper = scene.Add<PaintCounting<TThreeJumper>>(10, 10);
    jumper->SetJumperState(c.start);
    jumper->SetAllowOpen(c.allowOpen);
    int clicks = 0;
    jumper->OnClick = [&](TObject*) { ++clicks; };
    // Repaints asked for by the setup are handled now, so that they are not counted as the work of
    // the write under test.
    Scene::Settle();
    ASSERT_EQ(jumper->JumperState(), c.start);
    jumper->Paints = 0;

    c.write(*jumper);
    Scene::Settle();

    EXPECT_EQ(jumper->AllowOpen(), c.allowOpenAfter);
    EXPECT_EQ(jumper->JumperState(), c.stateAfter);
    EXPECT_EQ(jumper->Paints > 0, c.repaints);
    EXPECT_EQ(clicks, 0) << "writes report nothing";
    // One scene serves the whole table, and the next case puts its jumper at the same 10, 10, so
    // this one has to leave first.
    delete jumper;
    Scene::Settle();
  }
}

// The words follow the picture, not the property: jsLeft is the left pair when unturned, the right
// pair after half a turn, the top pair after a clockwise turn and the bottom pair after a
// counterclockwise one.
TEST(ThreeJumper, TellsScreenReadersTheSideTheCapIsOnAsDrawn) {
  struct Case {
    TOrientationType orientation;
    const char* left;   // where jsLeft shows
    const char* right;  // where jsRight shows
  };
  const Case cases[] = {{otUp, "on the left pair", "on the right pair"},
                        {otDown, "on the right pair", "on the left pair"},
                        {otLeft, "on the bottom pair", "on the top pair"},
                        {otRight, "on the top pair", "on the bottom pair"}};
  for (const Case& c : cases) {
    // No scene, owner or paint is involved, so role and value have to come from the properties
    // alone.
    TThreeJumper jumper(nullptr);
    jumper.SetOrientation(c.orientation);
    EXPECT_EQ(jumper.AccessibleRole(), arSelector);
    EXPECT_EQ(jumper.AccessibleValue(), "off the posts") << c.orientation;
    jumper.SetJumperState(jsLeft);
    EXPECT_EQ(jumper.AccessibleValue(), c.left) << c.orientation;
    jumper.SetJumperState(jsRight);
    EXPECT_EQ(jumper.AccessibleValue(), c.right) << c.orientation;
  }
}
