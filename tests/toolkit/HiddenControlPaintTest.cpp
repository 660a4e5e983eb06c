// A hidden control has nothing on show: whatever happens to it (moved, resized, recoloured, given
// to another window) repaints nothing of the window it lies on, until it is shown or hidden. A
// popup is built out of controls hidden on the main window, and each needless repaint there
// would draw the board's photograph again while the popup opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "toolkit/Application.h"
#include "toolkit/CustomPanel.h"
#include "toolkit/Form.h"
#include "support/PaintCounter.h"

namespace {

class HiddenControlPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
    form->SetPosition(poDesigned);
    form->SetBounds(40, 40, 320, 200);
    counter = new PaintCounter(form);
    counter->SetParent(form);
    counter->SetBounds(0, 0, 300, 160);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()->window()));
    Settle();
  }
  void TearDown() override { application.reset(); }

  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    counter->paints = 0;
  }
  int PaintsAfter(const std::function<void()>& change) {
    Settle();
    change();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return counter->paints;
  }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  PaintCounter* counter = nullptr;
};

TEST_F(HiddenControlPaintTest, RepaintsItsWindowOnlyWhileShownOrWhenShownOrHidden) {
  struct Case {
    const char* change;
    std::function<void(TControl&)> apply;
  };
  const Case cases[] = {
      {"moved", [](TControl& c) { c.SetBounds(100, 60, c.Width(), c.Height()); }},
      {"resized", [](TControl& c) { c.SetBounds(c.Left(), c.Top(), 120, 90); }},
      {"recoloured", [](TControl& c) { c.SetColor(0x00336699); }},
      {"taken off the window", [](TControl& c) { c.SetParent(nullptr); }},
      {"asked to repaint", [](TControl& c) { c.Invalidate(); }},
  };
  auto make = [this](bool windowed, bool visible) {
    TControl* control = windowed ? static_cast<TControl*>(new TCustomPanel(form)) : new PaintCounter(form);
    control->SetBounds(20, 20, 80, 50);
    control->SetVisible(visible);
    control->SetParent(form);
    return std::unique_ptr<TControl>(control);
  };
  for (const Case& test : cases) {
    // A shown graphic control draws on its window: the counter sees each change.
    {
      SCOPED_TRACE(std::string("graphic control shown, ") + test.change);
      auto control = make(false, true);
      EXPECT_GT(PaintsAfter([&] { test.apply(*control); }), 0);
    }
    for (bool windowed : {false, true}) {
      SCOPED_TRACE(std::string(windowed ? "panel" : "graphic control") + " hidden, " + test.change);
      auto control = make(windowed, false);
      EXPECT_EQ(PaintsAfter([&] { test.apply(*control); }), 0);
    }
  }
  auto graphic = make(false, false);
  EXPECT_GT(PaintsAfter([&] { graphic->SetVisible(true); }), 0) << "a graphic control shown";
  EXPECT_GT(PaintsAfter([&] { graphic->SetVisible(false); }), 0) << "a graphic control hidden";
  auto panel = make(true, true);
  EXPECT_GT(PaintsAfter([&] { panel->SetVisible(false); }), 0) << "a panel hidden";
}

}  // namespace
