#include "SupporterFixture.h"

#include <QApplication>

#include "support/MouseHarness.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Win32.h"

void SupporterFixture::SetUp() {
  application = std::make_unique<TApplication>();
  application->SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned flags) {
    boxes.push_back({text, caption, flags});
    return nextAnswer;
  });
  application->CreateForm(form);
  form->SetCaption("Test board");
  menu = new TMainMenu(form);
  form->SetMenu(menu);
  fileMenu = AddMenu("&File");
  sup = new TSetupSupporter(form);
  sup->CompanyName = "BRAXO";
  sup->CardNameA = "MX-3348E";
  sup->CardNameB = "MX-3348";
  sup->CallHow = "on weekdays at 555 0100";
}

void SupporterFixture::TearDown() {
  // Lifts a refusal that a test switched on, which would otherwise reach the tests after it.
  RefuseTimersForTesting(false);
  application.reset();
  MouseTracker::Instance().Reset();
  QApplication::processEvents();
}

void SupporterFixture::Tick() {
  SendMessage(sup->TimerWindow(), WM_TIMER, kSupporterTimer, 0);
  MouseHarness::Settle();
}

void SupporterFixture::ExpectWindow(TForm* window, const char* name, const char* caption, TPosition position) const {
  // ASSERT_NE leaves only this method, so after a null window the calling test still runs on.
  ASSERT_NE(window, nullptr) << name;
  EXPECT_EQ(window->Owner(), form) << name;
  EXPECT_EQ(window->Name(), name);
  EXPECT_EQ(window->Caption(), caption) << name;
  EXPECT_EQ(window->FormStyle(), fsStayOnTop) << name;
  EXPECT_EQ(window->Position(), position) << name;
}

TMenuItem* SupporterFixture::AddMenu(const std::string& caption) {
  auto* item = new TMenuItem(form);
  item->SetCaption(caption);
  menu->Items()->Add(item);
  auto* entry = new TMenuItem(form);
  entry->SetCaption("&Exit");
  item->Add(entry);
  return item;
}
