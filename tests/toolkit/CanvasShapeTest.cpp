// TCanvas shapes on a TBitmap, pixel for pixel: the shape (x1, y1, x2, y2) covers x1 <= x < x2 and
// y1 <= y < y2, a solid pen outlines its outermost pixels, a clear pen draws no outline, and the
// result is symmetric. A hand-drawn table fixes a few shapes exactly; a sweep of every other small
// size holds the rest to the same rules.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

namespace {

// The three colours must stay distinct: Symbol and Drawn tell outline, fill and background apart
// by colour alone.
constexpr TColor kPen = clRed, kBrush = clBlue, kBack = clWhite;
enum class Kind { Rectangle, RoundRect, Ellipse };

// One hand-drawn shape. The art needs y2 - y1 + 2 rows of x2 - x1 + 2 characters: the box (1, 1,
// 6, 5) is 5 wide and 4 high, so it takes 6 rows of 7. The corner sizes ew and eh reach the canvas
// only for a RoundRect.
struct ShapeCase {
  const char* name;
  Kind kind;
  int x1, y1, x2, y2, ew, eh;
  // Rows y1 - 1 to y2, columns x1 - 1 to x2 (a ring of background around the box) with solid pen
  // and brush: '#' pen, 'o' brush, '.' untouched background.
  std::vector<const char*> art;
};

// Lets GoogleTest show the parameter by its name instead of dumping the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// A shape as the canvas is asked to draw it.
struct Shape {
  Kind kind;
  int x1, y1, x2, y2, ew, eh;
};

// Writes the shape like the canvas call that draws it, for example "RoundRect(2, 3, 7, 9, 4, 4)",
// so a failure message can be turned into a single call for debugging. The corner sizes appear
// only where they have an effect.
std::ostream& operator<<(std::ostream& out, const Shape& s) {
  switch (s.kind) {
    case Kind::Rectangle: out << "Rectangle"; break;
    case Kind::RoundRect: out << "RoundRect"; break;
    case Kind::Ellipse: out << "Ellipse"; break;
  }
  out << "(" << s.x1 << ", " << s.y1 << ", " << s.x2 << ", " << s.y2;
  if (s.kind == Kind::RoundRect) out << ", " << s.ew << ", " << s.eh;
  return out << ")";
}

// Large enough to leave background around every shape: the table reaches x2 = 33 and y2 = 17, and
// the sweep reaches 3 + 20 = 23 both ways. Pixels drawn past a box therefore show up instead of
// being clipped. Enlarge these along with kMaxSide or the table.
constexpr int kBitmapWidth = 40, kBitmapHeight = 26;

// Draws the shape on a white bitmap with the given pen and brush styles.
void Draw(TBitmap& bitmap, const Shape& s, TPenStyle pen, TBrushStyle brush) {
  // Nothing is cleared here; the white background is that of a newly sized bitmap, so each caller
  // passes a fresh one.
  bitmap.SetSize(kBitmapWidth, kBitmapHeight);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = kPen;
  canvas.Pen().Style = pen;
  canvas.Brush().Color = kBrush;
  canvas.Brush().Style = brush;
  switch (s.kind) {
    case Kind::Rectangle: canvas.Rectangle(s.x1, s.y1, s.x2, s.y2); break;
    case Kind::RoundRect: canvas.RoundRect(s.x1, s.y1, s.x2, s.y2, s.ew, s.eh); break;
    case Kind::Ellipse: canvas.Ellipse(s.x1, s.y1, s.x2, s.y2); break;
  }
}

// Any colour other than the three, such as a blended edge pixel, becomes '?', which no art row
// contains, so it fails the comparison.
char Symbol(TColor color) { return color == kPen ? '#' : color == kBrush ? 'o' : color == kBack ? '.' : '?'; }

// Reads the box together with the ring one pixel wide around it, so that a shape drawn one pixel
// too far differs from the art as well.
std::vector<std::string> Render(TBitmap& bitmap, const ShapeCase& c) {
  std::vector<std::string> rows;
  for (int y = c.y1 - 1; y <= c.y2; ++y) {
    std::string row;
    for (int x = c.x1 - 1; x <= c.x2; ++x) row += Symbol(bitmap.Canvas().Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

// The two 6 x 6 ellipses differ only in their left edge, 8 and 7, and have the same art: an even
// or odd position must not change the shape. In the 10 x 8 round rectangle with 4 x 4 corners, the
// top row has 8 pen pixels, one short at each end.
const std::vector<ShapeCase> kShapes = {
    {"Rectangle_1_1_6_5",
     Kind::Rectangle,
     1,
     1,
     6,
     5,
     0,
     0,
     {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
    {"Ellipse_8_6_14_12",
     Kind::Ellipse,
     8,
     6,
     14,
     12,
     0,
     0,
     {"........", "..####..", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".#oooo#.", "..####..", "........"}},
    {"Ellipse_7_6_13_12",
     Kind::Ellipse,
     7,
     6,
     13,
     12,
     0,
     0,
     {"........", "..####..", ".#oooo#.", ".#oooo#.", ".#oooo#.", ".#oooo#.", "..####..", "........"}},
    {"Ellipse_1_1_12_8",
     Kind::Ellipse,
     1,
     1,
     12,
     8,
     0,
     0,
     {".............", "....#####....", "..##ooooo##..", ".#ooooooooo#.", ".#ooooooooo#.", ".#ooooooooo#.",
      "..##ooooo##..", "....#####....", "............."}},
    {"RoundRect_1_1_11_9_4_4",
     Kind::RoundRect,
     1,
     1,
     11,
     9,
     4,
     4,
     {"............", "..########..", ".#oooooooo#.", ".#oooooooo#.", ".#oooooooo#.", ".#oooooooo#.", ".#oooooooo#.",
      ".#oooooooo#.", "..########..", "............"}},
    {"RoundRect_1_1_33_17_9_9",
     Kind::RoundRect,
     1,
     1,
     33,
     17,
     9,
     9,
     {"..................................", "...############################...",
      "..#oooooooooooooooooooooooooooo#..", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", "..#oooooooooooooooooooooooooooo#..",
      "...############################...", ".................................."}},
    {"RoundRect_1_1_33_16_8_8",
     Kind::RoundRect,
     1,
     1,
     33,
     16,
     8,
     8,
     {"..................................", "...############################...",
      "..#oooooooooooooooooooooooooooo#..", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      ".#oooooooooooooooooooooooooooooo#.", ".#oooooooooooooooooooooooooooooo#.",
      "..#oooooooooooooooooooooooooooo#..", "...############################...",
      ".................................."}},
};

// Holds no state; it only ties the table's entries to the test below as parameters.
class CanvasShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The shapes beyond the table, held to the rules below: each family draws every width and height
// from 1 to kMaxSide at one origin.
constexpr int kMaxSide = 20;

// What stays the same over one sweep: the kind, the corner sizes and the top-left corner. Only the
// width and height vary.
struct ShapeFamily {
  const char* name;
  Kind kind;
  int ew, eh;
  int left, top;
};

// Shows the family by name in GoogleTest's output, as for ShapeCase.
void PrintTo(const ShapeFamily& f, std::ostream* out) { *out << f.name; }

// Odd and even origins; corners odd and even, of no width, and larger than any box of the sweep.
const std::vector<ShapeFamily> kFamilies = {
    {"Rectangle_At2_3", Kind::Rectangle, 0, 0, 2, 3},
    {"Rectangle_At3_2", Kind::Rectangle, 0, 0, 3, 2},
    {"Ellipse_At2_3", Kind::Ellipse, 0, 0, 2, 3},
    {"Ellipse_At3_2", Kind::Ellipse, 0, 0, 3, 2},
    {"RoundRect_2x2_At2_3", Kind::RoundRect, 2, 2, 2, 3},
    {"RoundRect_3x3_At3_2", Kind::RoundRect, 3, 3, 3, 2},
    {"RoundRect_4x4_At2_3", Kind::RoundRect, 4, 4, 2, 3},
    {"RoundRect_4x4_At3_2", Kind::RoundRect, 4, 4, 3, 2},
    {"RoundRect_5x5_At2_3", Kind::RoundRect, 5, 5, 2, 3},
    {"RoundRect_5x5_At3_2", Kind::RoundRect, 5, 5, 3, 2},
    {"RoundRect_6x9_At2_3", Kind::RoundRect, 6, 9, 2, 3},
    {"RoundRect_9x6_At3_2", Kind::RoundRect, 9, 6, 3, 2},
    {"RoundRect_8x8_At3_2", Kind::RoundRect, 8, 8, 3, 2},
    {"RoundRect_7x12_At2_3", Kind::RoundRect, 7, 12, 2, 3},
    {"RoundRect_0x6_At2_3", Kind::RoundRect, 0, 6, 2, 3},
    {"RoundRect_25x25_At2_3", Kind::RoundRect, 25, 25, 2, 3},
    {"RoundRect_25x25_At3_2", Kind::RoundRect, 25, 25, 3, 2},
    {"RoundRect_40x7_At3_2", Kind::RoundRect, 40, 7, 3, 2},
};

// One instance stands for a whole family, so a single test run covers 20 x 20 = 400 shapes.
class CanvasShapeSweep : public ::testing::TestWithParam<ShapeFamily> {};

using Property = std::function<::testing::AssertionResult(const Shape&)>;

// Checks the property on every shape of the family, naming each shape that breaks it.
void ExpectEveryShape(const ShapeFamily& f, const Property& property) {
  // Counts every shape that breaks the rule, including those past the reporting limit below.
  int failures = 0;
  for (int width = 1; width <= kMaxSide; ++width) {
    for (int height = 1; height <= kMaxSide; ++height) {
      // The right and bottom edges are exclusive, so adding the size to the origin gives exactly
      // that many pixels: left 2 and width 5 cover columns 2 to 6.
      const Shape shape{f.kind, f.left, f.top, f.left + width, f.top + height, f.ew, f.eh};
      const ::testing::AssertionResult result = property(shape);
      // The counter goes up only for a failed shape, because && stops at a good result. Only the
      // first 12 are described, which keeps a rule broken by hundreds of shapes readable.
      if (!result && ++failures <= 12) ADD_FAILURE() << shape << ": " << result.message();
    }
  }
  // Gives the full number of failures, which the messages above may not show.
  EXPECT_EQ(failures, 0) << "shapes of " << f.name << " breaking the rule";
}

// Pen and brush both count as drawn, which holds only while neither has the background colour.
bool Drawn(TBitmap& bitmap, int x, int y) { return bitmap.Canvas().Pixel(x, y) != kBack; }

}  // namespace

// Compares all rows at once, so a failure prints the expected and the actual picture together.
TEST_P(CanvasShapeTest, SolidPenAndBrushDrawExactlyTheExpectedPixels) {
  const ShapeCase& c = GetParam();
  TBitmap bitmap;
  Draw(bitmap, Shape{c.kind, c.x1, c.y1, c.x2, c.y2, c.ew, c.eh}, psSolid, bsSolidBrush);
  const std::vector<std::string> expected(c.art.begin(), c.art.end());
  EXPECT_EQ(Render(bitmap, c), expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& instance) {
                           // GoogleTest wants unique instance names made of letters, digits and
                           // underscores, which is why the tables write origins as "At2_3".
                           return std::string(instance.param.name);
                         });

TEST_P(CanvasShapeSweep, CoversOnlyItsBoxAndTouchesAllFourSides) {
  // Scans the whole bitmap rather than the box alone, so a stray pixel anywhere is found.
  ExpectEveryShape(GetParam(), [](const Shape& s) -> ::testing::AssertionResult {
    TBitmap bitmap;
    Draw(bitmap, s, psSolid, bsSolidBrush);
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < kBitmapHeight; ++y) {
      for (int x = 0; x < kBitmapWidth; ++x) {
        if (!Drawn(bitmap, x, y)) continue;
        if (x < s.x1 || x >= s.x2 || y < s.y1 || y >= s.y2)
          return ::testing::AssertionFailure() << "drawn outside the box at " << x << "," << y;
        // The four flags gather over all drawn pixels, and one pixel may set several: in a 1 x 1
        // shape the single pixel touches all four sides.
        left |= x == s.x1;
        right |= x == s.x2 - 1;
        top |= y == s.y1;
        bottom |= y == s.y2 - 1;
      }
    }
    if (left && right && top && bottom) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "does not reach" << (left ? "" : " the left") << (right ? "" : " the right") << (top ? "" : " the top")
           << (bottom ? "" : " the bottom");
  });
}

TEST_P(CanvasShapeSweep, IsSymmetricLeftRightAndTopBottom) {
  ExpectEveryShape(GetParam(), [](const Shape& s) -> ::testing::AssertionResult {
    TBitmap bitmap;
    Draw(bitmap, s, psSolid, bsSolidBrush);
    const TCanvas& canvas = bitmap.Canvas();
    for (int y = s.y1; y < s.y2; ++y) {
      for (int x = s.x1; x < s.x2; ++x) {
        // The mirror of a column in a half-open box is x1 + x2 - 1 - x. With x1 = 2 and x2 = 7,
        // column 2 pairs with 6, 3 with 5, and 4 with itself. Leaving out the - 1 would pair
        // column 2 with 7, outside the box.
        const int mirrorX = s.x1 + s.x2 - 1 - x, mirrorY = s.y1 + s.y2 - 1 - y;
        if (canvas.Pixel(x, y) != canvas.Pixel(mirrorX, y))
          return ::testing::AssertionFailure() << x << "," << y << " differs from " << mirrorX << "," << y;
        // Colours are compared, not just coverage, so the outline has to be symmetric as well as
        // the silhouette.
        if (canvas.Pixel(x, y) != canvas.Pixel(x, mirrorY))
          return ::testing::AssertionFailure() << x << "," << y << " differs from " << x << "," << mirrorY;
      }
    }
    return ::testing::AssertionSuccess();
  });
}

// The outline is exactly the shape's pixels with a 4-neighbour outside the shape.
TEST_P(CanvasShapeSweep, SolidPenOutlinesTheOutermostPixels) {
  ExpectEveryShape(GetParam(), [](const Shape& s) -> ::testing::AssertionResult {
    TBitmap bitmap;
    Draw(bitmap, s, psSolid, bsSolidBrush);
    for (int y = s.y1; y < s.y2; ++y) {
      for (int x = s.x1; x < s.x2; ++x) {
        if (!Drawn(bitmap, x, y)) continue;
        // The neighbours can be read without a bounds check: the origins are at least 2 and the
        // boxes end at 23 or less, inside the 40 x 26 bitmap. Diagonal neighbours do not count, so
        // a pixel with background only at a corner has to be brush.
        const bool edge = !Drawn(bitmap, x - 1, y) || !Drawn(bitmap, x + 1, y) || !Drawn(bitmap, x, y - 1) ||
                          !Drawn(bitmap, x, y + 1);
        if (bitmap.Canvas().Pixel(x, y) != (edge ? kPen : kBrush))
          return ::testing::AssertionFailure() << x << "," << y << " should be " << (edge ? "pen" : "brush");
      }
    }
    return ::testing::AssertionSuccess();
  });
}

// Draws the shape with the given styles and with a solid pen and brush, and compares each pixel
// with what the solid drawing's pixel says it should be.
::testing::AssertionResult LooksLikeTheSolidDrawing(const Shape& s, TPenStyle pen, TBrushStyle brush,
                                                    TColor (*expected)(TColor solid)) {
  // Both drawings use the same box on bitmaps of the same size, and the whole bitmaps are
  // compared, so pixels outside the shape must agree too. The solid drawing is the reference,
  // which other tests hold to the rules. A plain function pointer takes the mapping, so the
  // lambdas passed in cannot capture.
  TBitmap solid, other;
  Draw(solid, s, psSolid, bsSolidBrush);
  Draw(other, s, pen, brush);
  for (int y = 0; y < kBitmapHeight; ++y) {
    for (int x = 0; x < kBitmapWidth; ++x) {
      const TColor want = expected(solid.Canvas().Pixel(x, y)), is = other.Canvas().Pixel(x, y);
      if (is != want)
        return ::testing::AssertionFailure()
               << x << "," << y << " should be " << Symbol(want) << ", is " << Symbol(is);
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_P(CanvasShapeSweep, ClearPenFillsTheSameShapeWithoutOutline) {
  ExpectEveryShape(GetParam(), [](const Shape& s) {
    // Outline pixels are expected in the brush colour: without a pen the fill extends to the edge
    // of the shape instead of stopping inside it.
    return LooksLikeTheSolidDrawing(s, psClear, bsSolidBrush,
                                    [](TColor solid) { return solid == kBack ? kBack : kBrush; });
  });
}

TEST_P(CanvasShapeSweep, ClearBrushLeavesTheInsideUntouched) {
  ExpectEveryShape(GetParam(), [](const Shape& s) {
    // Brush pixels are expected as background, while the outline stays where the solid drawing has
    // it.
    return LooksLikeTheSolidDrawing(s, psSolid, bsClearBrush,
                                    [](TColor solid) { return solid == kPen ? kPen : kBack; });
  });
}

// Families added to kFamilies run through every sweep test without further changes.
INSTANTIATE_TEST_SUITE_P(Sweep, CanvasShapeSweep, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<ShapeFamily>& instance) {
                           return std::string(instance.param.name);
                         });

// Both pairs of corners are swapped at once, and the canvas has to put them in order itself.
TEST(CanvasTest, SwappedCornersDrawTheSameRectangle) {
  TBitmap a, b;
  a.SetSize(10, 10);
  b.SetSize(10, 10);
  a.Canvas().Rectangle(1, 2, 7, 8);
  b.Canvas().Rectangle(7, 8, 1, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(a.Canvas().Pixel(x, y), b.Canvas().Pixel(x, y));
}

TEST(CanvasTest, EmptyBoxDrawsNothing) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  bitmap.Canvas().Brush().Color = clBlack;
  // The three boxes have no width, no height and neither. The black brush and the default pen
  // would both show against white if one pixel were drawn.
  bitmap.Canvas().Rectangle(3, 3, 3, 8);
  bitmap.Canvas().Ellipse(2, 2, 8, 2);
  bitmap.Canvas().RoundRect(4, 4, 4, 4, 2, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(bitmap.Canvas().Pixel(x, y), clWhite);
}

// Checks that no gap lies between outline and fill and that the last column, 33, and the last row,
// 17, are covered.
TEST(CanvasTest, SameColourPenAndBrushFillTheWholeBox) {
  TBitmap bitmap;
  bitmap.SetSize(34, 18);
  bitmap.Canvas().Pen().Color = clGray;
  bitmap.Canvas().Brush().Color = clGray;
  bitmap.Canvas().Rectangle(0, 0, 34, 18);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 34; ++x) ASSERT_EQ(bitmap.Canvas().Pixel(x, y), clGray);
}

TEST(CanvasTest, SystemColoursAreResolvedAndPixelsAreBlueGreenRedX) {
  TBitmap bitmap;
  bitmap.SetSize(4, 1);
  // The three components differ, so any exchange of bytes in the scan line shows.
  bitmap.Canvas().SetPixel(0, 0, RGB(0x11, 0x22, 0x33));
  const std::uint8_t* row = bitmap.ScanLine(0);
  EXPECT_EQ(row[0], 0x33);  // blue
  EXPECT_EQ(row[1], 0x22);  // green
  EXPECT_EQ(row[2], 0x11);  // red
  bitmap.Canvas().SetPixel(1, 0, clBtnFace);
  // A system colour is stored as the RGB value it stands for, so it reads back resolved and with a
  // zero top byte.
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 0) >> 24, 0u);
}

TEST(CanvasTest, DrawingReachingPastTheBitmapIsClipped) {
  TBitmap bitmap;
  bitmap.SetSize(6, 6);
  bitmap.Canvas().Brush().Color = clBlue;
  // The ellipse is centred near (10, 10) with a radius of about 30, so its outline lies wholly
  // outside the 6 x 6 bitmap and only fill is visible.
  bitmap.Canvas().Ellipse(-20, -20, 40, 40);
  bitmap.Canvas().Brush().Color = clYellow;
  // Only columns and rows 0 to 2 of this box are on the bitmap. Its left and top outlines are cut
  // off, so (1, 1) is fill.
  bitmap.Canvas().Rectangle(-5, -5, 3, 3);
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 1), clYellow);
  EXPECT_EQ(bitmap.Canvas().Pixel(2, 2), clBlack);  // the rectangle's bottom-right corner
  EXPECT_EQ(bitmap.Canvas().Pixel(3, 3), clBlue);
}
