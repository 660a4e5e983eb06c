/*
 * Runs the program on top of Qt: the constructor publishes the object as the global Application,
 * Run shows the main form and enters Qt's loop, and Terminate leaves it. Errors thrown in events
 * travel from CallSafely to HandleException and on to MessageBox, which asks an installed handler
 * or shows a real box. A QApplication must exist before Run, as none is created here.
 */
#include "toolkit/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "toolkit/Form.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Win32.h"
#include "toolkit/WindowSystem.h"
#include "toolkit/qt/DesktopWindowSystem.h"
#include "toolkit/qt/EventHub.h"
#include "toolkit/qt/WindowlessAccessible.h"

TApplication* Application = nullptr;

// Catches what derives from std::exception; anything else passes through. Without an Application
// object the error ends here unreported.
void CallSafely(TObject* sender, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    if (Application) Application->HandleException(sender, error);
  }
}

TApplication::TApplication(std::unique_ptr<TWindowSystem> windowSystem)
    : TComponent(nullptr),
      FEventHub(new EventHub),
      FWindowSystem(windowSystem ? std::move(windowSystem) : std::make_unique<DesktopWindowSystem>()) {
  Application = this;
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibility();
}

// The components go first, while the event hub, the window system and the global pointer still
// exist for their destructors to use.
TApplication::~TApplication() {
  MarkDestroying();
  DestroyComponents();
  delete FEventHub;
  MouseTracker::Instance().Reset();
  if (Application == this) Application = nullptr;
}

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  // Showing the form can already lead to Terminate. An exit requested before the loop starts would
  // not stop it, so the flag is checked.
  if (!FTerminated) QApplication::exec();
}

void TApplication::Terminate() {
  FTerminated = true;
  // exit, not quit: Qt 6 lets open windows veto a quit, and ours hide rather than close.
  QApplication::exit(0);
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

std::string TApplication::Title() const {
  std::string name = QCoreApplication::applicationName().toStdString();
  return name.empty() ? "Settings" : name;
}

void TApplication::HandleException(TObject*, const std::exception& error) {
  std::string message = error.what();
  if (!message.empty() && message.back() != '.') message += '.';
  MessageBox(message, Title(), MB_OK | MB_ICONERROR);
}

namespace {

struct Choice {
  QMessageBox::StandardButton button;
  int answer;
};

// The buttons of a message box kind and what each answers.
std::vector<Choice> ChoicesFor(unsigned kind) {
  switch (kind) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    // Covers MB_OK as well as unknown kinds, so the list has at least one entry and MessageBox may
    // index it.
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

}  // namespace

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (FMessageBoxHandler) return FMessageBoxHandler(text, caption, flags);
  // A message box belongs to the window it speaks for: the active one, else the main window.
  QWidget* owner = QApplication::activeWindow();
  if (!owner && FMainForm && FMainForm->HandleAllocated()) owner = FMainForm->Handle();
  QMessageBox box(owner);
  box.setText(QString::fromStdString(text));
  box.setWindowTitle(QString::fromStdString(caption));
  // The icon is a number held in these four bits, not a set of flags: warning is 0x30, which
  // contains the bits of error (0x10) and question (0x20). Hence the comparison of the whole
  // value.
  switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  const std::vector<Choice> choices = ChoicesFor(flags & 0xF);
  QMessageBox::StandardButtons buttons;
  for (const Choice& choice : choices) buttons |= choice.button;
  box.setStandardButtons(buttons);
  // MB_YESNO with MB_DEFBUTTON2 picks index 1, No; a box with one button stays at index 0.
  const std::size_t defaultIndex = (flags & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
  box.setDefaultButton(choices[defaultIndex].button);
  if (flags & MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  int answer = box.exec();
  for (const Choice& choice : choices)
    if (answer == choice.button) return choice.answer;
  return choices.size() == 1 ? IDOK : IDCANCEL;
}
