// TCanvas shapes on a TBitmap, pixel for pixel: the shape (x1, y1, x2, y2) covers x1 <= x < x2 and
// y1 <= y < y2, a solid pen outlines its outermost pixels, a clear pen draws no outline, and the
// result is symmetric.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

namespace {

constexpr TColor kPen = clRed, kBrush = clBlue, kBack = clWhite;
enum class Kind { Rectangle, RoundRect, Ellipse };

struct ShapeCase {
  const char* name;
  Kind kind;
  int x1, y1, x2, y2, ew, eh;
  // Rows y1 - 1 to y2, columns x1 - 1 to x2 (a ring of background around the box) with solid pen
  // and brush: '#' pen, 'o' brush, '.' untouched background.
  std::vector<const char*> art;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// Draws the case on a white 40 x 24 bitmap with the given pen and brush styles.
void Draw(TBitmap& bitmap, const ShapeCase& c, TPenStyle pen, TBrushStyle brush) {
  bitmap.SetSize(40, 24);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Pen().Color = kPen;
  canvas.Pen().Style = pen;
  canvas.Brush().Color = kBrush;
  canvas.Brush().Style = brush;
  switch (c.kind) {
    case Kind::Rectangle: canvas.Rectangle(c.x1, c.y1, c.x2, c.y2); break;
    case Kind::RoundRect: canvas.RoundRect(c.x1, c.y1, c.x2, c.y2, c.ew, c.eh); break;
    case Kind::Ellipse: canvas.Ellipse(c.x1, c.y1, c.x2, c.y2); break;
  }
}

char Symbol(TColor color) { return color == kPen ? '#' : color == kBrush ? 'o' : color == kBack ? '.' : '?'; }

std::vector<std::string> Render(TBitmap& bitmap, const ShapeCase& c) {
  std::vector<std::string> rows;
  for (int y = c.y1 - 1; y <= c.y2; ++y) {
    std::string row;
    for (int x = c.x1 - 1; x <= c.x2; ++x) row += Symbol(bitmap.Canvas().Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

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

class CanvasShapeTest : public ::testing::TestWithParam<ShapeCase> {};

}  // namespace

TEST_P(CanvasShapeTest, SolidPenAndBrushDrawExactlyTheExpectedPixels) {
  const ShapeCase& c = GetParam();
  TBitmap bitmap;
  Draw(bitmap, c, psSolid, bsSolidBrush);
  const std::vector<std::string> expected(c.art.begin(), c.art.end());
  EXPECT_EQ(Render(bitmap, c), expected);
}

TEST_P(CanvasShapeTest, CoversOnlyItsBoxAndTouchesAllFourSides) {
  const ShapeCase& c = GetParam();
  TBitmap bitmap;
  Draw(bitmap, c, psSolid, bsSolidBrush);
  TCanvas& canvas = bitmap.Canvas();
  bool left = false, right = false, top = false, bottom = false;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inBox = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
      const bool drawn = canvas.Pixel(x, y) != kBack;
      if (!inBox) {
        EXPECT_FALSE(drawn) << "outside the box at " << x << "," << y;
      }
      left |= drawn && x == c.x1;
      right |= drawn && x == c.x2 - 1;
      top |= drawn && y == c.y1;
      bottom |= drawn && y == c.y2 - 1;
    }
  }
  EXPECT_TRUE(left && right && top && bottom);
}

TEST_P(CanvasShapeTest, IsSymmetricLeftRightAndTopBottom) {
  const ShapeCase& c = GetParam();
  TBitmap bitmap;
  Draw(bitmap, c, psSolid, bsSolidBrush);
  TCanvas& canvas = bitmap.Canvas();
  for (int y = c.y1; y < c.y2; ++y) {
    for (int x = c.x1; x < c.x2; ++x) {
      const int mirrorX = c.x1 + c.x2 - 1 - x, mirrorY = c.y1 + c.y2 - 1 - y;
      EXPECT_EQ(canvas.Pixel(x, y), canvas.Pixel(mirrorX, y)) << x << "," << y;
      EXPECT_EQ(canvas.Pixel(x, y), canvas.Pixel(x, mirrorY)) << x << "," << y;
    }
  }
}

// The outline is exactly the shape's pixels with a 4-neighbour outside the shape.
TEST_P(CanvasShapeTest, SolidPenOutlinesTheOutermostPixels) {
  const ShapeCase& c = GetParam();
  TBitmap bitmap;
  Draw(bitmap, c, psSolid, bsSolidBrush);
  TCanvas& canvas = bitmap.Canvas();
  auto inShape = [&](int x, int y) { return canvas.Pixel(x, y) != kBack; };
  for (int y = c.y1; y < c.y2; ++y) {
    for (int x = c.x1; x < c.x2; ++x) {
      if (!inShape(x, y)) continue;
      const bool edge = !inShape(x - 1, y) || !inShape(x + 1, y) || !inShape(x, y - 1) || !inShape(x, y + 1);
      EXPECT_EQ(canvas.Pixel(x, y), edge ? kPen : kBrush) << x << "," << y;
    }
  }
}

TEST_P(CanvasShapeTest, ClearPenFillsTheSameShapeWithoutOutline) {
  const ShapeCase& c = GetParam();
  TBitmap solid, clear;
  Draw(solid, c, psSolid, bsSolidBrush);
  Draw(clear, c, psClear, bsSolidBrush);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      const TColor before = solid.Canvas().Pixel(x, y);
      EXPECT_EQ(clear.Canvas().Pixel(x, y), before == kBack ? kBack : kBrush) << x << "," << y;
    }
  }
}

TEST_P(CanvasShapeTest, ClearBrushLeavesTheInsideUntouched) {
  const ShapeCase& c = GetParam();
  TBitmap solid, hollow;
  Draw(solid, c, psSolid, bsSolidBrush);
  Draw(hollow, c, psSolid, bsClearBrush);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      const TColor before = solid.Canvas().Pixel(x, y);
      EXPECT_EQ(hollow.Canvas().Pixel(x, y), before == kPen ? kPen : kBack) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasShapeTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& instance) {
                           return std::string(instance.param.name);
                         });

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
  bitmap.Canvas().Rectangle(3, 3, 3, 8);
  bitmap.Canvas().Ellipse(2, 2, 8, 2);
  bitmap.Canvas().RoundRect(4, 4, 4, 4, 2, 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(bitmap.Canvas().Pixel(x, y), clWhite);
}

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
  bitmap.Canvas().SetPixel(0, 0, RGB(0x11, 0x22, 0x33));
  const std::uint8_t* row = bitmap.ScanLine(0);
  EXPECT_EQ(row[0], 0x33);  // blue
  EXPECT_EQ(row[1], 0x22);  // green
  EXPECT_EQ(row[2], 0x11);  // red
  bitmap.Canvas().SetPixel(1, 0, clBtnFace);
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 0) >> 24, 0u);
}

TEST(CanvasTest, DrawingReachingPastTheBitmapIsClipped) {
  TBitmap bitmap;
  bitmap.SetSize(6, 6);
  bitmap.Canvas().Brush().Color = clBlue;
  bitmap.Canvas().Ellipse(-20, -20, 40, 40);
  bitmap.Canvas().Brush().Color = clYellow;
  bitmap.Canvas().Rectangle(-5, -5, 3, 3);
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 1), clYellow);
  EXPECT_EQ(bitmap.Canvas().Pixel(2, 2), clBlack);  // the rectangle's bottom-right corner
  EXPECT_EQ(bitmap.Canvas().Pixel(3, 3), clBlue);
}
