/*
 * Tests how highlight circles paint, link and share panels, through the window as well as through
 * their own setters. The scene's AddHighlight returns circles that are already painted, so a test
 * compares pictures taken before and after a change, reads the bitmaps kept for the looks, or
 * checks the stacking order of the parent's children. PaintedLook paints at once into an image,
 * while Settle lets repaints that were asked for take place, so a repaint count means something
 * only after Settle. The last tests record message boxes to follow how panels are refused or
 * passed on to linked circles.
 */
#include "SetupCtrls/BoardHighlight.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "HighlightScene.h"
#include "toolkit/Win32.h"

namespace {

// Counts its paints, to tell whether a write asked for a repaint.
class PaintCountingHighlight : public TBoardHighlight {
 public:
  using TBoardHighlight::TBoardHighlight;
  // Counts first and then paints as the base class does, so a counted circle still renders its
  // looks.
  void Paint() override {
    ++Paints;
    TBoardHighlight::Paint();
  }
  int Paints = 0;
};

// Not exactly a board picture: highlights on it stand alone, as on any other container.
class DerivedBoardImage : public TBoardImage {
 public:
  using TBoardImage::TBoardImage;
};

using BoardHighlightTest = HighlightScene;

QRgb BitmapPixel(const TBitmap& bitmap, int x, int y) { return bitmap.Image().pixel(x, y); }

// What the circle shows on the window, painted whole.
QImage PaintedLook(TBoardImage* board, TBoardHighlight* highlight) {
  // Goes through the board instead of asking the circle alone, so the result holds the background,
  // the circle and whatever lies over it. The paint also makes the circle take looks it does not
  // have yet, which some tests rely on.
  QImage image(board->Width(), board->Height(), QImage::Format_RGB32);
  board->PaintTo(image, Rect(0, 0, board->Width(), board->Height()));
  return image.copy(highlight->Left(), highlight->Top(), highlight->Width(), highlight->Height());
}

// The list runs from the backmost child to the frontmost, so comparing it with an expected list
// checks the stacking order as well as the membership.
std::vector<TControl*> Children(TWinControl* parent) {
  std::vector<TControl*> children;
  for (int i = 0; i < parent->ControlCount(); ++i) children.push_back(parent->Controls(i));
  return children;
}

TEST_F(BoardHighlightTest, WritingTheCurrentTypeRequestsNoRepaint) {
  auto* highlight = new PaintCountingHighlight(form);
  highlight->SetParent(board);
  Settle();
  const int paints = highlight->Paints;
  // Without a first paint the equality below would hold for a circle that never paints at all.
  ASSERT_GT(paints, 0);

  highlight->SetHighlightType(htSettings);
  Settle();
  EXPECT_EQ(highlight->Paints, paints);

  highlight->SetHighlightType(htOptions);
  Settle();
  EXPECT_GT(highlight->Paints, paints);
}

TEST_F(BoardHighlightTest, ATypeChangeAfterTheFirstPaintKeepsTheLooks) {
  TBoardHighlight* highlight = AddHighlight("&Jumper");
  // The circle comes back painted, so its looks were taken while it was of the type htSettings;
  // the change below must not alter them.
  const QImage idle = PaintedLook(board, highlight);

  highlight->SetHighlightType(htOptions);
  Settle();
  EXPECT_EQ(highlight->RingColor(), 0x00FF0000u);
  EXPECT_EQ(PaintedLook(board, highlight), idle);
}

TEST_F(BoardHighlightTest, PaintShowsTheLookOfHoverAndEmphasis) {
  TBoardHighlight* highlight = AddHighlight("&Jumper");
  highlight->SetCreatePopup(false);
  const QImage idle = PaintedLook(board, highlight);
  highlight->SetEmphasis(true, false);
  const QImage hover = PaintedLook(board, highlight);
  // In a 60 x 60 circle (30, 30) is the middle, well inside the shaded part, while (0, 0) further
  // down is a corner that the circle does not cover.
  EXPECT_NE(hover.pixel(30, 30), idle.pixel(30, 30));
  EXPECT_EQ(hover.pixel(30, 30), BitmapPixel(highlight->HoverBitmap(), 30, 30)) << "kept as shown";
  // The glowing look needs both states at once: the emphasis set above and the mouse inside.
  // Either alone gives the hovered look, as the check after the emphasis is taken away shows.
  highlight->Perform(CM_MOUSEENTER, 0, 0);
  const QImage glow = PaintedLook(board, highlight);
  EXPECT_NE(glow.pixel(30, 30), hover.pixel(30, 30));
  EXPECT_EQ(glow.pixel(30, 30), BitmapPixel(highlight->GlowBitmap(), 30, 30));
  highlight->SetEmphasis(false, false);
  EXPECT_EQ(PaintedLook(board, highlight), hover) << "hovered, not emphasised: the hovered look again";
  EXPECT_EQ(hover.pixel(0, 0), idle.pixel(0, 0)) << "corners show the background";
}

TEST_F(BoardHighlightTest, AHoveredLookIsTakenAgainOnACanvasOfAnotherScale) {
  TBoardHighlight* highlight = AddHighlight("&Jumper");
  highlight->SetCreatePopup(false);
  highlight->SetEmphasis(true, false);
  // The picture itself is not needed; the paint makes the circle take its hovered look at scale 1,
  // which the finer canvas must then replace.
  PaintedLook(board, highlight);
  ASSERT_EQ(highlight->HoverBitmap().Scale(), 1);
  // A printed page, or a screen of two device pixels a pixel.
  QImage fine(board->Width() * 2, board->Height() * 2, QImage::Format_RGB32);
  // The rectangle stays in window units and the last argument is the scale, so the 60 x 60 circle
  // needs a look of 120 x 120 pixels.
  board->PaintTo(fine, Rect(0, 0, board->Width(), board->Height()), {0, 0}, 2);
  EXPECT_EQ(highlight->HoverBitmap().Scale(), 2);
  EXPECT_EQ(highlight->HoverBitmap().Image().size(), QSize(highlight->Width() * 2, highlight->Height() * 2));
}

TEST_F(BoardHighlightTest, AnIdleCircleRepaintedInPiecesLooksAsWhenPaintedWhole) {
  TBoardHighlight* highlight = AddHighlight("&Jumper");
  const int left = highlight->Left(), top = highlight->Top();
  QImage whole(board->Width(), board->Height(), QImage::Format_RGB32);
  board->PaintTo(whole, Rect(0, 0, board->Width(), board->Height()));
  // A window repaints a region rectangle by rectangle: the halves of the circle one after the
  // other, each clipped to its own; a piece shaded twice or left out would show.
  QImage pieces = whole.copy();
  // The right and bottom edges of a rectangle are exclusive, so the row at middle belongs to the
  // lower half only: with a height of 60 the pieces cover rows 0 to 29 and 30 to 59 of the circle.
  // As the pieces go over a finished picture, a row shaded on top of itself would differ from
  // whole.
  const int middle = top + highlight->Height() / 2;
  board->PaintTo(pieces, Rect(left, top, left + highlight->Width(), middle));
  board->PaintTo(pieces, Rect(left, middle, left + highlight->Width(), top + highlight->Height()));
  EXPECT_EQ(pieces, whole);
}

TEST_F(BoardHighlightTest, ACircleFirstPaintedPartlyOffTheWindowTakesItsLooksAgainWhenOnIt) {
  // Two circles alike over the same plain board; the first is first painted with the window
  // ending halfway down it, where nothing of the board lies.
  auto makeCircle = [this](int left) {
    auto* highlight = new TBoardHighlight(form);
    highlight->SetParent(board);
    highlight->SetBounds(left, 10, 60, 60);
    highlight->SetCreatePopup(false);
    return highlight;
  };
  QImage fullWindow(board->Width(), board->Height(), QImage::Format_RGB32);
  // This circle covers columns 100 to 159 and the later one 10 to 69, so neither lies in the
  // background of the other and their looks can be compared pixel by pixel.
  TBoardHighlight* whole = makeCircle(100);
  board->PaintTo(fullWindow, Rect(0, 0, board->Width(), board->Height()));
  TBoardHighlight* cut = makeCircle(10);
  // The circle covers rows 10 to 69 and the image ends after row 39, so the lower 30 rows of its
  // background cannot be read at this paint.
  QImage shortWindow(board->Width(), 10 + 30, QImage::Format_RGB32);
  shortWindow.fill(Qt::white);
  board->PaintTo(shortWindow, Rect(0, 0, board->Width(), board->Height()));
  // The cut circle already counts as prepared, so that state alone must not keep it from taking
  // its looks again at the full paint below.
  ASSERT_TRUE(cut->Prepared());
  board->PaintTo(fullWindow, Rect(0, 0, board->Width(), board->Height()));
  EXPECT_EQ(PaintedLook(board, cut), PaintedLook(board, whole));
}

TEST_F(BoardHighlightTest, OffABoardPictureAHighlightPaintsAloneWithoutMenuOrLinks) {
  struct Case {
    const char* what;
    std::function<TWinControl*()> makeParent;
  };
  const std::vector<Case> cases = {
      {"plain container", [&] { return new TWinControl(form); }},
      {"class derived from the board picture",
       [&] {
         auto* derived = new DerivedBoardImage(form);
         derived->SetMenu(menu);
         return derived;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWinControl* parent = c.makeParent();
    parent->SetParent(form);
    // The board picture ends at row 330, so this parent lies below it and covers none of it.
    parent->SetBounds(0, 340, 300, 80);
    TBoardHighlight* first = AddHighlight("&Twin", htSettings, nullptr, parent);
    TBoardHighlight* second = AddHighlight("&Twin", htSettings, nullptr, parent);

    EXPECT_TRUE(first->Prepared());
    EXPECT_EQ(first->MenuRef(), nullptr);
    // The derived picture was given the menu, yet its circles add no entry there either.
    EXPECT_EQ(TopMenu("&Settings"), nullptr);

    first->SetEmphasis(true, true);
    // The twins have the same title and type and the call asks for the links to follow, so on a
    // board picture both would be emphasised.
    EXPECT_TRUE(first->Emphasized());
    EXPECT_FALSE(second->Emphasized());
    Settle();
    EXPECT_EQ(first->HoverBitmap().Width(), 60) << "its looks are taken at its size";
    // The emphasised circle is still lifted to the front among its siblings, although it has no
    // links.
    EXPECT_EQ(Children(parent), (std::vector<TControl*>{second, first}));
  }
}

TEST_F(BoardHighlightTest, EmphasisReachesTheLinkedHighlightsAndLiftsThemAll) {
  TBoardHighlight* a = AddHighlight("&Linked");
  TBoardHighlight* x = AddHighlight("&Other");
  TBoardHighlight* b = AddHighlight("&Linked");
  TBoardHighlight* c = AddHighlight("&Linked");
  TBoardHighlight* y = AddHighlight("&Linked", htOptions);
  for (bool value : {true, false}) {
    SCOPED_TRACE(value ? "activation" : "deactivation");
    // Restores the starting order for each round. Each call puts its circle behind all the others,
    // so the list is worked through from front to back and a, sent last, ends up backmost.
    for (TBoardHighlight* highlight : {y, c, b, x, a}) highlight->SendToBack();
    ASSERT_EQ(Children(board), (std::vector<TControl*>{a, x, b, c, y}));

    b->SetEmphasis(value, true);
    // The circle that was asked comes to the front first, then its links in the order they had: x
    // and y stay behind, b is lifted, then a, then c. Deactivation lifts them in the same way. The
    // circle y has the same title but another type, so it is not linked.
    EXPECT_EQ(Children(board), (std::vector<TControl*>{x, y, b, a, c}));
    for (TBoardHighlight* linked : {a, b, c}) EXPECT_EQ(linked->Emphasized(), value);
    for (TBoardHighlight* other : {x, y}) EXPECT_FALSE(other->Emphasized());
  }
}

TEST_F(BoardHighlightTest, APanelServesOneLinkedGroupOnly) {
  std::vector<std::string> boxes;
  application->SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
    boxes.push_back(text);
    return IDYES;
  });
  TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
  panel->SetName("SharedPanel");
  TBoardHighlight* holder = AddHighlight("&One", htSettings, panel);
  holder->SetName("Holder");
  TBoardHighlight* linked = AddHighlight("&One");
  TBoardHighlight* otherTitle = AddHighlight("&Two");
  TBoardHighlight* otherType = AddHighlight("&One", htOptions);

  // A group shares both title and type; each of these two circles differs from the holder in one
  // of them, and either difference is enough for a refusal.
  for (TBoardHighlight* stranger : {otherTitle, otherType}) {
    stranger->SetRadioPanel(panel);
    EXPECT_EQ(stranger->RadioPanel(), nullptr);
  }
  EXPECT_TRUE(boxes.empty()) << "refused silently at run time";
  linked->SetRadioPanel(panel);
  EXPECT_EQ(linked->RadioPanel(), panel);

  // The refusal is the same as before, but with the board being designed it is now reported,
  // naming the panel and the circle that holds it.
  board->SetDesigning(true);
  otherTitle->SetRadioPanel(panel);
  EXPECT_EQ(boxes, std::vector<std::string>{"SharedPanel has already been assigned to Holder."});
}

TEST_F(BoardHighlightTest, ADesignedPanelChangeOffersToSynchroniseTheLinkedHighlights) {
  std::vector<std::string> boxes;
  int answer = IDNO;
  application->SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned flags) {
    boxes.push_back(text);
    // The low four bits of the flags select the buttons; the mask leaves out the icon and the
    // other options.
    EXPECT_EQ(flags & 0xF, MB_YESNO);
    return answer;
  });
  TBoardHighlight* changed = AddHighlight("&One");
  TBoardHighlight* linked = AddHighlight("&One");
  changed->SetName("Changed");
  linked->SetName("Linked");
  const std::string question = "Changed's RadioPanel property changed. Synchronize linked component Linked?";

  // One after the other, each flag written while the other is set as well as while it is clear.
  struct Step {
    const char* name;
    bool designing, loading;
    int reply;
    bool asked;
  };
  // The question is expected only while designing is set and loading is clear. The steps that
  // expect none would answer yes, so a question asked by mistake would also show in the linked
  // circle's panel.
  const std::vector<Step> steps = {
      {"at run time", false, false, IDYES, false},
      {"while a form is read in at run time", false, true, IDYES, false},
      {"designed while the form is read in", true, true, IDYES, false},
      {"designed, read in, declined", true, false, IDNO, true},
      {"designed, read in, accepted", true, false, IDYES, true},
      {"designed, read in again", true, true, IDYES, false},
      {"no longer designed, still read in", false, true, IDYES, false},
      {"read in at last", false, false, IDYES, false},
      {"designed at run time", true, false, IDYES, true},
      {"no longer designed", false, false, IDYES, false},
  };
  bool designing = false, loading = false;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Only a flag that changes is written, so that each write must leave the other flag alone.
    if (step.designing != designing) changed->SetDesigning(designing = step.designing);
    if (step.loading != loading) changed->SetLoading(loading = step.loading);
    EXPECT_EQ(changed->Designing(), designing);
    EXPECT_EQ(changed->Loading(), loading);
    answer = step.reply;
    boxes.clear();
    // The panel the linked circle has now depends on the earlier steps: none up to the declined
    // question, then the one taken over at the accepted one. Steps that do not synchronise must
    // leave just that panel in place.
    TRadioPanel* before = linked->RadioPanel();
    // A new panel in each step makes the write a real change and belongs to no other group, so it
    // cannot be refused.
    TRadioPanel* panel = AddPanel(Bounds(100, 350, 200, 60));
    changed->SetRadioPanel(panel);
    EXPECT_EQ(changed->RadioPanel(), panel);
    EXPECT_EQ(boxes, step.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
    EXPECT_EQ(linked->RadioPanel(), step.asked && step.reply == IDYES ? panel : before);
  }
}

}  // namespace
