// The ring shading, seen through the three looks a highlight shows over what lies beneath it.
#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/RingShading.h"
#include "toolkit/Colors.h"
#include "toolkit/Messages.h"
#include "toolkit/WinControl.h"

namespace {

enum class Look { Idle, Hover, Glow };

// A highlight over a uniform grey window, painted in each of its three looks: idle, emphasised
// (the hovered look) and emphasised and hovered (the glowing one).
class ShadedHighlight {
 public:
  // Away from the window's corner, so reads from the painted image must add this offset while
  // reads from the kept bitmaps must not.
  static constexpr TPoint kPlace{10, 20};

  ShadedHighlight(int grey, THighlightType type, int width = 65, int height = 65) {
    FBackground.SetBounds(0, 0, 100, 100);
    FBackground.SetColor(RGB(grey, grey, grey));
    FHighlight = new TBoardHighlight(&FBackground);
    FHighlight->SetParent(&FBackground);
    FHighlight->SetBounds(kPlace.X, kPlace.Y, width, height);
    FHighlight->SetHighlightType(type);
    FHighlight->SetCreatePopup(false);
    PaintLook(Look::Idle);
  }

  // Paints the window with the highlight in a look, once the type has changed as the test says.
  void PaintLook(Look look) {
    FHighlight->SetEmphasis(look != Look::Idle, false);
    if (look == Look::Glow && !FHighlight->Hovered()) FHighlight->Perform(CM_MOUSEENTER, 0, 0);
    QImage& painted = FPainted[static_cast<int>(look)];
    painted = QImage(100, 100, QImage::Format_RGB32);
    FBackground.PaintTo(painted, Rect(0, 0, 100, 100));
  }

  // Any look other than Hover yields the glow bitmap, so Idle has to be handled before calling
  // this, as Pixel does.
  const TBitmap& Kept(Look look) const {
    return look == Look::Hover ? FHighlight->HoverBitmap() : FHighlight->GlowBitmap();
  }

  // Changes the type without painting again, so FPainted keeps the idle look from construction.
  void SetType(THighlightType type) { FHighlight->SetHighlightType(type); }

  // The look's pixel as (red, green, blue), as painted on the window.
  TColor Pixel(Look look, int x, int y) {
    if (FPainted[static_cast<int>(look)].isNull()) PaintLook(look);
    const QRgb painted = FPainted[static_cast<int>(look)].pixel(kPlace.X + x, kPlace.Y + y);
    return RGB(qRed(painted), qGreen(painted), qBlue(painted));
  }

