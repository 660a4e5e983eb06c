// Renders every jumper kind in every state and orientation side by side, 4x enlarged, into
// jumper-gallery.png in the build folder, for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
#include <vector>

#include "JumperScene.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

using namespace jumper_scene;

TEST(JumperGallery, RendersEveryStateAndOrientation) {
  struct Row {
    std::function<TJumperDrawing*(Scene&)> make;
  };
  auto two = [](bool closed, TBorderStyle border) {
    return [=](Scene& scene) {
      auto* jumper = scene.Add<TTwoJumper>(0, 0);
      jumper->SetClosed(closed);
      jumper->SetBorderStyle(border);
      return static_cast<TJumperDrawing*>(jumper);
    };
  };
  auto three = [](TJumperState state, TBorderStyle border) {
    return [=](Scene& scene) {
      auto* jumper = scene.Add<TThreeJumper>(0, 0);
      jumper->SetJumperState(state);
      jumper->SetBorderStyle(border);
      return static_cast<TJumperDrawing*>(jumper);
    };
  };
  const std::vector<Row> rows = {
      {two(false, bsSingle)},    {two(true, bsSingle)},     {two(false, bsNone)},       {two(true, bsNone)},
      {three(jsOpen, bsSingle)}, {three(jsLeft, bsSingle)}, {three(jsRight, bsSingle)}, {three(jsOpen, bsNone)},
      {three(jsLeft, bsNone)},   {three(jsRight, bsNone)},
  };
  const TOrientationType columns[] = {otUp, otDown, otLeft, otRight};
  constexpr int kCell = 56, kMargin = 6;

  Scene scene;
  scene.Panel().SetColor(clBtnFace);
  scene.Panel().SetBounds(0, 0, kCell * 4, kCell * static_cast<int>(rows.size()));
  std::vector<TJumperDrawing*> jumpers;
  for (size_t row = 0; row < rows.size(); ++row)
    for (int column = 0; column < 4; ++column) {
      TJumperDrawing* jumper = rows[row].make(scene);
      const int length = jumper->Width(), thickness = jumper->Height();
      const bool vertical = columns[column] == otLeft || columns[column] == otRight;
      jumper->SetOrientation(columns[column]);
      jumper->SetBounds(kCell * column + kMargin, kCell * static_cast<int>(row) + kMargin,
                        vertical ? thickness : length, vertical ? length : thickness);
      jumpers.push_back(jumper);
    }

  const QImage image = scene.Paint();

  for (const TJumperDrawing* jumper : jumpers) {
    int pinPixels = 0;
    for (int y = 0; y < jumper->Height(); ++y)
      for (int x = 0; x < jumper->Width(); ++x) pinPixels += PixelAt(image, *jumper, x, y) == kYellow;
    EXPECT_GT(pinPixels, 0) << "jumper at (" << jumper->Left() << ", " << jumper->Top() << ")";
  }
  const QString folder = qEnvironmentVariable("SETTINGS_BUILD_DIR", QDir::currentPath());
  const QImage enlarged = image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_TRUE(enlarged.save(folder + "/jumper-gallery.png"));
}
