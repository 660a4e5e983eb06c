// The "&Settings" and "&Options" menus of the board form, their check marks and stepping.
#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <vector>

#include "BoardPopupFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"

namespace {

// Drives the board form's menus with simulated clicks and triggered Qt actions, and checks that
// menu entries, circles and popup windows agree. An entry is checked while its circle's popup is
// pinned, so the tests read pinning, visibility and the mark together. A popup has to be open
// before Step can click its buttons, so each stepping sequence starts with a hover and click or
// with Choose. Popups stay open from one step to the next within a test, and later expectations
// rely on that.
class MenuTest : public BoardPopupFixture {
 protected:
  struct Item {
    std::string caption, name;
    // EXPECT_EQ on two vectors of Item needs this; the vectors must match in length and order too,
    // so an added or moved entry fails the test.
    bool operator==(const Item& other) const { return caption == other.caption && name == other.name; }
  };

  // Lists direct children only; a submenu appears as its own caption and name, and a separator as
  // "-".
  static std::vector<Item> ItemsOf(TMenuItem* parent) {
    std::vector<Item> items;
    for (int i = 0; i < parent->Count(); ++i)
      items.push_back({parent->Items(i)->Caption(), parent->Items(i)->Name()});
    return items;
  }
  // Chooses a menu entry as the user does, through its Qt action.
  void Choose(TMenuItem* entry) {
    // For a checkable action Qt flips the mark first and then signals the trigger, just as with a
    // real click.
    entry->Action()->trigger();
    Settle();
  }
  void Step(TBoardHighlight* from, const char* button) {
    MouseHarness::ClickOn(Part<TButton>(from->Popup(), button));
  }
  // The one circle's popup window is shown and pinned, with its entry checked; the others' are hidden.
  static void ExpectOnlyOpen(TBoardHighlight* open, TMenuItem* openEntry, std::vector<TBoardHighlight*> others) {
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // carries on.
    ASSERT_NE(open->Popup(), nullptr) << open->Name();
    EXPECT_TRUE(open->Popup()->Visible()) << open->Name();
    EXPECT_TRUE(open->Pinned()) << open->Name();
    EXPECT_TRUE(openEntry->Checked()) << openEntry->Name();
    // A null Popup() counts as hidden, so circles not opened yet may be passed in others.
    for (TBoardHighlight* other : others) EXPECT_TRUE(!other->Popup() || !other->Popup()->Visible()) << other->Name();
  }
};

TEST_F(MenuTest, TheMenuBarListsEveryCircleUnderItsKind) {
  EXPECT_EQ(ItemsOf(form->MainMenu1->Items()),
            (std::vector<Item>{
                {"&File", "File1"}, {"&Settings", "Settings1"}, {"&Options", "Options1"}, {"&Help", "Help1"}}));
  EXPECT_EQ(ItemsOf(form->File1), (std::vector<Item>{{"&Print Settings...", "PrintSettings1"},
                                                     {"&Copy Settings", "CopySettings1"},
                                                     {"-", "N1"},
                                                     {"&Exit", "Exit2"}}));
  EXPECT_EQ(ItemsOf(form->MainMenu1->Items()->Items(1)),
            (std::vector<Item>{{"&Base Address", "BaseAddress1"},
                               {"&IRQ Level", "IRQLevel1"},
                               {"&Interrupt Enable Jumpers", "InterruptEnableJumpers1"},
                               {"I/O Buffer Jumper", "IOBufferJumper1"}}));
  EXPECT_EQ(ItemsOf(form->MainMenu1->Items()->Items(2)),
            (std::vector<Item>{{"PPI &0 Connector", "PPI0Connector1"},
                               {"PPI &1 Connector", "PPI1Connector1"},
                               {"&Counter/Timer Connector", "CounterTimerConnector1"}}));
  // Nested entries are owned by the form, not by their parent item; Entry() searches that same
  // form.
  for (const char* name : {"BaseAddress1", "Settings1", "Options1"}) EXPECT_EQ(Entry(name)->Owner(), form) << name;
}

TEST_F(MenuTest, TheCheckMarkFollowsThePin) {
  TMenuItem* entry = Entry("IRQLevel1");
  MouseHarness::MoveOnto(form->IRQHighlight);
  EXPECT_FALSE(entry->Checked()) << "open, not pinned";
  MouseHarness::Click();
  EXPECT_TRUE(entry->Checked());
  MouseHarness::ClickOn(Part<TButton>(form->IRQHighlight->Popup(), "DoneButton"));
  EXPECT_FALSE(entry->Checked());
  // The click on Done took the mouse off the circle, so this is a new hover, and the earlier pin
  // must not come back with it.
  MouseHarness::MoveOnto(form->IRQHighlight);
  EXPECT_TRUE(form->IRQHighlight->Popup()->Visible());
  EXPECT_FALSE(entry->Checked());
}

TEST_F(MenuTest, PreviousAndNextWrapAroundTheirMenu) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  MouseHarness::Click();
  // Base Address is first in its menu, so Previous wraps to the last entry, the I/O buffer jumper.
  Step(form->BaseHighlight, "PreviousButton");
  ExpectOnlyOpen(form->BufferHighlight, Entry("IOBufferJumper1"), {form->BaseHighlight});
  EXPECT_FALSE(Entry("BaseAddress1")->Checked());

