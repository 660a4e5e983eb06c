// TBoardImage: aspect ratio and auto size, repaints, centring on the parent, the
// design position, the picture rectangle, design-mode scaling and WM_SHOWFIRSTHIGHLIGHT.
#include "SetupCtrls/BoardImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "template.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/JPEGImage.h"
#include "toolkit/Stream.h"

namespace {

// Counts the paints the control receives, to tell whether a write asked for a repaint.
class PaintCountingBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
  int Paints = 0;
  std::vector<int> LeftAtPaints;  // where each paint found the control

 protected:
  // Left is noted before the base class paints, so a paint that itself moves the control still
  // records the place where it began.
  void PaintWindow(TCanvas& canvas) override {
    ++Paints;
    LeftAtPaints.push_back(Left());
    TBoardImage::PaintWindow(canvas);
  }
};

// Handling one event can post another, as when a move asks for a repaint, so a single round might
// leave paints waiting.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The board photograph, 600 x 599, as the form description holds it.
TPicture& Photograph() {
  // Read on the first call and then shared by all tests that ask for it, so a test must not alter
  // the picture it gets.
  static TPicture picture = [] {
    TPicture p;
    const std::string record = BoardPictureRecord();
    TMemoryStream stream(record);
    p.ReadData(stream);
    return p;
  }();
  return picture;
}

// Either side may be zero. The pixels are never filled in, since the tests that use it look at
// sizes alone; the caller owns the result and hands it on to the picture.
std::unique_ptr<TBitmap> BitmapOfSize(int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(width, height);
  return bitmap;
}

// A shown form of the given outer size with a board image child at (left, top), 499 x 498.
struct Scene {
  // The bounds are set before the form is shown, as the place held before centring becomes the
  // design position. By the time the constructor returns, the image has been centred: made at (7,
  // 9) on a 400 x 300 form, it stands at (-49, -99).
  Scene(int formWidth, int formHeight, int left = 0, int top = 0) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(20, 20, formWidth, formHeight);
    image = new PaintCountingBoardImage(form.get());
    image->SetAutoSize(false);
    image->SetBounds(left, top, 499, 498);
    image->SetParent(form.get());
    form->Show();
    Settle();
  }
  std::unique_ptr<TForm> form;
  PaintCountingBoardImage* image;
};

}  // namespace

TEST(BoardImageTest, AsMadeItShowsThePhotographWholeAtItsOwnSize) {
  TBoardImage image(nullptr);
  image.SetPicture(Photograph());
  EXPECT_EQ(image.BoundsRect(), Bounds(0, 0, 600, 599));
  // The ratio is height over width, so the photograph gives slightly less than 1.
  EXPECT_EQ(image.AspectRatio(), 599.0 / 600.0);
  EXPECT_TRUE(image.Opaque()) << "no panel face is painted under the photograph";
  EXPECT_FALSE(image.DesignPosRecorded()) << "taking the photograph's size is no paint";

  QImage painted(600, 599, QImage::Format_RGB32);
  // A colour to stand out, so that pixels the image fails to paint count as mismatches instead of
  // holding chance values.
  painted.fill(Qt::magenta);
  image.PaintTo(painted, Rect(0, 0, 600, 599));
  TBitmap target;  // the photograph at its own size, for reference
  target.SetSize(600, 599);
  target.Canvas().Draw(0, 0, Photograph().Graphic());
  int mismatches = 0;
  // Counts each differing pixel but reports just the first five, so a wholly wrong picture does
  // not flood the output with up to 359,400 failures.
  for (int y = 0; y < 599; ++y)
    for (int x = 0; x < 600; ++x)
      if (painted.pixel(x, y) != target.Image().pixel(x, y) && ++mismatches <= 5)
        ADD_FAILURE() << "painted " << x << "," << y << " differs from the photograph";
  EXPECT_EQ(mismatches, 0);
  // Painting into an image counts as a first paint too: the flag was still false before PaintTo.
  EXPECT_TRUE(image.DesignPosRecorded());
}

