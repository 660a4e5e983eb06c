// The road of one hover on the board form, driven by the simulated mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

#include "BoardPopupFixture.h"
#include "support/FakeWindowManager.h"
#include "support/MouseHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"
#include "toolkit/Menus.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/StatusBar.h"

namespace {

class HoverTest : public BoardPopupFixture {
 protected:
  TBoardHighlight* circle() const { return form->BaseHighlight; }
  TPopupForm* popup() const { return circle()->Popup(); }
  TMenuItem* entry() const { return Entry("BaseAddress1"); }

  void ExpectClosed() {
    EXPECT_FALSE(popup()->Visible());
    EXPECT_FALSE(circle()->Hovered());
    EXPECT_FALSE(popup()->CloseOnLeave());
    EXPECT_FALSE(entry()->Checked());
  }
};

TEST_F(HoverTest, EnteringOpensAnUnpinnedPopupAndLeavingToOutsideClosesIt) {
  MouseHarness::MoveOnto(circle());
  ASSERT_NE(popup(), nullptr);
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Hovered());
  EXPECT_FALSE(circle()->Pinned());
  EXPECT_FALSE(popup()->CloseOnLeave());
  EXPECT_FALSE(entry()->Checked());
  EXPECT_TRUE(popup()->Active());
  EXPECT_TRUE(circle()->Emphasized()) << "the active popup makes its circle glow";

  MouseHarness::MoveTo(kOutside);
  ExpectClosed();
  EXPECT_FALSE(circle()->Emphasized());
}

TEST_F(HoverTest, LeavingIntoThePopupPinsItUntilTheMouseLeavesThePopup) {
  MouseHarness::MoveOnto(circle());
  auto* memo = Part<TMemo>(popup(), "StatusMemo");
  MouseHarness::MoveOnto(memo);
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Pinned());
  EXPECT_TRUE(popup()->CloseOnLeave());
  EXPECT_TRUE(entry()->Checked());

  // From control to control inside the window, and over its bare surface.
  for (TControl* inside : {static_cast<TControl*>(Part<TButton>(popup(), "DoneButton")),
                           static_cast<TControl*>(form->BaseEdit), static_cast<TControl*>(form->BasePanel),
                           static_cast<TControl*>(popup()->PopupStatus), static_cast<TControl*>(memo)}) {
    MouseHarness::MoveOnto(inside);
    ASSERT_TRUE(popup()->Visible()) << inside->Name();
  }
  MouseHarness::MoveOnto(memo, {memo->Width() + 2, 2});
  EXPECT_TRUE(popup()->Visible()) << "the margin beside the memo is the window's own surface";

  MouseHarness::MoveTo(kOutside);
  ExpectClosed();
}

// The window manager's frame is the window's too: from the circle onto the popup's title bar is
// into the popup.
TEST_F(HoverTest, LeavingOntoThePopupsTitleBarPinsIt) {
  MouseHarness::MoveOnto(circle());
  const FakeWindow& window = wm->WindowOf(popup());
  ASSERT_GT(window.Frame().Top, 0);
  MouseHarness::MoveTo({popup()->Left() + popup()->Width() / 2, popup()->Top() + window.Frame().Top / 2});
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Pinned());
  EXPECT_TRUE(popup()->CloseOnLeave());
  // From the title bar out of the window, as the window manager tells of the pointer on its frame.
  MouseHarness::MoveTo(kOutside);
  wm->PointerOnFrame(popup());
  ExpectClosed();
}

// Nothing on the way of a hover waits for the window system: a leave knows from its own event
// where the pointer went. (The watch of the main window's frame, which asks once, starts as the
// pointer first leaves the window's surface: here for another circle.)
TEST_F(HoverTest, AHoverAReusedHoverAndALeaveAskTheWindowSystemNothing) {
  MouseHarness::MoveTo(kOutside);
  MouseHarness::MoveOnto(form->IRQHighlight);
  MouseHarness::MoveTo(kOutside);
  ASSERT_FALSE(form->IRQHighlight->Popup()->Visible());
  const struct {
    const char* what;
    TPoint to;
    bool shown;
  } steps[] = {{"first hover", circle()->ClientToScreen({circle()->Width() / 2, circle()->Height() / 2}), true},
               {"leave", kOutside, false},
               {"reused hover", circle()->ClientToScreen({circle()->Width() / 2, circle()->Height() / 2}), true},
               {"leave", kOutside, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = wm->synchronousQueries;
    MouseHarness::MoveTo(step.to);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->Visible(), step.shown);
    EXPECT_EQ(wm->synchronousQueries, before);
  }
}

// A leave is judged by where its own event says the pointer went, not by asking where it is
// (here the pointer is still where it was as far as anyone asked).
TEST_F(HoverTest, ALeaveIsJudgedByWhereItsEventSaysThePointerWent) {
  MouseHarness::MoveOnto(circle());
  auto* memo = Part<TMemo>(popup(), "StatusMemo");
  MouseTracker::Instance().Update(memo->ClientToScreen({memo->Width() / 2, memo->Height() / 2}));
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Pinned());
  EXPECT_TRUE(popup()->CloseOnLeave());
}

TEST_F(HoverTest, AClickPinsThePopupAgainstLeavingTheCircle) {
  MouseHarness::MoveOnto(circle());
  MouseHarness::Click();
  EXPECT_TRUE(circle()->Pinned());
  EXPECT_FALSE(popup()->CloseOnLeave());
  EXPECT_TRUE(entry()->Checked());
  EXPECT_TRUE(popup()->Active());

  MouseHarness::MoveTo(kOutside);
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(entry()->Checked());
  MouseHarness::MoveOnto(circle());
  MouseHarness::MoveTo(kOutside);
  EXPECT_TRUE(popup()->Visible()) << "leaving the circle of a pinned window changes nothing";

  MouseHarness::ClickOn(Part<TButton>(popup(), "DoneButton"));
  ExpectClosed();
}

