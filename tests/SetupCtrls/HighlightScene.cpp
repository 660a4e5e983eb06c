/*
 * Builds the window that the highlight tests share and offers helpers to fill and read it. SetUp
 * creates the form, its menu bar and the board picture before showing them, and the helpers then
 * add circles and panels to that form. AddHighlight lets the events settle before it returns, so
 * the menu lookups can be used straight after it.
 */
#include "HighlightScene.h"

#include <QCursor>

#include "support/MouseHarness.h"
#include "toolkit/Colors.h"
#include "toolkit/MouseTracker.h"

void HighlightScene::SetUp() {
  // Where an earlier test left the cursor, the new window would be hovered as it appears.
  QCursor::setPos(kOutside.X, kOutside.Y);
  application = std::make_unique<TApplication>();
  application->CreateForm(form);
  form->SetBounds(0, 0, 640, 480);
  menu = new TMainMenu(form);
  for (const char* caption : {"&File", "&Help"}) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  form->SetMenu(menu);
  board = new TBoardImage(form);
  board->SetParent(form);
  // Needed for the bounds set next to hold, since tests compute window positions from them.
  board->SetCenterOnForm(false);
  board->SetBounds(kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Width(), kBoardBounds.Height());
  board->SetColor(RGB(128, 128, 128));
  board->SetMenu(menu);
  form->Show();
  Settle();
  MouseHarness::MoveTo(kOutside);
}

void HighlightScene::TearDown() {
  // The window goes first and the mouse tracker is reset after it, so no hover state carries over
  // into the next test.
  application.reset();
  MouseTracker::Instance().Reset();
  Settle();
}

void HighlightScene::Settle() { MouseHarness::Settle(); }

TBoardHighlight* HighlightScene::AddHighlight(const std::string& title, THighlightType type, TRadioPanel* panel,
                                              TWinControl* parent) {
  auto* highlight = new TBoardHighlight(form);
  highlight->SetParent(parent ? parent : board);
  highlight->SetBounds(FNextLeft, 10, 60, 60);
  // Circles stand side by side without overlapping: the first at 10, then 70, 130 and so on.
  FNextLeft += 60;
  highlight->SetHighlightType(type);
  highlight->SetTitle(title);
  highlight->SetRadioPanel(panel);
  // Type, title and panel must be set by now, because painting is what creates the menu entry.
  Settle();
  return highlight;
}

TRadioPanel* HighlightScene::AddPanel(TRect bounds, const std::string& line) {
  auto* panel = new TRadioPanel(form);
  panel->SetParent(form);
  panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  panel->Lines().Add(line);
  return panel;
}

std::vector<std::string> HighlightScene::MenuBarCaptions() const {
  std::vector<std::string> captions;
  for (int i = 0; i < menu->Items()->Count(); ++i) captions.push_back(menu->Items()->Items(i)->Caption());
  return captions;
}

TMenuItem* HighlightScene::TopMenu(const std::string& caption) const {
  for (int i = 0; i < menu->Items()->Count(); ++i)
    if (menu->Items()->Items(i)->Caption() == caption) return menu->Items()->Items(i);
  // Null for an unknown caption, which EntryCaptions turns into an empty list.
  return nullptr;
}

std::vector<std::string> HighlightScene::EntryCaptions(const std::string& menuCaption) const {
  std::vector<std::string> captions;
  if (TMenuItem* top = TopMenu(menuCaption))
    for (int i = 0; i < top->Count(); ++i) captions.push_back(top->Items(i)->Caption());
  return captions;
}
