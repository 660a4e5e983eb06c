#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <functional>
#include <vector>

#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/WindowlessAccessible.h"

namespace {

// What a screen reader hears: the announcements the toolkit hands to the accessibility bridge.
class AccessibilityTest : public BoardFormFixture {
 protected:
  struct Heard {
    QAccessibleInterface* source;
    QAccessible::Event type;
    bool checkedChanged;
  };

  void SetUp() override {
    BoardFormFixture::SetUp();
    ListenToAnnouncementsForTesting([this](QAccessibleEvent* event) {
      const bool checked = event->type() == QAccessible::StateChanged &&
                           static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
      heard.push_back({event->accessibleInterface(), event->type(), checked});
    });
  }
  void TearDown() override {
    ListenToAnnouncementsForTesting(nullptr);
    BoardFormFixture::TearDown();
  }

  int CheckedChangesOf(QAccessibleInterface* source) const {
    int count = 0;
    for (const Heard& event : heard) count += event.source == source && event.checkedChanged;
    return count;
  }
  int EventsOf(QAccessibleInterface* source, QAccessible::Event type) const {
    int count = 0;
    for (const Heard& event : heard) count += event.source == source && event.type == type;
    return count;
  }

  static void Press(QAccessibleInterface* control) {
    QAccessibleActionInterface* actions = control->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().first());
  }

  std::vector<Heard> heard;
};

QAccessibleInterface* InterfaceOf(TWinControl* control) {
  return QAccessible::queryAccessibleInterface(control->Handle());
}

// The accessible child of a container with the given name, or null.
QAccessibleInterface* ChildNamed(TWinControl* container, const QString& name) {
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(container->ClientWidget());
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
  if (!node) return;
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), visit);
}

TEST_F(AccessibilityTest, ScreenReadersFindTheCirclesAndPressThem) {
  const char* titles[] = {"Base Address",
                          "IRQ Level",
                          "PPI 0 Connector",
                          "PPI 1 Connector",
                          "Counter/Timer Connector",
                          "Interrupt Enable Jumpers",
                          "I/O Buffer Jumper"};
  for (const char* title : titles) {
    QAccessibleInterface* circle = ChildNamed(form->BoardImage1, title);
    ASSERT_NE(circle, nullptr) << title;
    EXPECT_EQ(circle->role(), QAccessible::Button);
    EXPECT_TRUE(circle->state().checkable);
    EXPECT_FALSE(circle->state().checked);
  }
  QAccessibleInterface* irq = ChildNamed(form->BoardImage1, "IRQ Level");
  EXPECT_EQ(irq->rect().topLeft(),
            QPoint(form->IRQHighlight->ClientToScreen({0, 0}).X, form->IRQHighlight->ClientToScreen({0, 0}).Y));
  Press(irq);
  Settle();
  ASSERT_NE(form->IRQHighlight->Popup(), nullptr);
  EXPECT_TRUE(form->IRQHighlight->Popup()->Visible());
  EXPECT_TRUE(irq->state().pressed) << "a pinned popup shows as a pressed circle";
  EXPECT_TRUE(irq->state().checked);
  EXPECT_EQ(CheckedChangesOf(irq), 1);

  Press(irq);  // closes the pinned popup
  Settle();
  EXPECT_FALSE(form->IRQHighlight->Popup()->Visible());
  EXPECT_FALSE(irq->state().checked);
  EXPECT_EQ(CheckedChangesOf(irq), 2);
}

TEST_F(AccessibilityTest, JumpersTellTheirNameStateAndEveryChange) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  MouseHarness::Click();
  QAccessibleInterface* a8 = ChildNamed(form->BasePanel, "A8");
  ASSERT_NE(a8, nullptr);
  QAccessibleInterface* a9 = ChildNamed(form->BasePanel, "A9");
  EXPECT_EQ(a8->role(), QAccessible::CheckBox);
  EXPECT_FALSE(a8->state().checked);
  EXPECT_TRUE(ChildNamed(form->BasePanel, "A7")->state().checked);
  Settle();
  heard.clear();
  Press(a8);
  EXPECT_TRUE(a8->state().checked);
  EXPECT_EQ(form->BaseEdit->Text(), "200");
  Settle();
  EXPECT_EQ(CheckedChangesOf(a8), 1);

  // A change made by the program is heard as well: typing an address moves the jumpers.
  form->BaseEdit->UserEdited("300");
  Settle();
  EXPECT_EQ(CheckedChangesOf(a8), 2);
  EXPECT_EQ(CheckedChangesOf(a9), 0) << "A9 stayed open";

  EXPECT_NE(ChildNamed(form->IRQPanel, "IRQ 10"), nullptr);
}

