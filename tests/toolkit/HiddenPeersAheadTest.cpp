// The controls hidden on a shown main window (the popups' panels, until a popup takes one) get
// their widgets and a first paint where nobody sees it while the program waits for input, so that
// a popup's first paint on screen finds its drawings, its style's pieces and its glyphs ready.
// That first paint reaches Qt's own widgets in them too (a combo box), and shows nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CustomPanel.h"
#include "toolkit/Form.h"
#include "support/PaintCounter.h"

namespace {

// Counts the paints of Qt's combo boxes, wherever they are painted.
class ComboPaints : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<QComboBox*>(watched)) ++paints;
    return false;
  }
  int paints = 0;
};

TEST(HiddenPeersAheadTest, AHiddenPanelOfTheMainWindowIsMadeAndPaintedUnseenOnceItIsShown) {
  TApplication application;
  TForm* form = nullptr;
  application.CreateForm(form);
  form->SetPosition(poDesigned);
  form->SetBounds(40, 40, 360, 240);
  auto* panel = new TCustomPanel(form);
  panel->SetBounds(10, 10, 257, 135);
  panel->SetVisible(false);
  panel->SetParent(form);
  auto* drawing = new PaintCounter(form);
  drawing->SetBounds(8, 8, 40, 40);
  drawing->SetParent(panel);
  auto* choice = new TComboBox(form);
  choice->SetBounds(60, 8, 120, 21);
  choice->SetParent(panel);
  choice->Items().Add("IRQ5");
  ComboPaints combos;
  QApplication::instance()->installEventFilter(&combos);

  EXPECT_FALSE(panel->HandleAllocated()) << "nothing is made before the window is shown";
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()->window()));
  // The work starts a moment after the window is shown and goes one control per idle turn: on a
  // busy machine that takes longer, so the test waits for it rather than for a fixed time.
  const bool done = QTest::qWaitFor([&] { return combos.paints > 0 && drawing->paints > 0; }, 10000);
  EXPECT_TRUE(done) << "the work ahead ended";

  EXPECT_TRUE(panel->HandleAllocated());
  EXPECT_TRUE(choice->HandleAllocated());
  EXPECT_GT(drawing->paints, 0) << "the toolkit's drawing";
  EXPECT_GT(combos.paints, 0) << "Qt's combo box";
  EXPECT_FALSE(panel->Handle()->isVisible()) << "painted where nobody sees it";
  QApplication::instance()->removeEventFilter(&combos);
}

}  // namespace
