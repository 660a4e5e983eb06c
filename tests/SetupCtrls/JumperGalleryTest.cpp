// Renders every jumper kind in every state and orientation side by side and checks that each
// cell shows exactly the upright jumper's drawing, turned by the cell's orientation. The picture,
// 4x enlarged, is kept as jumper-gallery.png in the build folder for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "JumperScene.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

using namespace jumper_scene;

TEST(JumperGallery, EveryOrientationShowsTheUprightDrawingTurned) {
  struct Row {
    std::string name;
    // A factory and not a finished jumper, because each row needs a separate control for every
    // orientation.
    std::function<TJumperDrawing*(Scene&)> make;
  };
  auto two = [](bool closed, TBorderStyle border) {
    return Row{std::string("two-pin ") + (closed ? "closed" : "open") + (border == bsNone ? ", no border" : ""),
               [=](Scene& scene) {
                 // The captures are copies: the row's factory runs long after the call that built
                 // it has returned, when references to its parameters would dangle.
                 auto* jumper = scene.Add<TTwoJumper>(0, 0);
                 jumper->SetClosed(closed);
                 jumper->SetBorderStyle(border);
                 return static_cast<TJumperDrawing*>(jumper);
               }};
  };
  auto three = [](TJumperState state, TBorderStyle border) {
    const char* look = state == jsOpen ? "open" : state == jsLeft ? "left" : "right";
    return Row{std::string("three-pin ") + look + (border == bsNone ? ", no border" : ""), [=](Scene& scene) {
                 auto* jumper = scene.Add<TThreeJumper>(0, 0);
                 jumper->SetJumperState(state);
                 jumper->SetBorderStyle(border);
                 return static_cast<TJumperDrawing*>(jumper);
               }};
  };
  const std::vector<Row> rows = {
      two(false, bsSingle),    two(true, bsSingle),     two(false, bsNone),       two(true, bsNone),
      three(jsOpen, bsSingle), three(jsLeft, bsSingle), three(jsRight, bsSingle), three(jsOpen, bsNone),
      three(jsLeft, bsNone),   three(jsRight, bsNone),
  };
  // Where each orientation shows pixel (i, j) of the upright drawing of w x h.
  struct Column {
    const char* name;
    TOrientationType orientation;
    bool vertical;
    // Maps from drawing to screen, so the checks can walk the upright picture and look up each
    // pixel's place in the turned one.
    std::function<TPoint(int i, int j, int w, int h)> shownAt;
  };
  const std::vector<Column> columns = {
      {"up", otUp, false,
       [](int i, int j, int, int) {
         return TPoint{i, j};
       }},
      {"down", otDown, false,
       [](int i, int j, int w, int h) {
         // With w = 30 and h = 12, drawing (0, 0) shows at (29, 11).
         return TPoint{w - 1 - i, h - 1 - j};
       }},
      {"left: a quarter turn counter-clockwise", otLeft, true,
       [](int i, int j, int w, int) {
         // With w = 30, the top left pixel (0, 0) shows at (0, 29), the bottom left, and the top
         // right pixel (29, 0) at (0, 0).
         return TPoint{j, w - 1 - i};
       }},
      {"right: a quarter turn clockwise", otRight, true,
       [](int i, int j, int, int h) {
         // With h = 12, drawing (0, 0) shows at (11, 0), the top right.
         return TPoint{h - 1 - j, i};
       }},
  };
  constexpr int kCell = 56, kMargin = 6;

  Scene scene;
  scene.Panel().SetColor(clBtnFace);
  // Scene::Paint makes its image as large as the panel, so the panel must span the grid: 4 columns
  // and 10 rows of 56 give 224 x 560.
  scene.Panel().SetBounds(0, 0, kCell * static_cast<int>(columns.size()), kCell * static_cast<int>(rows.size()));
  std::vector<std::vector<TJumperDrawing*>> jumpers(rows.size());
  std::vector<TPoint> drawingSizes;  // each row's, as the jumper is made
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < columns.size(); ++column) {
      TJumperDrawing* jumper = rows[row].make(scene);
      // Read before the orientation is set, so this is the upright size the jumper was made with.
      const int width = jumper->Width(), height = jumper->Height();
      if (column == 0) drawingSizes.push_back(TPoint{width, height});
      const bool vertical = columns[column].vertical;
      jumper->SetOrientation(columns[column].orientation);
      // The sides are exchanged by hand for vertical cells, since a first paint keeps the bounds
      // it finds.
      jumper->SetBounds(kCell * static_cast<int>(column) + kMargin, kCell * static_cast<int>(row) + kMargin,
                        vertical ? height : width, vertical ? width : height);
      jumpers[row].push_back(jumper);
    }
  }

  const QImage image = scene.Paint();

  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(rows[row].name);
    const int w = drawingSizes[row].X, h = drawingSizes[row].Y;
    // The upright jumper's own drawing, as it drew it before any turn.
    const QImage& drawing = jumpers[row][0]->DrawBitmap().Image();
    // Stops here on a wrong size, as the pixel reads below rely on w and h lying within the
    // bitmap.
    ASSERT_EQ(drawing.size(), QSize(w, h));
    // QRgb keeps red in the higher byte and TColor in the lowest, so the channels are repacked
    // before colours are compared.
    auto drawn = [&](int i, int j) {
      const QRgb pixel = drawing.pixel(i, j);
      return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    };
    // Without pins the comparisons below would hold for a blank drawing too.
    int pinPixels = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) pinPixels += drawn(i, j) == kYellow;
    EXPECT_GT(pinPixels, 0) << "the drawing shows its pins";

    for (size_t column = 0; column < columns.size(); ++column) {
      const Column& c = columns[column];
      const TJumperDrawing& turned = *jumpers[row][column];
      // Confirms that the paint exchanged nothing; the mapping below would otherwise point outside
      // the control.
      ASSERT_EQ(turned.Width(), c.vertical ? h : w) << c.name;
      ASSERT_EQ(turned.Height(), c.vertical ? w : h) << c.name;
      int mismatches = 0;
      // Each drawing pixel maps to a different screen pixel and both areas hold w * h pixels, so
      // this walk covers the whole cell.
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
          const TPoint at = c.shownAt(i, j, w, h);
          if (PixelAt(image, turned, at.X, at.Y) != drawn(i, j) && ++mismatches <= 5)
            ADD_FAILURE() << c.name << ": drawing (" << i << ", " << j << ") should show at (" << at.X << ", " << at.Y
                          << ")";
        }
      EXPECT_EQ(mismatches, 0) << c.name;
    }
  }

  // Falls back to the working directory when the variable isn't set.
  const QString folder = qEnvironmentVariable("SETTINGS_BUILD_DIR", QDir::currentPath());
  // The fast transformation repeats pixels without blending, so each one becomes a sharp 4 x 4
  // block and the picture measures 896 x 2240.
  const QImage enlarged = image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // Saving reports failure by its return value, for instance when the folder doesn't exist, and
  // that fails the test.
  EXPECT_TRUE(enlarged.save(folder + "/jumper-gallery.png"));
}
