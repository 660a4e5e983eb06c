// Raising an event whose handler assigns a new handler to that same event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Menus.h"
#include "toolkit/Messages.h"

namespace {

// Checks that a notify event's handler can assign a new handler to the event that is running it
// and still finish with its captures alive. Each case supplies two functions: one returns a
// reference to the event, the other raises it on the fixture's button, menu item or form. The test
// installs a handler that shares a string, gives up its own share and raises the event; a weak
// pointer then tells whether the string outlived the replacement and was freed afterwards.
class EventRaiseTest : public ::testing::Test {
 public:
  void SetUp() override {
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
    button = new TButton(form);
    button->SetParent(form);
    item = new TMenuItem(form);
  }
  void TearDown() override { application.reset(); }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  TButton* button = nullptr;
  TMenuItem* item = nullptr;
};

struct RaiseCase {
  const char* name;
  std::function<TNotifyEvent&(EventRaiseTest&)> event;
  std::function<void(EventRaiseTest&)> raise;
};

class RaisedEvents : public EventRaiseTest, public ::testing::WithParamInterface<RaiseCase> {
 public:
  // Outside the handler, so that the test reads them safely whatever becomes of the handler.
  static TNotifyEvent* running;
  static std::weak_ptr<std::string> captured;
  static bool capturedAliveAfterReplacing;
};
TNotifyEvent* RaisedEvents::running = nullptr;
std::weak_ptr<std::string> RaisedEvents::captured;
bool RaisedEvents::capturedAliveAfterReplacing = false;

TEST_P(RaisedEvents, AHandlerThatReplacesItselfRunsToItsEndIntact) {
  // Points at the event member itself, not at a copy, so that the handler's assignment through it
  // replaces the very function being called.
  running = &GetParam().event(*this);
  auto state = std::make_shared<std::string>("held by the handler alone");
  captured = state;
  // Statics carry over from one case to the next: without this, a handler that never ran would
  // pass on the true left by the case before.
  capturedAliveAfterReplacing = false;
  *running = [state](TObject*) {
    *running = [](TObject*) {};
    capturedAliveAfterReplacing = !captured.expired();
  };
  // Leaves the handler's copy as the sole owner. With this share still held, captured could not
  // expire, whatever became of the handler.
  state.reset();
  GetParam().raise(*this);
  EXPECT_TRUE(capturedAliveAfterReplacing) << "the running handler was destroyed under it";
  EXPECT_TRUE(captured.expired()) << "the replaced handler is released after its call";
}

INSTANTIATE_TEST_SUITE_P(
    Events, RaisedEvents,
    ::testing::Values(
        RaiseCase{"ButtonClick", [](EventRaiseTest& fixture) -> TNotifyEvent& { return fixture.button->OnClick; },
                  [](EventRaiseTest& fixture) { fixture.button->Click(); }},
        RaiseCase{"MenuItemClick", [](EventRaiseTest& fixture) -> TNotifyEvent& { return fixture.item->OnClick; },
                  [](EventRaiseTest& fixture) { fixture.item->Click(); }},
        RaiseCase{"FormActivate", [](EventRaiseTest& fixture) -> TNotifyEvent& { return fixture.form->OnActivate; },
                  [](EventRaiseTest& fixture) { fixture.form->Perform(CM_ACTIVATE, 0, 0); }}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
