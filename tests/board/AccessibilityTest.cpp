/*
 * Checks the board form as a screen reader meets it, through Qt's accessibility interfaces. Some
 * checks read names, roles, values, descriptions and states on demand; others look at the
 * announcements that the fixture's listener copies into heard as they are made. The settings sit
 * in popups, so tests open these by pressing the circles on the board before they work with the
 * fields inside. Announcements can wait for the event loop, so a test that measures one step
 * settles and clears heard before it, and settles again before it counts.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>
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
  // What an announcement said when it was made, since the event itself ends with the listener's
  // call. source is kept only to be compared, never followed.
  struct Heard {
    QAccessibleInterface* source;
    QAccessible::Event type;
    // Tells that the checked flag changed, not which way it went.
    bool checkedChanged;
    QAccessible::Role role;
    QString name;
  };

  // The base goes first, so what is announced while it sets up is not heard. TearDown() runs the
  // other way round, because the listener holds this and must be gone before the fixture is
  // dismantled.
  void SetUp() override {
    BoardFormFixture::SetUp();
    ListenToAnnouncementsForTesting([this](QAccessibleEvent* event) {
      const bool checked = event->type() == QAccessible::StateChanged &&
                           static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
      QAccessibleInterface* source = event->accessibleInterface();
      heard.push_back({source, event->type(), checked, source->role(), source->text(QAccessible::Name)});
    });
  }
  void TearDown() override {
    ListenToAnnouncementsForTesting(nullptr);
    BoardFormFixture::TearDown();
  }

  // Counts both directions over everything still in heard: checking and then unchecking a control
  // gives 2.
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

  // The user selects the whole field and types a new text over it.
  static void Retype(TEdit* field, const char* text) {
    field->SetFocus();
    auto* line = static_cast<QLineEdit*>(field->Handle());
    line->selectAll();
    // Typing replaces the selection, but an empty text has no keys to type and would leave the old
    // one in place, so Backspace removes it.
    if (*text) QTest::keyClicks(line, text);
    else QTest::keyClick(line, Qt::Key_Backspace);
  }

  // Activates a control through its accessibility actions, taking the first one on offer. A failed
  // ASSERT ends only this helper, and the calling test goes on.
  static void Press(QAccessibleInterface* control) {
    QAccessibleActionInterface* actions = control->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().first());
  }

  // The words of the notifications that appeared, in order.
  std::vector<std::string> Notices() const {
    std::vector<std::string> notices;
    for (const Heard& event : heard)
      if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
        notices.push_back(event.name.toStdString());
    return notices;
  }

  std::vector<Heard> heard;
};

QAccessibleInterface* InterfaceOf(TWinControl* control) {
  return QAccessible::queryAccessibleInterface(control->Handle());
}

// The accessible child of a container with the given name, or null.
QAccessibleInterface* ChildNamed(TWinControl* container, const QString& name) {
  // The children are looked up under ClientWidget(), not under Handle() as in InterfaceOf().
  // Without an interface there, the loop does not run and the result is null.
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(container->ClientWidget());
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child && child->text(QAccessible::Name) == name) return child;
  }
  return nullptr;
}

// Visits a node before its children, depth first; null children are passed over by the check at
// the top.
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
  // rect() is in screen coordinates, so the circle's own corner has to be converted before the two
  // can be compared.
  EXPECT_EQ(irq->rect().topLeft(),
            QPoint(form->IRQHighlight->ClientToScreen({0, 0}).X, form->IRQHighlight->ClientToScreen({0, 0}).Y));
  Press(irq);
  Settle();
  ASSERT_NE(form->IRQHighlight->Popup(), nullptr);
  EXPECT_TRUE(form->IRQHighlight->Popup()->Visible());
  EXPECT_TRUE(irq->state().pressed) << "a pinned popup shows as a pressed circle";
  EXPECT_TRUE(irq->state().checked);
  // heard is not cleared in this test, so the count covers it from the start: 1 here means none
  // came before the press, and 2 further down is one for pinning and one for closing.
  EXPECT_EQ(CheckedChangesOf(irq), 1);

  Press(irq);  // closes the pinned popup
  Settle();
  EXPECT_FALSE(form->IRQHighlight->Popup()->Visible());
  EXPECT_FALSE(irq->state().checked);
  EXPECT_EQ(CheckedChangesOf(irq), 2);
}

// The form starts at address 300, binary 11 0000 0000, and a closed jumper stands for a 0 bit: A8
// and A9 are open and A7 is closed. Closing A8 clears bit 8 and gives 200; typing 300 sets it
// again, while bit 9 is 1 in both addresses, so A9 has nothing to announce.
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
  // box was fetched before the caption changed, so its name has to be looked up at each call and
  // not remembered.
  EXPECT_EQ(box->text(QAccessible::Name), "Second interrupt");
}

// A screen reader speaks a field's line run by run of its text attributes, and its selection: each
// must hold the whole text, whatever its length.
TEST_F(AccessibilityTest, TheAddressIsReadWholeAsALineAndAsTheSelection) {
  form->BaseHighlight->AccessiblePress();
  Settle();
  QAccessibleTextInterface* field = InterfaceOf(form->BaseEdit)->textInterface();
  ASSERT_NE(field, nullptr);
  // Lengths 1, 2, 3 and 0. The selection is asked for as 3 characters each time, so for "30" it
  // has to be cut to 2 and for the empty text to nothing.
  for (const char* address : {"3", "30", "2A0", ""}) {
    Retype(form->BaseEdit, address);
    ASSERT_EQ(form->BaseEdit->Text(), address);
    form->BaseEdit->SetSelStart(0);
    form->BaseEdit->SetSelLength(3);
    const QString text = address;
    const int length = static_cast<int>(text.size());
    EXPECT_EQ(field->characterCount(), length) << address;
    int start = -1, end = -1;
    // As screen readers ask at the caret after the selection: the offset of the last character.
    EXPECT_EQ(field->textAtOffset(std::max(0, length - 1), QAccessible::LineBoundary, &start, &end), text) << address;
    QString byRuns;
    // Each round asks for the run at offset and goes on where that run ends. The ASSERT also keeps
    // the loop moving: a run that ended at or before offset could make it repeat for ever. The
    // empty text has no runs and skips the loop.
    for (int offset = 0; offset < length; offset = end) {
      field->attributes(offset, &start, &end);
      ASSERT_TRUE(start <= offset && offset < end) << address << " at " << offset << ": " << start << "-" << end;
      byRuns += field->text(start, end);
    }
    EXPECT_EQ(byRuns, text);
    EXPECT_EQ(field->selectionCount(), length > 0 ? 1 : 0) << address;
    // Asked for on the empty text too, where no selection exists and the range returned has to
    // hold no text.
    field->selection(0, &start, &end);
    EXPECT_EQ(field->text(start, end), text) << address;
  }
}

TEST_F(AccessibilityTest, EachSettingTellsWhichJumpersItCallsFor) {
  for (TBoardHighlight* circle :
       {form->BaseHighlight, form->IRQHighlight, form->InterruptControlHighlight, form->BufferHighlight})
    circle->AccessiblePress();
  Settle();
  const auto description = [](TWinControl* field) {
    return InterfaceOf(field)->text(QAccessible::Description).toStdString();
  };
  // A jumper with a cap on is closed: an address bit of 0.
  EXPECT_EQ(description(form->BaseEdit), "Jumpers: A4 on, A5 on, A6 on, A7 on, A8 off, A9 off");
  // 2A0 is binary 10 1010 0000: bits 9, 7 and 5 are 1, so those jumpers are off, and A4, A6 and A8
  // are on.
  Retype(form->BaseEdit, "2A0");
  EXPECT_EQ(description(form->BaseEdit), "Jumpers: A4 on, A5 off, A6 on, A7 off, A8 on, A9 off");
  // The array starts at A4, so A9 is at index 5. Closing it clears bit 9 and leaves 0A0.
  AddressJumpers[9 - 4]->Click();
  EXPECT_EQ(description(form->BaseEdit), "Jumpers: A4 on, A5 off, A6 on, A7 off, A8 on, A9 on");

  // Entries 1 and 2 of TriStateBox share the same words. With 0 chosen between them, the last step
  // has to change the description back to BEN and cannot pass on a leftover.
  const struct {
    TComboBox* box;
    int choice;
    const char* words;
  } choices[] = {
      {form->IRQBox, 0, "Jumpers: all off"},
      {form->IRQBox, 3, "Jumpers: IRQ 5 on, all others off"},
      {form->IRQBox, 7, "Jumpers: IRQ 12 on, all others off"},
      {form->IN0Box, 0, "Jumper: on IEN0"},
      {form->IN0Box, 1, "Jumper: on INP0"},
      {form->IN0Box, 2, "Jumper: off"},
      {form->IN1Box, 1, "Jumper: on INP1"},
      {form->TriStateBox, 1, "Jumper: on BEN"},
      {form->TriStateBox, 0, "Jumper: on TST"},
      {form->TriStateBox, 2, "Jumper: on BEN"},
  };
  for (const auto& choice : choices) {
    choice.box->UserSelected(choice.choice);
    EXPECT_EQ(description(choice.box), choice.words) << choice.box->Name() << " " << choice.choice;
  }
  // Clicking a drawn jumper tells its box too.
  IRQJumpers[1]->Click();
  // The box stood at IRQ 12, so closing the IRQ 4 jumper must also have taken the other cap off.
  EXPECT_EQ(description(form->IRQBox), "Jumpers: IRQ 4 on, all others off");
  form->IN1Jumper->Click();
  EXPECT_EQ(description(form->IN1Box), "Jumper: off");
  // Typed text that names no IRQ takes every cap off.
  form->IRQBox->UserEdited("IRQ9");
  EXPECT_EQ(description(form->IRQBox), "Jumpers: all off");
}

TEST_F(AccessibilityTest, AChangeIsSaidAtOnceInTheFieldTheUserIsIn) {
  // The base-address popup opens last and is the active window.
  for (TBoardHighlight* circle : {form->InterruptControlHighlight, form->BaseHighlight}) circle->AccessiblePress();
  Settle();
  form->BaseEdit->SetFocus();
  Settle();
  heard.clear();
  // Several changes within one event are said once, as they end.
  form->BaseEdit->SetText("2A0");
  form->BaseEdit->SetText("2A");
  EXPECT_TRUE(Notices().empty()) << "said only once the event is handled";
  Settle();
  // Only the last text counts. 2A is binary 10 1010, so among A4 to A9 only bit 5 is 1 and A5 is
  // the one jumper off; the state for 2A0 in between is not said.
  EXPECT_EQ(Notices(), std::vector<std::string>{"Jumpers: A4 on, A5 off, A6 on, A7 on, A8 on, A9 on"});
  EXPECT_EQ(EventsOf(InterfaceOf(form->BaseEdit), QAccessible::DescriptionChanged), 1);

  // The same jumpers again, and an address that leaves them (a low digit), say nothing.
  heard.clear();
  // 2F and 2A differ in bits 0 and 2 only, which lie below A4, so no jumper moves.
  form->BaseEdit->SetText("2F");
  Settle();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(EventsOf(InterfaceOf(form->BaseEdit), QAccessible::DescriptionChanged), 0);

  // A field the user is not in changes its description quietly, to be read when it is reached.
  heard.clear();
  // Its popup is open as well, but the focus is still in the base address, so the event comes
  // without a notification.
  form->IN0Jumper->Click();
  Settle();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(EventsOf(InterfaceOf(form->IN0Box), QAccessible::DescriptionChanged), 1);
  EXPECT_EQ(InterfaceOf(form->IN0Box)->text(QAccessible::Description), "Jumper: on INP0");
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
      // Names are checked against the components of both the main form and the window itself, so
      // an internal name shown in place of a caption is found whichever of the two holds it. An
      // empty name passes.
      EXPECT_TRUE(name.empty() || (!form->FindComponent(name) && !window->FindComponent(name)))
          << "\"" << name << "\" in " << window->Caption();
    });
  }
  // The main window, the seven popups and the two windows opened from the menu. Without this count
  // the loop would also pass if some of them had failed to open.
  EXPECT_EQ(windows, 10);
}

// Orca reads an entry's key from the third part of its key binding, the shortcut.
TEST_F(AccessibilityTest, MenuEntriesTellTheirNameLetterAndKey) {
  struct Case {
    TMenuItem* entry;
    const char* name;
    QAccessible::Role role;
    // Expected key binding, part by part; a menu item without a shortcut keeps an empty third part
    // instead of a shorter list.
    QStringList binding;
  };
  TMenuItem* separator = static_cast<TMenuItem*>(form->FindComponent("N1"));
  for (const Case& c :
       {Case{form->PrintSettings1, "Print Settings...", QAccessible::MenuItem, {"p", "", "<Control>p"}},
        Case{form->CopySettings1, "Copy Settings", QAccessible::MenuItem, {"c", "", ""}},
        Case{separator, "", QAccessible::Separator, {}},
        Case{form->Exit2, "Exit", QAccessible::MenuItem, {"e", "", "<Control>q"}},
        Case{form->Howtousethisprogram1, "How to use this program", QAccessible::MenuItem, {"o", "", "F1"}}}) {
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(c.entry->Action());
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->text(QAccessible::Name), c.name);
    EXPECT_EQ(entry->role(), c.role) << c.name;
    QAccessibleActionInterface* actions = entry->actionInterface();
    ASSERT_NE(actions, nullptr) << c.name;
    const QStringList names = actions->actionNames();
    // A separator offers no action, so front() is called only when there is one; the empty list
    // then matches its empty binding.
    EXPECT_EQ(names.isEmpty() ? QStringList() : actions->keyBindingsForAction(names.front()), c.binding) << c.name;
  }
}

}  // namespace