TEST_F(AccessibilityTest, ThreePinJumpersAreSelectorsThatNameTheSideTheCapIsOn) {
  MouseHarness::MoveOnto(form->InterruptControlHighlight);
  MouseHarness::Click();
  Settle();
  QAccessibleInterface* in0 = ChildNamed(form->InterruptControlPanel,
                                         "Interrupt 0 jumper, IEN at the top, INP at the bottom");
  ASSERT_NE(in0, nullptr);
  EXPECT_EQ(in0->role(), QAccessible::ComboBox);
  // Standing upright, the cap starts by the IEN label at the top.
  const char* positions[] = {"on the top pair", "on the bottom pair", "off the posts", "on the top pair"};
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(in0->text(QAccessible::Value), positions[step]) << step;
    EXPECT_EQ(in0->text(QAccessible::Description), positions[step]) << step;
    if (step < 3) {
      heard.clear();
      Press(in0);
      Settle();
      EXPECT_EQ(EventsOf(in0, QAccessible::DescriptionChanged), 1) << step;
    }
  }
  EXPECT_EQ(form->IN0Box->ItemIndex(), 0);

  QAccessibleInterface* buffer = ChildNamed(form->BufferControl,
                                            "I/O buffer jumper, TST on the left, BEN on the right");
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->text(QAccessible::Value), "on the left pair");
}

TEST_F(AccessibilityTest, FieldsAreNamedByTheirLabelOrPurposeNotByTheirValue) {
  for (TBoardHighlight* circle :
       {form->BaseHighlight, form->IRQHighlight, form->InterruptControlHighlight, form->BufferHighlight})
    circle->AccessiblePress();
  Settle();
  const struct {
    TWinControl* field;
    const char* name;
    const char* value;
  } fields[] = {
      {form->BaseEdit, "Base address (hexadecimal)", "300"},
      {form->IRQBox, "IRQ level", "None"},
      {form->IN0Box, "Interrupt 0 Jumpers", "Interrupts Enabled"},
      {form->IN1Box, "Interrupt 1 Jumpers", "Interrupts Enabled"},
      {form->TriStateBox, "I/O buffers", "I/O Buffers Gated (ADVANCED)"},
  };
  for (const auto& field : fields) {
    QAccessibleInterface* control = InterfaceOf(field.field);
    EXPECT_EQ(control->text(QAccessible::Name), field.name);
    EXPECT_EQ(control->text(QAccessible::Value), field.value) << field.name;
  }
  // The label beside a combo box is tied to it both ways, as a screen reader follows it.
  QAccessibleInterface* box = InterfaceOf(form->IN1Box);
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Interrupt 1 Jumpers");
  EXPECT_EQ(labels.first().first->role(), QAccessible::StaticText);
  const auto labelled = labels.first().first->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.first().first, box);

  // A label's new caption renames its field.
  form->Label12->SetCaption("Second interrupt");
  EXPECT_EQ(box->text(QAccessible::Name), "Second interrupt");
}

TEST_F(AccessibilityTest, WindowsAreAFrameAndDialogsAndNoComponentNameLeaks) {
  for (TBoardHighlight* circle : {form->BaseHighlight, form->IRQHighlight, form->PPI2Highlight, form->BoardHighlight2,
                                  form->ADHighlight, form->InterruptControlHighlight, form->BufferHighlight})
    circle->AccessiblePress();
  form->Howtousethisprogram1->Click();
  form->TechnicalSupport1->Click();
  Settle();

  EXPECT_EQ(InterfaceOf(form)->role(), QAccessible::Window);
  EXPECT_EQ(InterfaceOf(form)->text(QAccessible::Name), "Setup");
  EXPECT_EQ(InterfaceOf(form->BoardImage1)->text(QAccessible::Name), "MX-3348E board");
  EXPECT_EQ(InterfaceOf(form->BoardImage1)->role(), QAccessible::Graphic);
  EXPECT_EQ(InterfaceOf(form->PPIPanel2)->text(QAccessible::Name), "PPI 0 Connector");
  EXPECT_EQ(InterfaceOf(form->PPIPanel2)->role(), QAccessible::Pane);
  int windows = 0;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TForm* window = Screen->Forms(i);
    if (!window->Visible()) continue;
    ++windows;
    QAccessibleInterface* top = InterfaceOf(window);
    if (window != form) {
      EXPECT_EQ(top->role(), QAccessible::Dialog) << window->Caption();
    }
    Walk(top, [&](QAccessibleInterface* node) {
      // The IRQ box lists "IRQ3" and so on, which happen to be jumper names too.
      if (node->role() == QAccessible::ListItem) return;
      const std::string name = node->text(QAccessible::Name).toStdString();
      EXPECT_TRUE(name.empty() || (!form->FindComponent(name) && !window->FindComponent(name)))
          << "\"" << name << "\" in " << window->Caption();
    });
  }
  EXPECT_EQ(windows, 10);
}

}  // namespace
