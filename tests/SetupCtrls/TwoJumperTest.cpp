/*
 * Checks a two-pin jumper control: its pixels in different looks and orientations, its pin
 * geometry, and what clicks and writes do to it and its neighbours. The picture tests set the
 * properties, paint the scene to an image and probe it in the jumper's own coordinates. The
 * behaviour tests put several jumpers on one radio panel, since a click can open the others there
 * while a write to Closed touches one jumper alone.
 */
#include "SetupCtrls/TwoJumper.h"

#include <gtest/gtest.h>

#include <vector>

#include "JumperScene.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "support/MouseHarness.h"

using namespace jumper_scene;

namespace {

// Adds nothing but a type of its own, so a click that treats its jumpers differently from those on
// a TRadioPanel can only be telling the exact class apart.
class DerivedRadioPanel : public TRadioPanel {
 public:
  using TRadioPanel::TRadioPanel;
};

}  // namespace

TEST(TwoJumper, DrawsEveryLookToThePixel) {
  // TColor keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
  // notation.
  constexpr TColor kBlue = 0x00FF0000, kRed = 0x000000FF, kGreen = 0x00008000;
  struct Case {
    const char* name;
    int width, height;
    bool closed;
    TBorderStyle border;
    TColor base, pin, jumper;
    std::vector<Probe> probes;
  };
  // An open strip lies one pixel inside the bounds, with its outline on columns 1 and 32, while a
  // closed cap fills them from 0 to 33. Without a border the cap loses its outline too, unlike the
  // cap of the three-pin jumper. At height 17 the pins sit on row 17 / 2 = 8, and radius 3 makes
  // them cover rows 5 to 10.
  const std::vector<Case> cases = {
      {"open: rounded gray strip with a black outline, two yellow pins",
       34,
       18,
       false,
       bsSingle,
       clGray,
       clYellow,
       clMaroon,
       {{0, 0, kPanel, "background corner"},
        {1, 1, kPanel, "rounded-off strip corner"},
        {2, 2, kBlack, "outline along the rounding"},
        {33, 17, kPanel, "background corner"},
        {0, 9, kPanel, "left of the strip"},
        {1, 9, kBlack, "strip outline, left"},
        {32, 9, kBlack, "strip outline, right"},
        {33, 9, kPanel, "right of the strip"},
        {16, 0, kPanel, "above the strip"},
        {16, 1, kBlack, "strip outline, top"},
        {16, 16, kBlack, "strip outline, bottom"},
        {16, 17, kPanel, "below the strip"},
        {4, 9, kGray, "strip"},
        {16, 9, kGray, "strip between the pins"},
        {11, 9, kYellow, "left pin centre"},
        {8, 9, kYellow, "left pin, leftmost"},
        {7, 9, kGray, "left of the left pin"},
        {13, 9, kYellow, "left pin, rightmost"},
        {14, 9, kGray, "right of the left pin"},
        {11, 6, kYellow, "left pin, top"},
        {11, 5, kGray, "above the left pin"},
        {11, 11, kYellow, "left pin, bottom"},
        {11, 12, kGray, "below the left pin"},
        {8, 6, kGray, "outside the round pin, inside its box"},
        {23, 9, kYellow, "right pin centre"},
        {20, 9, kYellow, "right pin, leftmost"},
        {19, 9, kGray, "left of the right pin"},
        {25, 9, kYellow, "right pin, rightmost"},
        {26, 9, kGray, "right of the right pin"}}},
      {"closed: maroon cap over the whole block, black outline, same pins",
       34,
       18,
       true,
       bsSingle,
       clGray,
       clYellow,
       clMaroon,
       {{0, 0, kBlack, "cap corner"},
        {33, 17, kBlack, "cap corner"},
        {0, 9, kBlack, "cap outline, left"},
        {33, 9, kBlack, "cap outline, right"},
        {1, 1, kMaroon, "cap inside its corner"},
        {16, 9, kMaroon, "cap between the pins"},
        {7, 9, kMaroon, "cap left of the left pin"},
        {8, 9, kYellow, "left pin, leftmost"},
        {11, 9, kYellow, "left pin centre"},
        {14, 9, kMaroon, "cap right of the left pin"},
        {23, 9, kYellow, "right pin centre"},
        {26, 9, kMaroon, "cap right of the right pin"}}},
      {"open without border: no dark outline",
       34,
       18,
       false,
       bsNone,
       clGray,
       clYellow,
       clMaroon,
       {{0, 0, kPanel, "background corner"},
        {1, 1, kPanel, "rounded-off strip corner"},
        {1, 9, kGray, "strip edge, left"},
        {32, 9, kGray, "strip edge, right"},
        {16, 1, kGray, "strip edge, top"},
        {16, 16, kGray, "strip edge, bottom"},
        {11, 9, kYellow, "left pin centre"}}},
      {"closed without border: no dark outline",
       34,
       18,
       true,
       bsNone,
       clGray,
       clYellow,
       clMaroon,
       {{0, 0, kMaroon, "cap corner"},
        {33, 17, kMaroon, "cap corner"},
        {0, 9, kMaroon, "cap edge"},
        {16, 9, kMaroon, "cap between the pins"},
        {23, 9, kYellow, "right pin centre"}}},
      {"height 17: pins on row 8, corners rounded by 8",
       34,
       17,
       false,
       bsSingle,
       clGray,
       clYellow,
       clMaroon,
       {{1, 2, kPanel, "rounded-off strip corner"},
        {1, 3, kBlack, "outline where the rounding ends"},
        {1, 13, kBlack, "outline where the bottom rounding begins"},
        {1, 14, kPanel, "rounded-off bottom corner"},
        {16, 15, kBlack, "strip outline, bottom"},
        {16, 16, kPanel, "below the strip"},
        {11, 8, kYellow, "left pin centre"},
        {11, 5, kYellow, "left pin, top"},
        {11, 4, kGray, "above the left pin"},
        {11, 10, kYellow, "left pin, bottom"},
        {11, 11, kGray, "below the left pin"},
        {23, 8, kYellow, "right pin centre"}}},
      {"open in its own colours",
       34,
       18,
       false,
       bsSingle,
       kBlue,
       kRed,
       kGreen,
       {{16, 9, kBlue, "strip"}, {1, 9, kBlack, "strip outline"}, {11, 9, kRed, "left pin"}}},
      {"closed in its own colours",
       34,
       18,
       true,
       bsNone,
       kBlue,
       kRed,
       kGreen,
       {{0, 0, kGreen, "cap edge"}, {16, 9, kGreen, "cap"}, {23, 9, kRed, "right pin"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* jumper = scene.Add<TTwoJumper>(7, 5);
    jumper->SetBounds(7, 5, c.width, c.height);
    jumper->SetClosed(c.closed);
    jumper->SetBorderStyle(c.border);
    jumper->SetBaseColor(c.base);
    jumper->SetPinColor(c.pin);
    jumper->SetJumperColor(c.jumper);

    ExpectProbes(scene.Paint(), *jumper, c.probes);
  }
}

TEST(TwoJumper, StartsOpenAtTheBoardsSize) {
  Scene scene;
  const auto* jumper = scene.Add<TTwoJumper>(0, 0);
  EXPECT_EQ(jumper->Width(), 34);
  EXPECT_EQ(jumper->Height(), 18);
  EXPECT_FALSE(jumper->Closed());
}

// Worked for 70 x 18: the spacing is 70 / 3.5 = 20, so the left pin's centre is at 21; a third of
// the spacing is 20 div 3 = 6, a quarter of the height is 4.5, rounded to 4, and the smaller one
// wins. At 34 x 18 the spacing is 9.7, rounded to 10, and the third, 3, is below the quarter, 4.
TEST(TwoJumper, PinRadiusIsAThirdOfTheSpacingAtMostAndAQuarterOfTheHeightRoundedHalfToEven) {
  struct Case {
    int width, height;
    int centerX;  // of the left pin: one more than the spacing, width / 3.5 rounded
    int radius;
  };
  const std::vector<Case> cases = {
      {34, 18, 11, 3},  // a third of the spacing (10 div 3) is the smaller
      {70, 18, 21, 4},  // 18 / 4 = 4.5 rounds down to even
      {70, 22, 21, 6},  // 22 / 4 = 5.5 rounds up to even
      {70, 10, 21, 2},  // 10 / 4 = 2.5 rounds down to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Scene scene;
    auto* jumper = scene.Add<TTwoJumper>(0, 0);
    jumper->SetBounds(0, 0, c.width, c.height);
    const QImage image = scene.Paint();

    // On the pin's middle row the pin spans exactly 2 r pixels, from its centre x - r.
    const int row = c.height / 2;
    // Both ends walk outwards from the centre until the next pixel is no longer yellow. At 34 x 18
    // they stop at 8 and 13, since columns 7 and 14 are gray, which gives 8 = 11 - 3 and 13 + 1 =
    // 11 + 3.
    int first = c.centerX, last = c.centerX;
    while (PixelAt(image, *jumper, first - 1, row) == kYellow) --first;
    while (PixelAt(image, *jumper, last + 1, row) == kYellow) ++last;
    // The walk looks only at neighbours, so a centre of another colour has to be caught
    // separately.
    EXPECT_EQ(PixelAt(image, *jumper, c.centerX, row), kYellow);
    EXPECT_EQ(first, c.centerX - c.radius);
    EXPECT_EQ(last + 1, c.centerX + c.radius);
  }
}

// Each probe is a point (x, y) of the lying drawing, moved to (33 - x, 17 - y) for down, (y, 33 -
// x) for left and (17 - y, x) for right. The left pin (11, 9) thus shows at (22, 8), (9, 22) and
// (8, 11).
TEST(TwoJumper, TurnedJumperShowsTheHorizontalDrawingTurned) {
  // The 34 x 18 drawing: pins centred at x 11 and 23 on row 9, gray strip between them.
  struct Case {
    const char* name;
    TOrientationType orientation;
    int width, height;
    std::vector<Probe> probes;
  };
  const std::vector<Case> cases = {
      {"down",
       otDown,
       34,
       18,
       {{22, 8, kYellow, "left pin"},
        {10, 8, kYellow, "right pin"},
        {17, 8, kGray, "strip"},
        {32, 8, kBlack, "outline"},
        {33, 0, kPanel, "corner"}}},
      {"left: the drawing's right pin at the top",
       otLeft,
       18,
       34,
       {{9, 10, kYellow, "right pin, near the top"},
        {9, 22, kYellow, "left pin, near the bottom"},
        {9, 16, kGray, "strip"},
        {9, 1, kBlack, "outline, top"},
        {9, 0, kPanel, "above"},
        {1, 16, kBlack, "outline, left"},
        {0, 16, kPanel, "left of the strip"}}},
      {"right: the drawing's left pin at the top",
       otRight,
       18,
       34,
       {{8, 11, kYellow, "left pin, near the top"},
        {8, 23, kYellow, "right pin, near the bottom"},
        {8, 17, kGray, "strip"},
        {8, 32, kBlack, "outline, bottom"},
        {8, 33, kPanel, "below"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* jumper = scene.AddTurned<TTwoJumper>(3, 3, c.orientation, c.width, c.height);
    ExpectProbes(scene.Paint(), *jumper, c.probes);
  }
}

// A jumper already drawn lying at 34 x 18 has to exchange its sides when it is turned, without any
// call to SetBounds().
TEST(TwoJumper, TurningAPaintedJumperUpright) {
  Scene scene;
  auto* jumper = scene.Add<TTwoJumper>(3, 3);
  scene.Paint();
  jumper->SetOrientation(otRight);

  // The new size is checked only after a paint, by which time the exchange has to be done. The
  // picture to probe comes from a further paint, made wholly at the upright size.
  scene.Paint();
  ASSERT_EQ(jumper->Width(), 18);
  ASSERT_EQ(jumper->Height(), 34);
  const QImage image = scene.Paint();

  EXPECT_EQ(PixelAt(image, *jumper, 8, 11), kYellow);
  EXPECT_EQ(PixelAt(image, *jumper, 8, 23), kYellow);
  EXPECT_EQ(PixelAt(image, *jumper, 8, 17), kGray);
}

// Each case removes one of the two conditions for radio behaviour: the first has the exact class
// with the behaviour off, the second has it on in a derived class.
TEST(TwoJumper, ClickTogglesThenReportsOnce) {
  // Without a radio panel (or with one that is not exactly an explanation panel) a click only
  // toggles the clicked jumper.
  struct Case {
    const char* name;
    bool derivedPanel;
    bool radioEnabled;
  };
  const std::vector<Case> cases = {
      {"explanation panel without radio behaviour", false, false},
      {"derived panel with radio behaviour", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    TRadioPanel* panel = &scene.Panel();
    if (c.derivedPanel) {
      panel = new DerivedRadioPanel(&scene.Panel());
      panel->SetParent(&scene.Panel());
    }
    panel->SetRadioEnabled(c.radioEnabled);
    auto* clicked = scene.Add<TTwoJumper>(0, 0, panel);
    auto* other = scene.Add<TTwoJumper>(40, 0, panel);
    // Closed from the start, it shows whether radio behaviour is at work: closing the clicked
    // jumper would then open this one.
    other->SetClosed(true);
    std::vector<bool> seen;
    clicked->OnClick = [&](TObject* sender) {
      EXPECT_EQ(sender, clicked);
      seen.push_back(clicked->Closed());
    };

    // The second click has to open the jumper again, which radio behaviour would not allow: there
    // a click on the closed one leaves it closed.
    clicked->Click();
    clicked->Click();
    clicked->Click();

    // The parentheses around the vector are needed: braces do not stop the preprocessor from
    // splitting macro arguments at the commas inside them.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(other->Closed());
  }
}

TEST(TwoJumper, MouseClickOnARadioPanelLeavesOnlyTheClickedJumperClosed) {
  struct Case {
    const char* name;
    std::vector<bool> closed;  // of the three two-pin jumpers before the click
    int clicked;
  };
  const std::vector<Case> cases = {
      {"an open one while another is closed", {false, true, false}, 0},
      {"the closed one stays closed", {false, true, false}, 1},
      {"none closed", {false, false, false}, 2},
      {"all closed", {true, true, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene(true);
    scene.Panel().SetRadioEnabled(true);
    std::vector<TTwoJumper*> jumpers;
    for (int i = 0; i < 3; ++i) {
      jumpers.push_back(scene.Add<TTwoJumper>(10 + 50 * i, 10));
      jumpers.back()->SetClosed(c.closed[i]);
    }
    // A three-pin jumper on the same panel is not part of the group. jsRight differs from its
    // starting state, so a reset would be noticed.
    auto* threePin = scene.Add<TThreeJumper>(10, 50);
    threePin->SetJumperState(jsRight);
    const std::vector<bool> expected = {c.clicked == 0, c.clicked == 1, c.clicked == 2};
    // Reads all three at the time of the call. Called from the handlers, it records the whole
    // group as it is when the report comes, so a report sent before the others had opened would
    // differ from expected.
    auto closedNow = [&] {
      return std::vector<bool>{jumpers[0]->Closed(), jumpers[1]->Closed(), jumpers[2]->Closed()};
    };
    std::vector<std::vector<bool>> seen;
    for (TTwoJumper* jumper : jumpers) jumper->OnClick = [&](TObject*) { seen.push_back(closedNow()); };
    Scene::Settle();

    MouseHarness::ClickOn(jumpers[c.clicked]);

    EXPECT_EQ(closedNow(), expected);
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{expected})) << "one report, after the change";
    EXPECT_EQ(threePin->JumperState(), jsRight);
  }
}

// After the first write two jumpers on one radio panel are closed together, a state that a click
// would not leave behind. The group's rule belongs to the click and not to the property.
TEST(TwoJumper, WritingClosedRepaintsWithoutEventsOrRadioBehaviour) {
  Scene scene(true);
  scene.Panel().SetRadioEnabled(true);
  int radioChanges = 0;
  scene.Panel().OnRadioChange = [&](TObject*) { ++radioChanges; };
  auto* jumper = scene.Add<PaintCounting<TTwoJumper>>(10, 10);
  auto* other = scene.Add<TTwoJumper>(60, 10);
  other->SetClosed(true);
  int clicks = 0;
  jumper->OnClick = [&](TObject*) { ++clicks; };
  Scene::Settle();

  // Reset only after Settle(), so that paints due to the setup are not counted.
  jumper->Paints = 0;
  jumper->SetClosed(true);
  Scene::Settle();
  EXPECT_TRUE(jumper->Closed());
  EXPECT_GT(jumper->Paints, 0);

  jumper->Paints = 0;
  jumper->SetClosed(true);
  Scene::Settle();
  EXPECT_EQ(jumper->Paints, 0) << "an equal write asks for no repaint";

  EXPECT_TRUE(other->Closed());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(radioChanges, 0);
}
