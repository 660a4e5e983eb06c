/*
 * Checks the part that jumper drawings have in common: turning the picture by orientation,
 * choosing the background, drawing again only after a change, and exchanging width and height when
 * the orientation turns between horizontal and vertical. CoordinateDrawing paints each pixel in a
 * colour that encodes its own place, so a painted scene can be traced back pixel by pixel to the
 * unturned drawing. Most tests paint a scene into an image once or several times, and the order of
 * setter calls and paints matters, since a size exchange waits for the next paint. The tests with
 * a shown scene use Settle instead, where repaints have to be asked for by the control itself.
 */
#include "SetupCtrls/JumperDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "JumperScene.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "toolkit/Colors.h"
#include "toolkit/CustomPanel.h"

using namespace jumper_scene;

namespace {

// The colours differ from pixel to pixel as long as both coordinates stay below 256, which holds
// for every size used here.
TColor Encode(int x, int y) { return RGB(x, y, 0x5A); }

// Paints every pixel in a colour that tells where it was drawn (red x, green y, so that a turned
// picture can be checked against the exact mapping) and records what it found when drawing began.
class CoordinateDrawing : public TJumperDrawing {
 public:
  using TJumperDrawing::TJumperDrawing;
  int DrawnWidth = -1, DrawnHeight = -1;
  // The colours found under the latest drawing; a single entry means that the whole surface had
  // been filled evenly.
  std::set<TColor> BackgroundColors;
  TCanvas* DrawingCanvas = nullptr;
  int Drawings = 0;

