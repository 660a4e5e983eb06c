#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/Component.h"

class TForm;
class EventHub;
class TWindowSystem;

// The program's application object: its forms, its message loop, its error handler and its
// message boxes.
class TApplication : public TComponent {
 public:
  using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, unsigned flags)>;

  // The program's windows are those of this window system: the desktop's unless given another.
  explicit TApplication(std::unique_ptr<TWindowSystem> windowSystem = nullptr);
  ~TApplication() override;
  TWindowSystem& WindowSystem() const { return *FWindowSystem; }

  template <typename FormClass>
  void CreateForm(FormClass*& reference) {
    reference = new FormClass(this);
    if (!FMainForm) FMainForm = reference;
  }
  TForm* MainForm() const { return FMainForm; }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  void ProcessMessages();

  // Reports an error that reached the top of an event: in a message box.
  void HandleException(TObject* sender, const std::exception& error);
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
  // Tests answer message boxes through this; an empty handler shows real boxes.
  void SetMessageBoxHandler(MessageBoxHandler handler) { FMessageBoxHandler = std::move(handler); }

  std::string Title() const;

 private:
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  MessageBoxHandler FMessageBoxHandler;
  EventHub* FEventHub = nullptr;
  std::unique_ptr<TWindowSystem> FWindowSystem;
};

extern TApplication* Application;

// Runs an action that Qt called into; an error goes to the application's handler instead of
// through Qt's event loop.
void CallSafely(TObject* sender, const std::function<void()>& action);
