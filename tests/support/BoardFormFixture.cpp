#include "support/BoardFormFixture.h"

#include <QApplication>
#include <QCursor>

#include "support/FakeWindowManager.h"
#include "support/MouseHarness.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Win32.h"

void BoardFormFixture::SetUp() {
  AddressJumpers[0] = nullptr;
  IRQJumpers[0] = nullptr;
  // Over a window manager that frames its windows, so that places and hit tests count with frames.
  auto windowManager = std::make_unique<FakeWindowManager>();
  wm = windowManager.get();
  application = std::make_unique<TApplication>(std::move(windowManager));
  application->SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back({text, caption, flags});
    return nextAnswer;
  });
  application->CreateForm(form);
  // Where an earlier test left the mouse, a circle of the new form could open its popup.
  QCursor::setPos(1023, 767);
  form->Show();
  Settle();
  if (dismissHelp) {
    if (form->SetSup->ShowHelpPending()) Tick();
    form->SetSup->FHelpForm->Hide();
    Settle();
  }
  MouseHarness::MoveTo({1023, 767});
}

void BoardFormFixture::TearDown() {
  application.reset();
  MouseTracker::Instance().Reset();
  QApplication::processEvents();
}

void BoardFormFixture::Settle() { MouseHarness::Settle(); }

void BoardFormFixture::OpenPinned(TBoardHighlight* circle) {
  MouseHarness::MoveOnto(circle);
  MouseHarness::Click();
  ASSERT_TRUE(circle->Popup() && circle->Popup()->Visible());
}

void BoardFormFixture::Tick() {
  SendMessage(form->SetSup->TimerWindow(), WM_TIMER, kSupporterTimer, 0);
  Settle();
}