 protected:
  // The size received is that of the unturned drawing, so for a vertical control it is the
  // control's height by its width.
  void DrawUnrotated(TCanvas& canvas, int width, int height) override {
    ++Drawings;
    DrawnWidth = width;
    DrawnHeight = height;
    DrawingCanvas = &canvas;
    BackgroundColors.clear();
    // Has to run before the pixels are set below, or it would collect the drawing's own colours
    // instead of the background.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) BackgroundColors.insert(canvas.Pixel(x, y));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) canvas.SetPixel(x, y, Encode(x, y));
    // Leaves the tools changed, as a real drawing does.
    canvas.Pen().Color = clRed;
    canvas.Pen().Style = psClear;
    canvas.Brush().Color = clGreen;
    canvas.Brush().Style = bsClearBrush;
  }
};

class DerivedRadioPanel : public TRadioPanel {
 public:
  using TRadioPanel::TRadioPanel;
};

// Which drawing pixel a screen pixel (x, y) of the control shows.
using SourceOf = std::function<TPoint(int x, int y)>;

// Holds the size of the control next to the size its drawing must be asked for; the two are
// exchanged in the vertical cases.
struct TurnCase {
  const char* name;
  TOrientationType orientation;
  int width, height;  // the control's
  int drawWidth, drawHeight;
  SourceOf source;
};

// Every screen pixel of the control must show the drawing pixel the orientation maps to it.
void ExpectShowsTurnedDrawing(const QImage& image, const CoordinateDrawing& drawing, const SourceOf& source) {
  int mismatches = 0;
  for (int y = 0; y < drawing.Height(); ++y)
    for (int x = 0; x < drawing.Width(); ++x) {
      const TPoint from = source(x, y);
      // Every mismatch is counted but only the first five are reported, so a wrong turn does not
      // flood the output with hundreds of lines. The count is raised only when the colours differ.
      if (PixelAt(image, drawing, x, y) != Encode(from.X, from.Y) && ++mismatches <= 5)
        ADD_FAILURE() << "screen (" << x << ", " << y << ") should show drawing (" << from.X << ", " << from.Y << ")";
    }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace

TEST(JumperDrawing, TurnsTheDrawingByOrientation) {
  // A 30 x 12 drawing: horizontal controls are 30 x 12, vertical ones 12 x 30.
  const std::vector<TurnCase> cases = {
      {"up: as drawn", otUp, 30, 12, 30, 12,
       [](int x, int y) {
         return TPoint{x, y};
       }},
      {"down: half a turn", otDown, 30, 12, 30, 12,
       [](int x, int y) {
         // Half a turn reverses both axes: screen (0, 0) shows the last pixel of the 30 x 12
         // drawing, (29, 11).
         return TPoint{29 - x, 11 - y};
       }},
      {"left: counter-clockwise", otLeft, 12, 30, 30, 12,
       [](int x, int y) {
         // The top right corner of the drawing, (29, 0), moves to the top left of the screen, and
         // going down the screen walks back along the drawing's row.
         return TPoint{29 - y, x};
       }},
      {"right: clockwise", otRight, 12, 30, 30, 12,
       [](int x, int y) {
         // The bottom left corner of the drawing, (0, 11), moves to the top left of the screen,
         // and going down the screen walks forward along the drawing's row.
         return TPoint{y, 11 - x};
       }},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    // The position is off the origin with different x and y, so a picture turned correctly but
    // placed wrongly would fail too.
    auto* drawing = scene.AddTurned<CoordinateDrawing>(5, 7, c.orientation, c.width, c.height);

    const QImage image = scene.Paint();

    // The drawing is always asked for in its unturned size, while the control and its output
    // bitmap keep the control's own size.
    EXPECT_EQ(drawing->DrawnWidth, c.drawWidth);
    EXPECT_EQ(drawing->DrawnHeight, c.drawHeight);
    EXPECT_EQ(drawing->Width(), c.width) << "a first paint keeps the size it was given";
    EXPECT_EQ(drawing->Height(), c.height);
    EXPECT_EQ(drawing->OutputBitmap().Width(), c.width);
    EXPECT_EQ(drawing->OutputBitmap().Height(), c.height);
    ExpectShowsTurnedDrawing(image, *drawing, c.source);
  }
}

TEST(JumperDrawing, BackgroundIsTheExplanationPanelsColourAndTheWindowFaceElsewhere) {
  struct Case {
    const char* name;
    std::function<TWinControl*(TComponent*)> makeParent;
    TOrientationType orientation;
    TColor expected;
  };
  const std::vector<Case> cases = {
      {"explanation panel", [](TComponent* o) { return new TRadioPanel(o); }, otUp, kPanel},
      {"explanation panel, vertical drawing fully covered", [](TComponent* o) { return new TRadioPanel(o); }, otRight,
       kPanel},
      {"plain panel", [](TComponent* o) { return new TCustomPanel(o); }, otUp, ColorToRGB(clBtnFace)},
      {"panel derived from an explanation panel", [](TComponent* o) { return new DerivedRadioPanel(o); }, otLeft,
       ColorToRGB(clBtnFace)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    TWinControl* parent = c.makeParent(&scene.Panel());
    parent->SetParent(&scene.Panel());
    parent->SetBounds(0, 0, 100, 100);
    // All the parents get the same colour, so the different results come from the parent's class
    // alone. A class derived from the explanation panel does not count as one.
    parent->SetColor(kPanel);
    auto* drawing = scene.Add<CoordinateDrawing>(4, 4, parent);
    drawing->SetOrientation(c.orientation);
    // The vertical cases keep this size of 20 x 9, so their drawing surface is 9 x 20. If the
    // background were filled as 20 x 9, rows 9 to 19 of that surface would stay bare and add a
    // second colour.
    drawing->SetBounds(4, 4, 20, 9);

    scene.Paint(parent);

    EXPECT_EQ(drawing->BackgroundColors, std::set<TColor>{c.expected});
  }
}

// Drawn again only for a change of what it shows: a window shown again repaints every control,
// and the drawing made before serves then.
TEST(JumperDrawing, IsDrawnAgainForAChangeOnlyNotForARepaint) {
  const struct {
    const char* change;
    std::function<void(CoordinateDrawing&, Scene&)> make;
    // Counts the drawing made by the first paint as well, so 1 means that the change caused no new
    // one.
    int drawings;  // in all, after the paint that follows
  } changes[] = {
      {"nothing", [](CoordinateDrawing&, Scene&) {}, 1},
      {"base colour", [](CoordinateDrawing& d, Scene&) { d.SetBaseColor(kBlack); }, 2},
      {"pin colour", [](CoordinateDrawing& d, Scene&) { d.SetPinColor(kGray); }, 2},
      {"jumper colour", [](CoordinateDrawing& d, Scene&) { d.SetJumperColor(kYellow); }, 2},
      {"border", [](CoordinateDrawing& d, Scene&) { d.SetBorderStyle(bsNone); }, 2},
      {"orientation", [](CoordinateDrawing& d, Scene&) { d.SetOrientation(otDown); }, 2},
      {"size", [](CoordinateDrawing& d, Scene&) { d.SetBounds(d.Left(), d.Top(), 24, 10); }, 2},
      {"panel colour", [](CoordinateDrawing&, Scene& scene) { scene.Panel().SetColor(kMaroon); }, 2},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    Scene scene;
    auto* drawing = scene.Add<CoordinateDrawing>(0, 0);
    drawing->SetBounds(0, 0, 20, 10);
    scene.Paint();
    // The second paint with nothing changed must reuse the finished picture; the count of 1 after
    // it is the starting point for the change below.
    scene.Paint();
    ASSERT_EQ(drawing->Drawings, 1) << "a repaint with nothing changed";
    c.make(*drawing, scene);
    scene.Paint();
    EXPECT_EQ(drawing->Drawings, c.drawings);
  }
}

// A jumper painted, set and painted again shows what one made in that state shows: every setting
// that changes the drawing has it drawn again.
TEST(JumperDrawing, ASettingChangedAfterAPaintIsDrawn) {
  const struct {
    const char* change;
    std::function<TJumperDrawing*(Scene&)> make;
    std::function<void(TJumperDrawing&)> set;
  } cases[] = {
      {"two-pin closed", [](Scene& s) { return s.Add<TTwoJumper>(10, 10); },
       [](TJumperDrawing& j) { static_cast<TTwoJumper&>(j).SetClosed(true); }},
      {"two-pin clicked", [](Scene& s) { return s.Add<TTwoJumper>(10, 10); },
       [](TJumperDrawing& j) { static_cast<TTwoJumper&>(j).Click(); }},
      {"three-pin moved", [](Scene& s) { return s.Add<TThreeJumper>(10, 10); },
       [](TJumperDrawing& j) { static_cast<TThreeJumper&>(j).SetJumperState(jsRight); }},
      {"three-pin open forbidden",
       [](Scene& s) {
         // Starts in the open state, which is allowed at first, so that forbidding it afterwards
         // has something visible to change.
         auto* jumper = s.Add<TThreeJumper>(10, 10);
         jumper->SetAllowOpen(true);
         jumper->SetJumperState(jsOpen);
         return jumper;
       },
       [](TJumperDrawing& j) { static_cast<TThreeJumper&>(j).SetAllowOpen(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Scene changed;
    TJumperDrawing* jumper = c.make(changed);
    changed.Paint();
    c.set(*jumper);
    // The second scene gets the same setting before it is painted at all, so its picture cannot be
    // a stale one. If the changed jumper kept its old drawing, the two images would differ.
    Scene fresh;
    // Both jumpers go through the same make and set steps; only the paint in between is missing
    // here.
    c.set(*c.make(fresh));
    EXPECT_EQ(changed.Paint(), fresh.Paint());
  }
}

TEST(JumperDrawing, DrawingLeavesTheCanvasToolsAsItFoundThem) {
  Scene scene;
  auto* drawing = scene.Add<CoordinateDrawing>(0, 0);
  drawing->SetBounds(0, 0, 20, 10);
  // A new pen and a new brush stand for the state in which the tools must be found. The drawing
  // leaves both changed, so they match afterwards only if the base class puts them back.
  const TPen pen;
  const TBrush brush;

  scene.Paint();
  scene.Paint();

  ASSERT_NE(drawing->DrawingCanvas, nullptr);
  EXPECT_EQ(drawing->DrawingCanvas->Pen().Color, pen.Color);
  EXPECT_EQ(drawing->DrawingCanvas->Pen().Style, pen.Style);
  EXPECT_EQ(drawing->DrawingCanvas->Brush().Color, brush.Color);
  EXPECT_EQ(drawing->DrawingCanvas->Brush().Style, brush.Style);
}

TEST(JumperDrawing, ChangeOfOrientationGroupExchangesWidthAndHeightAtTheNextPaint) {
  struct Case {
    const char* name;
    TOrientationType start;
    int startWidth, startHeight;
    std::vector<TOrientationType> writes;
    // True when the writes leave the control in the other group than the one it was painted in.
    // Going across and back cancels the exchange, even when it ends at the other orientation of
    // the first group.
    bool pending;
    int width, height;  // after the next paint
  };
  const std::vector<Case> cases = {
      {"within the horizontal group", otUp, 34, 18, {otDown}, false, 34, 18},
      {"horizontal to vertical", otUp, 34, 18, {otRight}, true, 18, 34},
      {"vertical to horizontal", otRight, 18, 34, {otUp}, true, 34, 18},
      {"to vertical, then within it", otUp, 34, 18, {otLeft, otRight}, true, 18, 34},
      {"to vertical and back", otUp, 34, 18, {otLeft, otUp}, false, 34, 18},
      {"to horizontal and back to the other vertical", otLeft, 18, 34, {otDown, otRight}, false, 18, 34},
      {"within, then across", otUp, 34, 18, {otDown, otLeft}, true, 18, 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* drawing = scene.Add<CoordinateDrawing>(10, 10);
    // Set before the first paint, so the size given next is taken as it is, even for a vertical
    // start; the assertion below confirms that no exchange is waiting.
    drawing->SetOrientation(c.start);
    drawing->SetBounds(10, 10, c.startWidth, c.startHeight);
    scene.Paint();
    ASSERT_TRUE(drawing->Painted());
    ASSERT_FALSE(drawing->SwapPending());

    for (TOrientationType orientation : c.writes) drawing->SetOrientation(orientation);
    EXPECT_EQ(drawing->SwapPending(), c.pending);
    EXPECT_EQ(drawing->Width(), c.startWidth) << "the size waits for the paint";

    scene.Paint();
    EXPECT_FALSE(drawing->SwapPending());
    // The exchange keeps the top left corner where it is: 34 x 18 at (10, 10) becomes 18 x 34 at
    // (10, 10).
    EXPECT_EQ(drawing->Left(), 10);
    EXPECT_EQ(drawing->Top(), 10);
    EXPECT_EQ(drawing->Width(), c.width);
    EXPECT_EQ(drawing->Height(), c.height);

    // The exchange must be used up by the paint before; if it were still waiting, this one would
    // turn 18 x 34 back to 34 x 18.
    scene.Paint();
    EXPECT_EQ(drawing->Width(), c.width) << "a later paint exchanges nothing more";
    EXPECT_EQ(drawing->OutputBitmap().Width(), c.width);
    EXPECT_EQ(drawing->OutputBitmap().Height(), c.height);
  }
}

TEST(JumperDrawing, ExchangingPaintLeavesThePanelAndTheRepaintDrawsTheTurnedPicture) {
  Scene scene;
  auto* drawing = scene.Add<CoordinateDrawing>(10, 10);
  drawing->SetBounds(10, 10, 34, 18);
  scene.Paint();
  drawing->SetOrientation(otRight);

  // This paint only gives the control its new bounds and draws nothing; the picture comes with the
  // repaint that the new bounds call for.
  const QImage exchanging = scene.Paint();
  ASSERT_EQ(drawing->Width(), 18);
  ASSERT_EQ(drawing->Height(), 34);
  // Looks through the old area of 34 x 18, where a picture drawn at the former size would show.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 34; ++x) ASSERT_EQ(PixelAt(exchanging, *drawing, x, y), kPanel) << x << ", " << y;

  const QImage repainted = scene.Paint();
  EXPECT_EQ(drawing->DrawnWidth, 34);
  EXPECT_EQ(drawing->DrawnHeight, 18);
  // The drawing is 34 x 18 again, now turned clockwise: screen (0, 0) shows drawing (0, 17).
  ExpectShowsTurnedDrawing(repainted, *drawing, [](int x, int y) { return TPoint{y, 17 - x}; });
}

TEST(JumperDrawing, ExchangeThatChangesNothingStillShowsThePicture) {
  // A square control keeps its bounds, so no repaint follows: this paint must draw.
  Scene scene;
  auto* drawing = scene.Add<CoordinateDrawing>(0, 0);
  drawing->SetBounds(0, 0, 16, 16);
  scene.Paint();
  // Up to left crosses between the groups, so an exchange is waiting, but 16 x 16 stays 16 x 16.
  // If this paint left the drawing out as in the test before, the control would remain blank.
  drawing->SetOrientation(otLeft);

  const QImage image = scene.Paint();

  EXPECT_FALSE(drawing->SwapPending());
  // Counter-clockwise on a square of 16: screen (0, 0) shows drawing (15, 0).
  ExpectShowsTurnedDrawing(image, *drawing, [](int x, int y) { return TPoint{15 - y, x}; });
}

TEST(JumperDrawing, ExchangeRepaintsByItselfOnScreen) {
  Scene scene(true);
  auto* drawing = scene.Add<PaintCounting<CoordinateDrawing>>(10, 10);
  drawing->SetBounds(10, 10, 34, 18);
  Scene::Settle();
  ASSERT_TRUE(drawing->Painted());

  drawing->SetOrientation(otLeft);
  // Leaves out the paints of the first showing; the ones that follow from the new orientation take
  // place in the Settle below.
  drawing->Paints = 0;
  Scene::Settle();

  EXPECT_EQ(drawing->Width(), 18);
  EXPECT_EQ(drawing->Height(), 34);
  EXPECT_GE(drawing->Paints, 2) << "the exchanging paint and the repaint it asks for";
  EXPECT_EQ(drawing->OutputBitmap().Width(), 18) << "the latest paint drew the exchanged size";
  EXPECT_EQ(drawing->OutputBitmap().Height(), 34);
}

TEST(JumperDrawing, PropertyWritesStoreAndRepaintOnlyWhenTheValueChanges) {
  struct Case {
    const char* name;
    std::function<void(TJumperDrawing&)> write;
    std::function<bool(const TJumperDrawing&)> stored;
    bool repaints;
  };
  const std::vector<Case> cases = {
      {"same base colour", [](TJumperDrawing& j) { j.SetBaseColor(clGray); },
       [](const TJumperDrawing& j) { return j.BaseColor() == clGray; }, false},
      {"new base colour", [](TJumperDrawing& j) { j.SetBaseColor(clBlue); },
       [](const TJumperDrawing& j) { return j.BaseColor() == clBlue; }, true},
      {"same pin colour", [](TJumperDrawing& j) { j.SetPinColor(clYellow); },
       [](const TJumperDrawing& j) { return j.PinColor() == clYellow; }, false},
      {"new pin colour", [](TJumperDrawing& j) { j.SetPinColor(clWhite); },
       [](const TJumperDrawing& j) { return j.PinColor() == clWhite; }, true},
      {"same jumper colour", [](TJumperDrawing& j) { j.SetJumperColor(clMaroon); },
       [](const TJumperDrawing& j) { return j.JumperColor() == clMaroon; }, false},
      {"new jumper colour", [](TJumperDrawing& j) { j.SetJumperColor(clGreen); },
       [](const TJumperDrawing& j) { return j.JumperColor() == clGreen; }, true},
      {"same border style", [](TJumperDrawing& j) { j.SetBorderStyle(bsSingle); },
       [](const TJumperDrawing& j) { return j.BorderStyle() == bsSingle; }, false},
      {"new border style", [](TJumperDrawing& j) { j.SetBorderStyle(bsNone); },
       [](const TJumperDrawing& j) { return j.BorderStyle() == bsNone; }, true},
      {"same orientation", [](TJumperDrawing& j) { j.SetOrientation(otUp); },
       [](const TJumperDrawing& j) { return j.Orientation() == otUp; }, false},
      {"new orientation", [](TJumperDrawing& j) { j.SetOrientation(otDown); },
       [](const TJumperDrawing& j) { return j.Orientation() == otDown; }, true},
  };
  Scene scene(true);
  // Read before any paint. These defaults are what the cases named "same" write again, so a
  // changed default has to be changed there too.
  const auto* fresh = scene.Add<CoordinateDrawing>(0, 0);
  EXPECT_EQ(fresh->BaseColor(), clGray);
  EXPECT_EQ(fresh->PinColor(), clYellow);
  EXPECT_EQ(fresh->JumperColor(), clMaroon);
  EXPECT_EQ(fresh->Orientation(), otUp);
  EXPECT_EQ(fresh->BorderStyle(), bsSingle);
  EXPECT_FALSE(fresh->SwapPending());
  EXPECT_FALSE(fresh->Painted());
  // Removed before the window settles, so it is never painted and takes no part in the cases that
  // follow.
  delete fresh;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new control, so each write is measured against the defaults and not against
    // what an earlier case left.
    auto* drawing = scene.Add<PaintCounting<CoordinateDrawing>>(10, 10);
    drawing->SetBounds(10, 10, 34, 18);
    Scene::Settle();
    // The first showing paints the control in any case; counting from here leaves only the paints
    // caused by the write.
    drawing->Paints = 0;

    c.write(*drawing);
    Scene::Settle();

    EXPECT_TRUE(c.stored(*drawing));
    // Only whether a repaint came is compared, not how many, as one write may lead to more than
    // one paint.
    EXPECT_EQ(drawing->Paints > 0, c.repaints);
    delete drawing;
    // Lets the window repaint the place that was uncovered before the next control is put there.
    Scene::Settle();
  }
}