  Step(form->BufferHighlight, "NextButton");
  ExpectOnlyOpen(form->BaseHighlight, Entry("BaseAddress1"), {form->BufferHighlight});
  EXPECT_FALSE(Entry("IOBufferJumper1")->Checked());

  Step(form->BaseHighlight, "NextButton");
  ExpectOnlyOpen(form->IRQHighlight, Entry("IRQLevel1"), {form->BaseHighlight});

  // Counter/Timer is last in the Options menu, so Next wraps to PPI 0 rather than going on into
  // Settings.
  Choose(Entry("CounterTimerConnector1"));
  Step(form->ADHighlight, "NextButton");
  ExpectOnlyOpen(form->PPI2Highlight, Entry("PPI0Connector1"), {form->ADHighlight});
  EXPECT_TRUE(form->IRQHighlight->Popup()->Visible()) << "stepping stays within its own menu";
}

TEST_F(MenuTest, ChoosingACheckedEntryClosesAndChoosingItAgainOpensPinned) {
  TMenuItem* entry = Entry("InterruptEnableJumpers1");
  TBoardHighlight* circle = form->InterruptControlHighlight;
  // The second round reopens a window that was already closed once, so state left over from the
  // first would show.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Choose(entry);
    ExpectOnlyOpen(circle, entry, {});
    EXPECT_TRUE(circle->Popup()->Active());
    EXPECT_EQ(entry->Action()->isChecked(), true) << "Qt shows the program's mark";

    Choose(entry);
    EXPECT_FALSE(circle->Popup()->Visible());
    EXPECT_FALSE(entry->Checked());
    EXPECT_EQ(entry->Action()->isChecked(), false);
    EXPECT_FALSE(circle->Hovered());
  }
}

TEST_F(MenuTest, QtsOwnToggleOfTheMarkIsUndoneBeforeTheEntryRuns) {
  TMenuItem* entry = Entry("PPI1Connector1");
  Choose(entry);
  ASSERT_TRUE(entry->Checked());
  // Copied before OnClick is replaced, so that the wrapper calls the original handler and not
  // itself.
  const TNotifyEvent choose = entry->OnClick;
  std::vector<bool> shownWhileRunning;
  entry->OnClick = [&](TObject* sender) {
    shownWhileRunning.push_back(entry->Action()->isChecked());
    choose(sender);
  };
  Choose(entry);
  Choose(entry);
  // The first recorded choice starts checked: Qt flips the mark to false, yet the handler sees
  // true again and closes the popup. The second starts unchecked, is flipped to true, and the
  // handler sees false and reopens it.
  EXPECT_EQ(shownWhileRunning, (std::vector<bool>{true, false}));
  EXPECT_TRUE(entry->Checked());
  EXPECT_TRUE(entry->Action()->isChecked());
}

TEST_F(MenuTest, ChoosingTheEntryOfAnOpenUnpinnedPopupPinsIt) {
  MouseHarness::MoveOnto(form->BaseHighlight);
  TPopupForm* popup = form->BaseHighlight->Popup();
  // Were it pinned already, choosing the entry would close the popup instead.
  ASSERT_FALSE(form->BaseHighlight->Pinned());
  Choose(Entry("BaseAddress1"));
  EXPECT_EQ(form->BaseHighlight->Popup(), popup);
  ExpectOnlyOpen(form->BaseHighlight, Entry("BaseAddress1"), {});
  // Leaving the circle closes an unpinned popup, so staying visible shows that the pin took hold.
  MouseHarness::MoveTo(kOutside);
  EXPECT_TRUE(popup->Visible());
}

}  // namespace
