// The rules of places and sizes, as rows of one table over the placement function: the main
// window at its design place or maximised on its monitor, a window centred on the main one, a
// popup at its place in the main window kept on that window's work area, the window manager's
// own choice, and the smallest client area, on one monitor and on two.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/TestName.h"
#include "support/TypePrinters.h"
#include "toolkit/Placement.h"

namespace {

// Sides in the order left, top, right, bottom. Requests give client sizes and the table expects
// outer ones, so a client of 300 x 200 becomes 308 x 228.
const TFrameExtents kFrame{4, 24, 4, 4};  // 8 wider, 28 taller
// The work area ends 30 pixels above the monitor's bottom edge, which lets a row tell which of the
// two rectangles a rule uses.
const TMonitor kLeft{Bounds(0, 0, 1280, 1024), Bounds(0, 0, 1280, 994), true};
// Adjoins the left monitor at x = 1280, so a rectangle can lie across both, and a popup past the
// left one's edge has somewhere to stray to.
const TMonitor kRight{Bounds(1280, 0, 1280, 1024), Bounds(1280, 0, 1280, 994), false};
// The same two rectangles with the primary flag swapped. Listed in this order the primary monitor
// has index 1, so a rule that just took the first monitor would give 206 where the row expects
// 1280 + 206 = 1486.
const TMonitor kLeftOther{Bounds(0, 0, 1280, 1024), Bounds(0, 0, 1280, 994), false};
const TMonitor kRightPrimary{Bounds(1280, 0, 1280, 1024), Bounds(1280, 0, 1280, 994), true};
// A monitor above and left of the primary one, which is not at the desktop's origin.
const TMonitor kAboveLeft{Bounds(-1024, -768, 1024, 768), Bounds(-1024, -768, 1024, 740), false};
// The work area starts at y = 32 and not at the monitor's top, so a popup asked for at -50 must
// land on 32; stopping at 0 would fail the row.
const TMonitor kBelow{Bounds(0, 0, 1920, 1080), Bounds(0, 32, 1920, 1048), true};  // a panel on top

// One row of the table: the request goes to PlaceForm as it is, and the answer is compared with
// the expected placement field by field.
struct PlacementCase {
  // Names the row both in failure messages and, through TestName, in the test's own name.
  // GoogleTest wants those names distinct within a suite, so no two rows may share a text.
  const char* what;
  TPlacementRequest request;
  TPlacement expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.what; }

// Fills in what the rows have in common. The client size leaves the frame out, and the order of
// the monitors matters because the expected monitor is an index into that list. Owner, maximising
// and smallest size keep their defaults until one of the wrappers below sets them.
TPlacementRequest Request(TPlacementRule rule, TPoint place, TSize client, std::vector<TMonitor> monitors) {
  TPlacementRequest request;
  request.Rule = rule;
  request.Place = place;
  request.ClientSize = client;
  request.Frame = kFrame;
  request.Monitors = std::move(monitors);
  return request;
}

// Takes the request by value and returns the changed copy, as the other wrappers do, so that calls
// can be nested within a row. The owner is its outer rectangle: with one at 1280, 0 a popup placed
// at 40, 120 is expected at 1320, 120.
TPlacementRequest Owned(TPlacementRequest request, TRect owner) {
  request.Owner = owner;
  return request;
}

// The flag decides who does the work. With true the rows expect the Maximize action, with false a
// plain Place; both expect the work area as the outer rectangle and the normal one as the
// restored.
TPlacementRequest Filling(TPlacementRequest request, bool windowManagerMaximizes) {
  request.FillsWorkArea = true;
  request.WindowManagerMaximizes = windowManagerMaximizes;
  return request;
}

// The smallest size is a client size too. A client of 100 x 80 with a smallest of 186 x 94 grows
// to 186 x 94, which is 194 x 122 with the frame.
TPlacementRequest Smallest(TPlacementRequest request, TSize client) {
  request.MinimumClientSize = client;
  return request;
}

// Unlike a request, this takes rectangles with the frame included; only the smallest size is a
// client area. The monitor is an index, or -1 where no monitor is known.
TPlacement Expect(TPlacementAction action, TRect outer, int monitor, TRect restored = {}, TSize smallest = {}) {
  TPlacement placement;
  placement.Action = action;
  placement.Outer = outer;
  // An empty rectangle stands for "same as the outer one", which suits every row that does not
  // fill the work area. A row therefore cannot expect an empty restored rectangle.
  placement.Restored = restored == TRect{} ? outer : restored;
  placement.Monitor = monitor;
  placement.MinimumClientSize = smallest;
  return placement;
}

constexpr auto kPlace = TPlacementAction::Place;
// Expected where the window manager chooses the place and only the size is asked for.
constexpr auto kResize = TPlacementAction::Resize;
constexpr auto kMaximize = TPlacementAction::Maximize;
using R = TPlacementRule;

// The main window: stored at 206, 87 and 981 x 682 frame included, so its client area is
// 973 x 654 with this frame.
const TSize kMainClient{973, 654};
// A main window maximised on the left monitor, and on the right one.
const TRect kMainLeft = kLeft.WorkArea, kMainRight = kRight.WorkArea;
// The base-address popup: client 177 x 262 less the frame; placed at -174, 46 from the board's
// corner, here 40, 120 in the main window.
const TSize kPopupClient{186, 234};

// Holds no state: each row carries its whole input, so rows can be added, moved or run alone.
class PlacementTest : public testing::TestWithParam<PlacementCase> {};

// The fields are checked one by one and without stopping, so a failing row shows each field that
// differs, not just the first.
TEST_P(PlacementTest, PlacesTheWindowByItsRule) {
  const PlacementCase& c = GetParam();
  const TPlacement placement = PlaceForm(c.request);
  EXPECT_EQ(placement.Action, c.expected.Action);
  EXPECT_EQ(placement.Outer, c.expected.Outer);
  EXPECT_EQ(placement.Restored, c.expected.Restored);
  EXPECT_EQ(placement.Monitor, c.expected.Monitor);
  EXPECT_EQ(placement.MinimumClientSize, c.expected.MinimumClientSize);
}

// Centring on the screen uses the whole monitor, not its work area: (1024 - 228) / 2 = 398.
// Centring on an owner uses its outer rectangle: -4 + (1288 - 600) / 2 = 340. An oversized popup
// depends on the side it sticks out of: 1400 wide on 1280, it ends with the work area when placed
// at 40 (left -120) but starts with it when placed at -40 (left 0). Vertically the top wins, so a
// height of 1128 placed at 120 goes to 0. A window taken as it stands is not pulled onto the work
// area, even at y = -50.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlacementTest,
    testing::Values(
        // The main window.
        PlacementCase{"design place on the only monitor", Request(R::Designed, {206, 87}, kMainClient, {kLeft}),
                      Expect(kPlace, Bounds(206, 87, 981, 682), 0)},
        PlacementCase{"design place counts from the primary monitor",
                      Request(R::Designed, {206, 87}, kMainClient, {kLeftOther, kRightPrimary}),
                      Expect(kPlace, Bounds(1486, 87, 981, 682), 1)},
        PlacementCase{"design place with a monitor left of and above the primary",
                      Request(R::Designed, {206, 87}, kMainClient, {kAboveLeft, kLeft}),
                      Expect(kPlace, Bounds(206, 87, 981, 682), 1)},
        PlacementCase{"maximised by the window manager on the primary monitor",
                      Filling(Request(R::Designed, {206, 87}, kMainClient, {kLeftOther, kRightPrimary}), true),
                      Expect(kMaximize, kRight.WorkArea, 1, Bounds(1486, 87, 981, 682))},
        PlacementCase{"maximised where it stands, on the right monitor",
                      Filling(Request(R::AsItStands, {1400, 100}, kMainClient, {kLeft, kRight}), true),
                      Expect(kMaximize, kRight.WorkArea, 1, Bounds(1400, 100, 981, 682))},
        PlacementCase{"nobody maximises: the window takes the work area itself",
                      Filling(Request(R::Designed, {206, 87}, kMainClient, {kBelow}), false),
                      Expect(kPlace, kBelow.WorkArea, 0, Bounds(206, 87, 981, 682))},
        PlacementCase{"maximised where the window manager puts it, on the primary monitor",
                      Filling(Request(R::WindowManager, {0, 0}, kMainClient, {kLeftOther, kRightPrimary}), true),
                      Expect(kMaximize, kRight.WorkArea, 1, Bounds(1280, 0, 981, 682))},
        PlacementCase{"where the window manager puts it: its size only",
                      Request(R::WindowManager, {0, 0}, {300, 200}, {kLeft}),
                      Expect(kResize, Bounds(0, 0, 308, 228), 0)},
        PlacementCase{"centred on the primary monitor",
                      Request(R::ScreenCentre, {0, 0}, {300, 200}, {kLeftOther, kRightPrimary}),
                      Expect(kPlace, Bounds(1280 + 486, 398, 308, 228), 1)},
        // The help window, centred on the main window frame included, wherever that is.
        PlacementCase{"centred on the main window",
                      Owned(Request(R::OwnerCentre, {0, 0}, {592, 372}, {kLeft, kRight}), kMainLeft),
                      Expect(kPlace, Bounds(340, 297, 600, 400), 0)},
        PlacementCase{"centred on the main window moved to the right monitor",
                      Owned(Request(R::OwnerCentre, {0, 0}, {592, 372}, {kLeft, kRight}), kMainRight),
                      Expect(kPlace, Bounds(1620, 297, 600, 400), 1)},
        PlacementCase{"centred on a main window larger than the work area, kept on it",
                      Owned(Request(R::OwnerCentre, {0, 0}, {592, 372}, {kLeft}), Bounds(-4, -24, 1288, 1022)),
                      Expect(kPlace, Bounds(340, 287, 600, 400), 0)},
        // A popup, at its place in the main window's coordinates, kept on that window's work area.
        PlacementCase{"a popup at its place in the main window",
                      Owned(Request(R::InOwner, {40, 120}, kPopupClient, {kLeft, kRight}), kMainLeft),
                      Expect(kPlace, Bounds(40, 120, 194, 262), 0)},
        PlacementCase{"a popup goes with the main window to the right monitor",
                      Owned(Request(R::InOwner, {40, 120}, kPopupClient, {kLeft, kRight}), kMainRight),
                      Expect(kPlace, Bounds(1320, 120, 194, 262), 1)},
        PlacementCase{"a popup left of the work area comes onto it",
                      Owned(Request(R::InOwner, {-100, 120}, kPopupClient, {kLeft, kRight}), kMainRight),
                      Expect(kPlace, Bounds(1280, 120, 194, 262), 1)},
        PlacementCase{"a popup past the monitor's right edge stays on the main window's monitor",
                      Owned(Request(R::InOwner, {1200, 120}, kPopupClient, {kLeft, kRight}), kMainLeft),
                      Expect(kPlace, Bounds(1280 - 194, 120, 194, 262), 0)},
        PlacementCase{"a popup above the work area comes down to it",
                      Owned(Request(R::InOwner, {40, -50}, kPopupClient, {kBelow}), kBelow.WorkArea),
                      Expect(kPlace, Bounds(40, 32, 194, 262), 0)},
        PlacementCase{"a popup across the bottom comes up to the panel",
                      Owned(Request(R::InOwner, {40, 900}, kPopupClient, {kLeft}), kMainLeft),
                      Expect(kPlace, Bounds(40, 994 - 262, 194, 262), 0)},
        PlacementCase{"a popup wider than the work area ends with it",
                      Owned(Request(R::InOwner, {40, 120}, {1392, 234}, {kLeft}), kMainLeft),
                      Expect(kPlace, Bounds(1280 - 1400, 120, 1400, 262), 0)},
        PlacementCase{"a popup wider than the work area and left of it starts with it",
                      Owned(Request(R::InOwner, {-40, 120}, {1392, 234}, {kLeft}), kMainLeft),
                      Expect(kPlace, Bounds(0, 120, 1400, 262), 0)},
        PlacementCase{"a popup taller than the work area keeps its title bar on it",
                      Owned(Request(R::InOwner, {40, 120}, {186, 1100}, {kLeft}), kMainLeft),
                      Expect(kPlace, Bounds(40, 0, 194, 1128), 0)},
        PlacementCase{"a popup whose owner is not placed yet stands at its place",
                      Request(R::InOwner, {40, 120}, kPopupClient, {kLeft}),
                      Expect(kPlace, Bounds(40, 120, 194, 262), 0)},
        // Sizes.
        PlacementCase{"the smallest client area is told, frame left out",
                      Smallest(Request(R::AsItStands, {10, 10}, {186, 234}, {kLeft}), {186, 234}),
                      Expect(kPlace, Bounds(10, 10, 194, 262), 0, {}, {186, 234})},
        PlacementCase{"a client area below the smallest grows to it",
                      Smallest(Request(R::AsItStands, {10, 10}, {100, 80}, {kLeft}), {186, 94}),
                      Expect(kPlace, Bounds(10, 10, 194, 122), 0, {}, {186, 94})},
        PlacementCase{"as it stands, wherever that is",
                      Request(R::AsItStands, {2000, -50}, {300, 200}, {kLeft, kRight}),
                      Expect(kPlace, Bounds(2000, -50, 308, 228), 1)},
        PlacementCase{"no monitor known: the place as it is", Request(R::Designed, {206, 87}, kMainClient, {}),
                      Expect(kPlace, Bounds(206, 87, 981, 682), -1)}),
    [](const auto& instance) { return TestName(instance.param.what); });

