// A form's horizontal scroll bar comes and goes with what its controls cover, and scrolling
// moves them, so that a window narrower than its content can still show all of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <memory>

#include "toolkit/CustomPanel.h"
#include "toolkit/Form.h"

namespace {

struct ScrollScene {
  ScrollScene() {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(10, 10, 400, 300);
    form->Show();
    QApplication::processEvents();
    clientHeight = form->ClientHeight();
    child = new TCustomPanel(form.get());
    child->SetParent(form.get());
  }
  QScrollBar* Bar() const {
    auto* bar = form->Handle()->findChild<QScrollBar*>();
    return bar && !bar->isHidden() ? bar : nullptr;
  }
  std::unique_ptr<TForm> form;
  TCustomPanel* child;
  int clientHeight;
};

TEST(FormScrolling, TheBarCoversWhatTheControlsReachOnBothSides) {
  ScrollScene scene;
  const int clientWidth = scene.form->ClientWidth();
  scene.child->SetBounds(10, 10, 100, 50);
  EXPECT_EQ(scene.Bar(), nullptr) << "content within the client area";

  scene.child->SetBounds(-30, 10, clientWidth + 80, 50);
  QScrollBar* bar = scene.Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->minimum(), -30);
  EXPECT_EQ(bar->maximum(), 50);
  EXPECT_EQ(bar->value(), 0) << "the view stays where it was";
  EXPECT_EQ(scene.form->ClientHeight(), scene.clientHeight - bar->height());

  bar->setValue(-30);  // as the user drags it to the left end
  EXPECT_EQ(scene.form->HorzScrollPosition(), -30);
  EXPECT_EQ(scene.child->Left(), 0);
  bar->setValue(50);
  EXPECT_EQ(scene.child->Left(), -80);

  // A window wide enough for everything needs no scrolling: the controls go back.
  bar->setValue(0);
  scene.child->SetBounds(0, 10, clientWidth + 80, 50);
  bar->setValue(80);
  EXPECT_EQ(scene.child->Left(), -80);
  scene.form->SetBounds(10, 10, 400 + 200, 300);
  QApplication::processEvents();
  EXPECT_EQ(scene.form->HorzScrollPosition(), 0);
  EXPECT_EQ(scene.child->Left(), 0);
  EXPECT_EQ(scene.Bar(), nullptr);
  EXPECT_EQ(scene.form->ClientHeight(), scene.clientHeight);
}

TEST(FormScrolling, NoBarWithoutAutoScrollOrForAlignedControls) {
  ScrollScene scene;
  scene.form->SetAutoScroll(false);
  scene.child->SetBounds(-30, 10, 1000, 50);
  EXPECT_EQ(scene.Bar(), nullptr);

  ScrollScene aligned;
  aligned.child->SetBounds(0, 0, 1000, 20);
  aligned.child->SetAlign(alTop);
  EXPECT_EQ(aligned.Bar(), nullptr);
}

}  // namespace