 private:
  TWinControl FBackground{nullptr};
  TBoardHighlight* FHighlight = nullptr;
  QImage FPainted[3];
};

struct ShadeCase {
  const char* what;
  int grey;
  THighlightType type;
  int x, y;
  Look look;
  TColor expected;
};

// A 65 pixel side runs from 0 to 64 with its centre at 32, so x = 60 lies at r = 28 / 32 = 0.875,
// and x = 56 at 24 / 32 = 0.75, whose square is d = 0.5625. At x = 60 the idle yellow ring is
// halfway between grey and full colour: red (128 + 255) / 2 = 191.5 becomes 192 and blue 128 / 2 =
// 64. Halves go to the even neighbour, so grey 101 gives blue 50 and grey 103 gives 52. The blue
// ring is there a quarter of the way: 128 * 0.75 = 96.
const std::vector<ShadeCase> kShades = {
    {"centre, inner disc", 128, htSettings, 32, 32, Look::Idle, RGB(138, 138, 118)},
    {"centre, inner disc", 128, htSettings, 32, 32, Look::Hover, RGB(143, 143, 113)},
    {"centre, inner disc", 128, htSettings, 32, 32, Look::Glow, RGB(148, 148, 108)},
    {"d = 0.5625, still the inner disc", 128, htSettings, 56, 32, Look::Idle, RGB(138, 138, 118)},
    {"d = 0.5625, still the inner disc", 128, htSettings, 56, 32, Look::Hover, RGB(143, 143, 113)},
    {"d = 0.5625, still the inner disc", 128, htSettings, 56, 32, Look::Glow, RGB(148, 148, 108)},
    {"r = 0.875, middle of the ring", 128, htSettings, 60, 32, Look::Idle, RGB(192, 192, 64)},
    {"r = 0.875, middle of the ring", 128, htSettings, 60, 32, Look::Hover, RGB(223, 223, 32)},
    {"r = 0.875, white glow line", 128, htSettings, 60, 32, Look::Glow, RGB(255, 255, 255)},
    {"r = 0.8125", 128, htSettings, 58, 32, Look::Idle, RGB(160, 160, 96)},
    {"r = 0.8125, doubled h exactly 1: full colour", 128, htSettings, 58, 32, Look::Glow, RGB(255, 255, 0)},
    {"corner, outside the ellipse", 128, htSettings, 0, 0, Look::Idle, RGB(128, 128, 128)},
    {"corner, outside the ellipse", 128, htSettings, 0, 0, Look::Hover, RGB(128, 128, 128)},
    {"corner, outside the ellipse", 128, htSettings, 0, 0, Look::Glow, RGB(128, 128, 128)},
    {"on the ellipse", 128, htSettings, 64, 32, Look::Idle, RGB(128, 128, 128)},
    {"on the ellipse", 128, htSettings, 64, 32, Look::Hover, RGB(128, 128, 128)},
    {"on the ellipse", 128, htSettings, 64, 32, Look::Glow, RGB(128, 128, 128)},
    {"50.5 rounds down to even", 101, htSettings, 60, 32, Look::Idle, RGB(178, 178, 50)},
    {"51.5 rounds up to even", 103, htSettings, 60, 32, Look::Idle, RGB(179, 179, 52)},
    {"blue ring, centre", 128, htOptions, 32, 32, Look::Idle, RGB(123, 123, 133)},
    {"blue ring, middle", 128, htOptions, 60, 32, Look::Idle, RGB(96, 96, 160)},
};

TEST(RingShading, LooksOverAUniformBackground) {
  for (const ShadeCase& c : kShades) {
    SCOPED_TRACE(testing::Message() << c.what << " at (" << c.x << ", " << c.y << "), look "
                                    << static_cast<int>(c.look) << ", grey " << c.grey);
    // A new highlight for each case, so no look depends on an earlier type or grey.
    ShadedHighlight shaded(c.grey, c.type);
    EXPECT_EQ(shaded.Pixel(c.look, c.x, c.y), c.expected);
  }
}

TEST(RingShading, SizesBelowTwoStayUnshaded) {
  const TColor grey = RGB(128, 128, 128);
  for (auto [width, height] : {std::pair{1, 65}, std::pair{65, 1}, std::pair{1, 1}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    ShadedHighlight shaded(128, htSettings, width, height);
    for (Look look : {Look::Idle, Look::Hover, Look::Glow}) {
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(shaded.Pixel(look, x, y), grey) << x << ", " << y;
      if (look != Look::Idle) {
        EXPECT_EQ(shaded.Kept(look).Width(), width) << "kept once shown";
      }
    }
  }
  ShadedHighlight empty(128, htSettings, 0, 0);
  empty.PaintLook(Look::Hover);
  EXPECT_TRUE(empty.Kept(Look::Hover).Empty());
}

}  // namespace

namespace {

TEST(RingShading, LooksFirstShownAfterATypeChangeKeepTheColoursOfTheFirstPaint) {
  ShadedHighlight changed(128, htSettings), kept(128, htSettings);
  changed.SetType(htOptions);
  for (Look look : {Look::Hover, Look::Glow})
    for (int x : {32, 58, 60}) EXPECT_EQ(changed.Pixel(look, x, 32), kept.Pixel(look, x, 32)) << x;
}

// Fills a bitmap of the given scale with grey, or with a checkerboard of two greys by device pixel.
void FillGreys(TBitmap& bitmap, int scale, int grey, int otherGrey) {
  bitmap.SetScale(scale);
  bitmap.SetSize(20, 12);
  for (int y = 0; y < 12 * scale; ++y)
    for (int x = 0; x < 20 * scale; ++x) {
      // Equal greys give a uniform bitmap. Different ones alternate by device pixel, so at scale 2
      // each 2 x 2 block holds both.
      const int value = (x + y) % 2 ? otherGrey : grey;
      reinterpret_cast<QRgb*>(bitmap.ScanLine(y))[x] = qRgb(value, value, value);
    }
}

TEST(RingShading, AtScaleTwoEachPixelShadesItsBlockAlikeAndKeepsTheDetailBeneath) {
  TBitmap dark, light, fine;
  FillGreys(dark, 1, 60, 60);
  FillGreys(light, 1, 200, 200);
  FillGreys(fine, 2, 60, 200);
  // The two extents are the last column and row of the 20 x 12 bitmap, not its size. The colour
  // has red in the low byte, so 0x0000FFFF is yellow.
  for (TBitmap* bitmap : {&dark, &light, &fine}) ShadeRing(bitmap->Canvas(), 19, 11, true, 0x0000FFFF, 1.0f);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      // The uniform bitmaps show what each grey turns into at a given logical pixel. Device pixel
      // (5, 2) has an odd sum and began as 200, so it must match the light bitmap at (2, 1).
      const TBitmap& expected = (x + y) % 2 ? light : dark;
      ASSERT_EQ(fine.Image().pixel(x, y), expected.Image().pixel(x / 2, y / 2)) << x << ", " << y;
    }
}

// A paint shades only what its clip lets through, wherever the canvas stands on the image, and
// there exactly as a shading of the whole ring.
TEST(RingShading, WithinAClipShadesThosePixelsAsTheWholeRingDoes) {
  struct ClipCase {
    const char* what;
    TPoint origin;  // of the canvas on the image, in pixels
    TRect clip;     // on the image, in pixels
  };
  // The ring covers columns 4 to 23 and rows 3 to 14 of the image, so a clip starting at column 25
  // must change nothing. With the origin at -6 the ring's first six columns fall off the image.
  const ClipCase cases[] = {
      {"the whole ring", {4, 3}, Rect(0, 0, 30, 20)},
      {"its middle", {4, 3}, Rect(9, 6, 17, 12)},
      {"across its left and top edges", {4, 3}, Rect(0, 0, 10, 8)},
      {"across its right and bottom edges", {4, 3}, Rect(14, 9, 30, 20)},
      {"one column", {4, 3}, Rect(12, 0, 13, 20)},
      {"beside it", {4, 3}, Rect(25, 0, 30, 20)},
      {"a canvas standing off the image's left", {-6, 3}, Rect(0, 0, 30, 20)},
  };
  for (const int scale : {1, 2}) {
    TBitmap whole;
    FillGreys(whole, scale, 60, 200);
    // The unclipped reference, made from the same checkerboard at the same scale.
    ShadeRing(whole.Canvas(), 19, 11, false, 0x0000FFFF, 1.0f);
    for (const ClipCase& c : cases) {
      QImage image(30 * scale, 20 * scale, QImage::Format_RGB32);
      // A colour found in neither grey, so shading that strays beyond the ring would show.
      image.fill(qRgb(1, 2, 3));
      for (int y = 0; y < 12 * scale; ++y)
        for (int x = 0; x < 20 * scale; ++x) {
          // The pattern follows the ring's own coordinates and not the image's, so each pixel
          // starts with the same grey as its counterpart in the reference.
          const int value = (x + y) % 2 ? 200 : 60;
          const int atX = x + c.origin.X * scale, atY = y + c.origin.Y * scale;
          // A negative origin puts part of the pattern off the image. The right and bottom need no
          // check, as the ring ends at column 23 of 30 and row 14 of 20.
          if (atX >= 0 && atY >= 0) image.setPixel(atX, atY, qRgb(value, value, value));
        }
      // copy() makes a separate image, so the shading below can't alter the record.
      const QImage before = image.copy();
      TCanvas canvas;
      canvas.SetTarget(&image, c.origin, c.clip, scale);
      ShadeRing(canvas, 19, 11, false, 0x0000FFFF, 1.0f);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          // From device pixel back to ring pixel: at scale 2 with origin -6, x = 0 gives px = 6,
          // and the reference is read at device column 0 + 12 = 12.
          const int px = x / scale - c.origin.X, py = y / scale - c.origin.Y;
          // The clip's right and bottom edges are exclusive, so the one-column clip from 12 to 13
          // lets through column 12 alone.
          const bool inClip = x / scale >= c.clip.Left && x / scale < c.clip.Right && y / scale >= c.clip.Top &&
                              y / scale < c.clip.Bottom;
          const bool onRing = px >= 0 && px < 20 && py >= 0 && py < 12;
          // The reference is read just where the pixel lies on the ring, which keeps the lookup
          // inside its bitmap. Everywhere else the image must be unchanged.
          const QRgb expected = inClip && onRing ? whole.Image().pixel(x - c.origin.X * scale, y - c.origin.Y * scale)
                                                 : before.pixel(x, y);
          ASSERT_EQ(image.pixel(x, y), expected) << c.what << " at scale " << scale << ": " << x << ", " << y;
        }
    }
  }
}

}  // namespace