TEST(BoardImageTest, PictureOfZeroSizeLeavesAspectRatioAndSizeAlone) {
  TBoardImage image(nullptr);
  ASSERT_TRUE(image.AutoSize());
  // 30 / 60 gives the ratio 0.5, and auto size takes over the bitmap's size.
  image.Picture()->SetGraphic(BitmapOfSize(60, 30));
  EXPECT_EQ(image.AspectRatio(), 0.5);
  EXPECT_EQ(image.BoundsRect(), Bounds(0, 0, 60, 30));
  // Neither the size nor the proportions of the 60 x 30 bitmap, so a later write that reapplied
  // the old size, or took the ratio from the bounds, would show.
  image.SetBounds(5, 6, 70, 40);
  image.Picture()->SetGraphic(BitmapOfSize(0, 0));
  // One side at zero is tried each way: 80 x 0 would make the ratio 0, and 0 x 80 would divide by
  // zero.
  image.Picture()->SetGraphic(BitmapOfSize(80, 0));
  image.Picture()->SetGraphic(BitmapOfSize(0, 80));
  EXPECT_EQ(image.AspectRatio(), 0.5);
  EXPECT_EQ(image.BoundsRect(), Bounds(5, 6, 70, 40));
}

TEST(BoardImageTest, PhotographWithoutAutoSizeSetsOnlyTheAspectRatio) {
  TBoardImage image(nullptr);
  // Must come before the picture, which would otherwise resize the control to 600 x 599.
  image.SetAutoSize(false);
  image.SetBounds(238, 58, 499, 498);
  image.SetPicture(Photograph());
  image.SetStretch(true);
  // Taken from the photograph, not from the bounds, whose 498 / 499 is a slightly different
  // number.
  EXPECT_EQ(image.AspectRatio(), 599.0 / 600.0);
  EXPECT_EQ(image.BoundsRect(), Bounds(238, 58, 499, 498));
  EXPECT_TRUE(image.Opaque());
}

TEST(BoardImageTest, WritingTheCurrentValueCausesNoRepaint) {
  Scene scene(600, 600);
  PaintCountingBoardImage& image = *scene.image;
  ASSERT_GT(image.Paints, 0) << "the shown form paints its board image";
  const int paints = image.Paints;
  // These four writes repeat the values the control was made with, since Scene sets none of them.
  image.SetStretch(false);
  image.SetCenter(false);
  image.SetScale(true);
  image.SetTransparent(false);
  Settle();
  EXPECT_EQ(image.Paints, paints);
  image.SetStretch(true);  // a real change repaints: the counting works
  Settle();
  EXPECT_GT(image.Paints, paints);
}

TEST(BoardImageTest, CentringTruncatesTowardZero) {
  // The place (7, 9) given here has no part in the result: centring depends on the sizes alone.
  Scene scene(400, 300, 7, 9);
  EXPECT_EQ(scene.image->Left(), -49);  // (400 - 499) div 2, not -50
  EXPECT_EQ(scene.image->Top(), -99);   // (300 - 498) div 2
}

TEST(BoardImageTest, DesignPositionKeepsTheFirstPaintsValues) {
  Scene scene(400, 300, 7, 9);
  TBoardImage& image = *scene.image;
  ASSERT_TRUE(image.DesignPosRecorded());
  EXPECT_EQ(image.DesignLeft(), 7);
  EXPECT_EQ(image.DesignTop(), 9);
  scene.form->SetBounds(20, 20, 700, 650);
  // Resizing the form moves the image by itself, so a repaint is asked for to show that a second
  // paint leaves the design position alone.
  image.Invalidate();
  Settle();
  EXPECT_EQ(image.Left(), 100);  // (700 - 499) div 2: it did paint again
  EXPECT_EQ(image.Top(), 76);
  EXPECT_EQ(image.DesignLeft(), 7);
  EXPECT_EQ(image.DesignTop(), 9);
}

TEST(BoardImageTest, TakesItsPlaceWhenTheParentTakesItsSizeBeforeAnyPaint) {
  TForm form(nullptr);
  form.SetBounds(20, 20, 400, 300);
  auto* image = new PaintCountingBoardImage(&form);
  image->SetAutoSize(false);
  image->SetBounds(7, 9, 499, 498);
  image->SetParent(&form);
  // The form has not been shown yet, so the resize alone must centre the image: (700 - 499) div 2
  // = 100 and (650 - 498) div 2 = 76.
  form.SetBounds(20, 20, 700, 650);  // as a window maximised at its first show
  EXPECT_EQ(image->Paints, 0);
  EXPECT_EQ(image->Left(), 100);
  EXPECT_EQ(image->Top(), 76);
  EXPECT_EQ(image->DesignLeft(), 7) << "the design position is the one before centring";
  EXPECT_EQ(image->DesignTop(), 9);
  form.Show();
  Settle();
  ASSERT_GT(image->Paints, 0);
  // A paint that moved the board would paint the window once more.
  EXPECT_EQ(image->LeftAtPaints, std::vector<int>(image->Paints, 100));
}

