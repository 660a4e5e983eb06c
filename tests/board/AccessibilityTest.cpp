#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"

namespace {

using AccessibilityTest = BoardFormFixture;

// The accessible child of a container with the given name, or null.
QAccessibleInterface* ChildNamed(TWinControl* container, const QString& name) {
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(container->ClientWidget());
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

TEST_F(AccessibilityTest, ScreenReadersFindTheCirclesAndPressThem) {
  const char* titles[] = {"Base Address", "IRQ Level", "PPI 0 Connector", "PPI 1 Connector",
                          "Counter/Timer Connector", "Interrupt Enable Jumpers", "I/O Buffer Jumper"};
  for (const char* title : titles) {
    QAccessibleInterface* circle = ChildNamed(form->BoardImage1, title);
    ASSERT_NE(circle, nullptr) << title;
    EXPECT_EQ(circle->role(), QAccessible::Button);
    EXPECT_FALSE(circle->state().pressed);
  }
  QAccessibleInterface* irq = ChildNamed(form->BoardImage1, "IRQ Level");
  EXPECT_EQ(irq->rect().topLeft(), QPoint(form->IRQHighlight->ClientToScreen({0, 0}).X,
                                          form->IRQHighlight->ClientToScreen({0, 0}).Y));
  irq->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  ASSERT_NE(form->IRQHighlight->Popup(), nullptr);
  EXPECT_TRUE(form->IRQHighlight->Popup()->Visible());
  EXPECT_TRUE(irq->state().pressed) << "a pinned popup shows as a pressed circle";
}

TEST_F(AccessibilityTest, JumpersTellTheirNameAndState) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  MouseHarness::Click();
  QAccessibleInterface* a8 = ChildNamed(form->BasePanel, "A8");
  ASSERT_NE(a8, nullptr);
  EXPECT_EQ(a8->role(), QAccessible::CheckBox);
  EXPECT_FALSE(a8->state().checked);
  EXPECT_TRUE(ChildNamed(form->BasePanel, "A7")->state().checked);
  a8->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(a8->state().checked);
  EXPECT_EQ(form->BaseEdit->Text(), "200");

  QAccessibleInterface* buffer = ChildNamed(form->BufferControl, "I/O buffer jumper");
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->text(QAccessible::Value), "on the left pair");
  EXPECT_NE(ChildNamed(form->IRQPanel, "IRQ 10"), nullptr);
}

}  // namespace