TEST_F(HoverTest, AHiddenWindowShownAgainIsNoLongerPinned) {
  MouseHarness::MoveOnto(circle());
  MouseHarness::Click();
  TPopupForm* first = popup();
  MouseHarness::ClickOn(Part<TButton>(first, "DoneButton"));
  MouseHarness::MoveTo(kOutside);

  MouseHarness::MoveOnto(circle());
  EXPECT_EQ(popup(), first) << "the window is reused";
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Emphasized()) << "the window is active again";
  EXPECT_FALSE(circle()->Pinned());
  EXPECT_FALSE(entry()->Checked());
  MouseHarness::MoveTo(kOutside);
  ExpectClosed();
}

TEST_F(HoverTest, EveryWayOfClosingHidesTheWindowAndClearsItsState) {
  struct Closer {
    const char* what;
    std::function<void()> close;
    TBoardHighlight* opened;  // the circle whose popup the closing opens, if any
  };
  const std::vector<Closer> closers = {
      {"Done", [&] { MouseHarness::ClickOn(Part<TButton>(popup(), "DoneButton")); }, nullptr},
      {"close box", [&] { wm->CloseByUser(popup()); }, nullptr},
      {"Previous", [&] { MouseHarness::ClickOn(Part<TButton>(popup(), "PreviousButton")); }, form->BufferHighlight},
      {"Next", [&] { MouseHarness::ClickOn(Part<TButton>(popup(), "NextButton")); }, form->IRQHighlight},
      {"checked menu entry", [&] { entry()->Action()->trigger(); }, nullptr},
  };
  for (const Closer& closer : closers) {
    SCOPED_TRACE(closer.what);
    MouseHarness::MoveOnto(circle());
    MouseHarness::MoveOnto(popup()->PopupStatus);
    ASSERT_TRUE(popup()->CloseOnLeave());
    closer.close();
    Settle();
    ExpectClosed();
    if (closer.opened) {
      EXPECT_TRUE(closer.opened->Popup()->Visible());
      closer.opened->Popup()->Close();
    }
    MouseHarness::MoveTo(kOutside);
  }
}

TEST_F(HoverTest, ClosingFromTheKeyboardAndClickingTheRestingMouseShowsTheWindowAgain) {
  MouseHarness::MoveOnto(circle());
  MouseHarness::Click();
  Part<TButton>(popup(), "DoneButton")->Click();
  ASSERT_FALSE(popup()->Visible());
  MouseHarness::Click();
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Pinned());
  EXPECT_TRUE(entry()->Checked());
}

// A menu opened from the keyboard grabs the pointer: the window under the pointer hears it leave
// and the menu hears it move, though it rests on the circle. The popup stays open, unpinned.
TEST_F(HoverTest, AMenuThatGrabsThePointerIsNoLeave) {
  MouseHarness::MoveOnto(circle());
  ASSERT_TRUE(popup()->Visible());
  QMenu* menu = form->MainMenu1->Items()->Items(1)->Submenu();
  menu->popup(QPoint(0, 0));
  Settle();
  ASSERT_EQ(QApplication::activePopupWidget(), menu);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form->Handle(), &leave);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), menu->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(menu, &move);
  Settle();
  EXPECT_TRUE(popup()->Visible());
  EXPECT_TRUE(circle()->Hovered());
  EXPECT_FALSE(circle()->Pinned());
  menu->hide();
  Settle();
  EXPECT_TRUE(popup()->Visible()) << "the pointer is still on the circle";
}

// Leaving the client area for the frame, the pointer is still in the window, which hears nothing
// more of it there: the window system tells when it leaves the frame, and the popup closes then.
TEST_F(HoverTest, APopupLeftThroughItsFrameClosesWhenThePointerLeavesTheFrame) {
  MouseHarness::MoveOnto(circle());
  MouseHarness::MoveOnto(Part<TMemo>(popup(), "StatusMemo"));
  ASSERT_TRUE(popup()->CloseOnLeave());
  popup()->WindowPointerOnFrame();  // still inside, as on the frame
  EXPECT_TRUE(popup()->Visible());
  QCursor::setPos(kOutside.X, kOutside.Y);  // out beyond the frame: only the window system saw it go
  popup()->WindowPointerOnFrame();
  ExpectClosed();
}

// A context menu holds the pointer while it moves out of the popup, over no window of the
// program (another program's, here beyond the screen's windows); closed there with Esc, the menu
// lets the pointer go where no window hears it enter, and the popup closes.
TEST_F(HoverTest, APopupLeftWhileAMenuHeldThePointerClosesWithTheMenu) {
  constexpr TPoint kElsewhere{1500, 300};
  MouseHarness::MoveOnto(circle());
  MouseHarness::MoveOnto(Part<TMemo>(popup(), "StatusMemo"));
  ASSERT_TRUE(popup()->CloseOnLeave());
  QMenu menu;
  menu.addAction("Copy");
  menu.popup(QCursor::pos());
  Settle();
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  QCursor::setPos(kElsewhere.X, kElsewhere.Y);
  Settle();
  EXPECT_TRUE(popup()->Visible()) << "the menu holds the pointer";
  menu.hide();
  Settle();
  ExpectClosed();
}

}  // namespace