TEST(BoardImageTest, AScrolledViewKeepsItsPlaceAcrossPaints) {
  Scene scene(400, 300);
  TBoardImage& image = *scene.image;
  ASSERT_EQ(image.Left(), -49);
  // A child stands at its centred place less the scroll position: -49 - (-49) = 0.
  scene.form->ScrollHorzTo(-49);  // the user scrolls to the board's left edge
  EXPECT_EQ(image.Left(), 0);
  image.Invalidate();
  Settle();
  EXPECT_EQ(image.Left(), 0) << "painting again must not undo the scroll";
  // The form is now wider than the image, so there is nothing left to scroll: the position returns
  // to 0 and the image to its centred place.
  scene.form->SetBounds(20, 20, 700, 650);
  image.Invalidate();
  Settle();
  EXPECT_EQ(scene.form->HorzScrollPosition(), 0);
  EXPECT_EQ(image.Left(), 100);
}

TEST(BoardImageTest, ShowFirstHighlightWithoutFirstDoesNothing) {
  Scene scene(600, 600);
  TBoardImage& image = *scene.image;
  const int paints = scene.image->Paints, components = scene.form->ComponentCount();
  const TRect bounds = image.BoundsRect();
  EXPECT_EQ(image.Perform(WM_SHOWFIRSTHIGHLIGHT, 0, 0), 0);
  // Lets a repaint that the message might have queued arrive before the paints are compared.
  Settle();
  EXPECT_EQ(image.BoundsRect(), bounds);
  EXPECT_EQ(scene.form->ComponentCount(), components);
  EXPECT_EQ(scene.image->Paints, paints);
}

TEST(BoardImageTest, PictureRect) {
  TBoardImage image(nullptr);
  image.SetAutoSize(false);
  image.SetBounds(0, 0, 499, 498);
  image.SetPicture(Photograph());
  EXPECT_EQ(image.PictureRect(), Bounds(0, 0, 600, 599));
  image.SetCenter(true);
  // (499 - 600) div 2 and (498 - 599) div 2 are both -101 div 2, cut toward zero to -50. The odd
  // row is lost at the bottom, as the odd column is on the right.
  EXPECT_EQ(image.PictureRect(), Bounds(-50, -50, 600, 599));  // 50 columns cut off left, 51 right
  image.SetStretch(true);
  // Centring is still on here; stretching wins over it and the picture fills the control.
  EXPECT_EQ(image.PictureRect(), Rect(0, 0, 499, 498));
}

TEST(BoardImageTest, CentredPictureIsDrawnFromMinus50) {
  TBoardImage image(nullptr);
  image.SetAutoSize(false);
  image.SetBounds(0, 0, 499, 498);
  image.SetCenter(true);
  image.SetPicture(Photograph());
  QImage painted(499, 498, QImage::Format_RGB32);
  image.PaintTo(painted, Rect(0, 0, 499, 498));
  TBitmap target;  // the photograph at its own size, for reference
  target.SetSize(600, 599);
  target.Canvas().Draw(0, 0, Photograph().Graphic());
  // Two opposite corners and two points between. Each lies 50 further right and down in the
  // photograph, so (498, 497) is compared with (548, 547).
  for (const TPoint p : {TPoint{0, 0}, TPoint{498, 497}, TPoint{250, 100}, TPoint{17, 480}}) {
    const QRgb expected = target.Image().pixel(p.X + 50, p.Y + 50);
    EXPECT_EQ(painted.pixel(p.X, p.Y), expected) << p.X << "," << p.Y;
  }
}

TEST(BoardImageTest, DesignModeScaleKeepsTheAspectRatio) {
  TBoardImage image(nullptr);
  image.SetDesigning(true);
  image.SetAutoSize(false);
  // Out of proportion on purpose: 499 wide calls for a height of 498, so the paint below has
  // something to correct.
  image.SetBounds(0, 0, 499, 300);
  image.SetStretch(true);
  image.SetPicture(Photograph());
  QImage painted(499, 498, QImage::Format_RGB32);
  image.PaintTo(painted, Rect(0, 0, 499, 300));
  EXPECT_EQ(image.Width(), 499);
  EXPECT_EQ(image.Height(), 498);  // round(499 * 599 / 600) = round(498.17)

  image.SetScale(false);
  // Written after scaling is switched off; with it still on, the next paint would bring the height
  // back to 498.
  image.SetHeight(300);
  image.PaintTo(painted, Rect(0, 0, 499, 300));
  EXPECT_EQ(image.Height(), 300);
}