// A rectangle and the index of the monitor it should count as on, 0 for the left and 1 for the
// right, in the list that the test passes.
struct MonitorCase {
  const char* what;
  TRect rect;
  int monitor;
};

void PrintTo(const MonitorCase& c, std::ostream* out) { *out << c.what; }

// A fixture of its own because the parameter type differs from the placement table's.
class MonitorOfTest : public testing::TestWithParam<MonitorCase> {};

TEST_P(MonitorOfTest, TheMonitorHoldingMostOfTheWindow) {
  EXPECT_EQ(MonitorOf(GetParam().rect, {kLeft, kRight}), GetParam().monitor);
}

// Across the border at x = 1280 the larger share decides: 1180 to 1480 has 100 pixels on the left
// and 200 on the right, so 1, while 1080 to 1380 has them the other way round, so 0. A rectangle
// that touches no monitor still gets the nearest: 2700 lies 140 past the right one's edge at 2560.
INSTANTIATE_TEST_SUITE_P(
    Rects, MonitorOfTest,
    testing::Values(MonitorCase{"wholly on the left", Bounds(100, 100, 300, 200), 0},
                    MonitorCase{"mostly on the right", Bounds(1180, 100, 300, 200), 1},
                    MonitorCase{"mostly on the left", Bounds(1080, 100, 300, 200), 0},
                    MonitorCase{"off every monitor, nearest the right", Bounds(2700, 100, 300, 200), 1},
                    MonitorCase{"off every monitor, above the left", Bounds(100, -500, 300, 200), 0}),
    [](const auto& instance) { return TestName(instance.param.what); });

}  // namespace
