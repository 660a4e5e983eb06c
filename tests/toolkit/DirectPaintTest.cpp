// Windows paint straight into the image they are painted on where they can (Qt's raster engine
// paints pixmaps into images too) and no other painter holds it, and through a buffer of their
// own elsewhere, with the same pixels either way. The straight way rests on how Qt paints
// (its raster engine handing over its image); these tests notice when a Qt update takes it away.
// The end-to-end label runs them again on X11, with and without shared memory, and on Wayland.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include <functional>
#include <memory>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/qt/ContainerPeer.h"

namespace {

class DirectPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
    form->SetPosition(poDesigned);
    form->SetBounds(40, 40, 240, 120);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetCaption("Base address");
    label->SetBounds(8, 8, 120, 16);
    auto* button = new TButton(form);
    button->SetParent(form);
    button->SetCaption("Done");
    button->SetBounds(150, 60, 58, 25);
    form->Show();
    // A real display shows a window in its own time; until then nothing is painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Client()->window()));
  }
  void TearDown() override { application.reset(); }

  ContainerPeer* Client() { return static_cast<ContainerPeer*>(form->ClientWidget()); }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
};

QPicture IntoPicture(QWidget* widget) {
  QPicture picture;
  widget->render(&picture);
  return picture;
}

QImage IntoImage(QWidget* widget, qreal ratio) {
  QImage image(widget->size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  widget->render(&image);
  return image;
}

TEST_F(DirectPaintTest, WhatNoOtherPainterHoldsIsPaintedDirectly) {
  struct Device {
    const char* name;
    std::function<void(QWidget*)> paint;
    bool direct;
  };
  const Device devices[] = {
      {"the window's own image", [](QWidget* w) { w->repaint(); }, true},
      // Rendered into, an image or a pixmap is held by the painter of the one who renders.
      {"an image", [](QWidget* w) { IntoImage(w, 1); }, false},
      {"an image at two device pixels a pixel", [](QWidget* w) { IntoImage(w, 2); }, false},
      {"a picture", [](QWidget* w) { IntoPicture(w); }, false},
      {"an image at one and a half device pixels a pixel", [](QWidget* w) { IntoImage(w, 1.5); }, false},
  };
  for (const Device& device : devices) {
    device.paint(Client());
    EXPECT_EQ(Client()->PaintedDirectly(), device.direct) << device.name;
  }
}

// What the window shows, painted straight into its image, as grabbed into a pixmap (straight
// too) and as recorded (through the buffer).
TEST_F(DirectPaintTest, TheBufferedWayDrawsTheSamePixels) {
  Client()->repaint();
  ASSERT_TRUE(Client()->PaintedDirectly());
  QPaintDevice* device = Client()->window()->backingStore()->paintDevice();
  ASSERT_EQ(device->devType(), QInternal::Image);
  const QRect area(Client()->mapTo(Client()->window(), QPoint(0, 0)), Client()->size());
  const QImage shown = static_cast<QImage*>(device)->copy(area).convertToFormat(QImage::Format_RGB32);
  const QImage grabbed = Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPicture recorded = IntoPicture(Client());
  ASSERT_FALSE(Client()->PaintedDirectly());
  QImage replayed(Client()->size(), QImage::Format_RGB32);
  replayed.fill(Qt::magenta);
  QPainter painter(&replayed);
  painter.drawPicture(0, 0, recorded);
  painter.end();
  EXPECT_EQ(grabbed, shown);
  EXPECT_EQ(replayed, shown);
  int textPixels = 0;
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 128; ++x) textPixels += shown.pixel(x, y) != shown.pixel(0, 0);
  EXPECT_GT(textPixels, 0) << "the label's text is there";
}

}  // namespace
