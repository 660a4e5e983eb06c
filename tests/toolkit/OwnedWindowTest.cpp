// The windows that belong to the main window are native windows of their own; the main window's
// own children stay drawn in it. A child made a native window gets a place of its own in device
// pixels, which a fractional scale rounds apart from where the main window draws it.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "toolkit/Form.h"
#include "toolkit/qt/DesktopWindowSystem.h"

namespace {

struct NoEvents final : TWindowEvents {
  void WindowChanged() override {}
  void WindowRestored() override {}
  void WindowActivationChanged(bool) override {}
  void WindowCloseRequested() override {}
  void WindowPointerOnFrame() override {}
  void MonitorsChanged() override {}
};

TEST(OwnedWindowTest, AskingTheFramesOfOwnedWindowsLeavesTheOwnersChildrenInIt) {
  DesktopWindowSystem system;
  TForm owner(nullptr);
  owner.Show();
  NoEvents events;
  const std::unique_ptr<TWindow> window = system.WindowFor(owner, events);
  system.AskFramesAhead(window.get());
  for (TWindowKind kind : {TWindowKind::Normal, TWindowKind::Tool, TWindowKind::Dialog})
    system.ExpectedFrame(kind, window.get());
  const QList<QWidget*> children = owner.Handle()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(children.isEmpty());
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow)) << child->metaObject()->className();
    EXPECT_EQ(child->internalWinId(), WId{0}) << child->metaObject()->className();
  }
}

}  // namespace
