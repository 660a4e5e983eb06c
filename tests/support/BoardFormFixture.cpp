#include "support/BoardFormFixture.h"

#include <QApplication>
#include <QCursor>

#include "support/MouseHarness.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Win32.h"

void BoardFormFixture::SetUp() {
  AddressJumpers[0] = nullptr;
  IRQJumpers[0] = nullptr;
  application = std::make_unique<TApplication>();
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
