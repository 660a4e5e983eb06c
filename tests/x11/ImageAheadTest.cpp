// On X11 a window is painted when the X server has mapped it, after the window manager framed and
// placed it. A window shown at a size of the program's own gets its window image as it is shown,
// so meanwhile, and its first paint draws on that image. A window shown again at the same size
// keeps its image.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <functional>

#include "support/PaintCounter.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace {

// The pixels of a window's image, or none before it has one.
const uchar* ImageBits(QBackingStore& store) {
  if (store.size().isEmpty()) return nullptr;
  store.beginPaint(QRegion());
  const auto* image = dynamic_cast<const QImage*>(store.paintDevice());
  const uchar* bits = image ? image->constBits() : nullptr;
  store.endPaint();
  return bits;
}

struct Showing {
  const char* what;
  std::function<void(TForm&)> before;  // what happened to the form before this showing
  std::function<void(TForm&)> show;
  bool imageAtOnce;   // the window has an image of its size the moment it is shown
  bool sameAsBefore;  // that image is the one it had before
};

TEST(ImageAheadTest, AWindowShownAtItsOwnSizeGetsItsImageAtOnceAndItsFirstPaintDrawsOnIt) {
  const auto hide = [](TForm& form) { form.Hide(); };
  const auto show = [](TForm& form) { form.Show(); };
  const Showing showings[] = {
      {"a first showing", [](TForm&) {}, show, true, false},
      {"shown again at its size", hide, show, true, true},
      {"shown again after a resize", [](TForm& form) { form.Hide(), form.SetBounds(60, 60, 320, 200); }, show, true,
       false},
  };
  TApplication application;
  TForm* form = nullptr;
  application.CreateForm(form);
  form->SetBorderStyle(bsSizeToolWin);
  form->SetPosition(poDesigned);
  form->SetBounds(40, 40, 257, 244);
  auto* drawing = new PaintCounter(form);
  drawing->SetBounds(0, 0, 400, 400);
  drawing->SetParent(form);
  const uchar* before = nullptr;
  for (const Showing& showing : showings) {
    SCOPED_TRACE(showing.what);
    showing.before(*form);
    const int paints = drawing->paints;
    showing.show(*form);
    QWidget* window = form->Handle()->window();
    ASSERT_TRUE(window->backingStore());
    QBackingStore& store = *window->backingStore();
    const uchar* atOnce = ImageBits(store);
    EXPECT_EQ(drawing->paints, paints) << "nothing is painted before the events are handled";
    EXPECT_EQ(atOnce != nullptr && store.size() == window->size(), showing.imageAtOnce);
    if (showing.sameAsBefore) {
      EXPECT_EQ(atOnce, before);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawing->paints > paints; }, 10000)) << "the window is painted";
    if (showing.imageAtOnce) {
      EXPECT_EQ(ImageBits(store), atOnce) << "its first paint drew on the image made ahead";
    }
    before = ImageBits(store);
  }
}

}  // namespace
