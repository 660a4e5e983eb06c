/*
 * Gives screen readers an accessible object for controls that have no widget of their own, places
 * those objects among the children of container widgets, and tells of changes. Qt asks
 * ToolkitFactory for the interface of a widget or action; a ContainerAccessible then hands out its
 * windowless controls through WindowlessInterface, which registers each on first request and
 * records what it read. AnnounceAccessibleChange only queues a control, and AnnouncePending later
 * compares its present reading with the recorded one and sends events for the differences. The
 * maps and the queue are keyed by bare control pointers, so ForgetAccessible has to run before a
 * control goes away.
 */
#include "toolkit/qt/WindowlessAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/ComboAccessible.h"
#include "toolkit/qt/ContainerPeer.h"
#include "toolkit/qt/EditPeer.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/LineEditAccessible.h"
#include "toolkit/qt/MenuEntryAccessible.h"
#include "toolkit/qt/PeerRegistry.h"
#include "toolkit/qt/SpokenNotice.h"

namespace {

// What assistive technology was last told of a control, to announce only what changed.
struct Reading {
  bool checked = false;
  QString name, value;
  bool operator==(const Reading& other) const {
    return checked == other.checked && name == other.name && value == other.value;
  }
};

// Every '&' is dropped from the name, so a caption "&Open" is read and compared as "Open".
Reading ReadingOf(const TControl* control) {
  return {control->AccessibleChecked(), QString::fromStdString(control->AccessibleName()).remove('&'),
          QString::fromStdString(control->AccessibleValue())};
}

// Qt's registry owns the interface, so only its id is kept here; told is the reading that the next
// announcement is compared with.
struct Known {
  QAccessible::Id id;
  Reading told;
};

std::unordered_map<TControl*, Known>& KnownControls() {
  static std::unordered_map<TControl*, Known> known;
  return known;
}

// Empty in normal running. While it is set, events go to it instead of to Qt.
std::function<void(QAccessibleEvent*)>& TestListener() {
  static std::function<void(QAccessibleEvent*)> listener;
  return listener;
}

// The description each windowed control was last told with; Qt tells the rest of its news.
std::unordered_map<TControl*, std::string>& ToldDescriptions() {
  static std::unordered_map<TControl*, std::string> told;
  return told;
}

// Controls waiting for AnnouncePending, in the order of their first change, each listed once.
std::vector<TControl*>& PendingAnnouncements() {
  static std::vector<TControl*> pending;
  return pending;
}

QAccessible::Role RoleOf(TAccessibleRole role) {
  switch (role) {
    case arPushButton: return QAccessible::Button;
    case arCheckBox: return QAccessible::CheckBox;
    case arSelector: return QAccessible::ComboBox;
    case arStaticText: return QAccessible::StaticText;
    case arPane: return QAccessible::Pane;
    case arGraphic: return QAccessible::Graphic;
    case arClient:
    default: return QAccessible::Client;
  }
}

// The interface of a windowed control's widget, if it has one yet.
QAccessibleInterface* WidgetInterface(TWinControl* control) {
  return control && control->HandleAllocated() ? QAccessible::queryAccessibleInterface(control->Handle()) : nullptr;
}

// Stands for one control that has no QObject for Qt to find it by, which is why it is registered
// by hand in WindowlessInterface. It keeps no copy of the control's state: each question is
// answered from the control at that moment, so the control must outlive it.
class WindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit WindowlessAccessible(TControl* control) : FControl(control) {}

  // A control taken out of its parent turns invalid at once, although its registration stays until
  // ForgetAccessible.
  bool isValid() const override { return FControl && FControl->Parent(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return ParentInterface() ? ParentInterface()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return ParentInterface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return RoleOf(FControl->AccessibleRole()); }

  // The value in words is the description too: Qt hands values to the desktop only as numbers.
  QString text(QAccessible::Text kind) const override {
    // This is a fresh reading and leaves the recorded one alone, so being read does not swallow a
    // change still waiting to be announced.
    const Reading reading = ReadingOf(FControl);
    if (kind == QAccessible::Name) return reading.name;
    if (kind == QAccessible::Value || kind == QAccessible::Description) return reading.value;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const TPoint origin = FControl->ClientToScreen({0, 0});
    return QRect(origin.X, origin.Y, FControl->Width(), FControl->Height());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !FControl->Visible();
    state.disabled = !FControl->Enabled();
    const TAccessibleRole role = FControl->AccessibleRole();
    // Push buttons are reported as checkable too, and a button that is down is both checked and
    // pressed; a ticked check box is checked only.
    if (role == arCheckBox || role == arPushButton) {
      state.checkable = true;
      state.checked = FControl->AccessibleChecked();
      state.pressed = role == arPushButton && state.checked;
    }
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    // The relation says what the other object is to this one: the field is labelled by this
    // control. A field whose widget does not exist yet is left out.
    if (match & QAccessible::Labelled)
      if (QAccessibleInterface* field = WidgetInterface(FControl->LabelledControl()))
        related.append({field, QAccessible::Labelled});
    return related;
  }

  // Qt finds the actions only through this cast; for other interface types null means not
  // supported.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    const TAccessibleRole role = FControl->AccessibleRole();
    if (role == arPushButton || role == arSelector) return {pressAction()};
    if (role == arCheckBox) return {toggleAction()};
    return {};
  }
  // Press and toggle both end in AccessiblePress. A name that the control's present role does not
  // offer is ignored.
  void doAction(const QString& action) override {
    if (actionNames().contains(action)) CallSafely(FControl, [this] { FControl->AccessiblePress(); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Null without a parent or before the parent has its widget, so parent() and window() can be
  // null as well.
  QAccessibleInterface* ParentInterface() const {
    TWinControl* parent = FControl->Parent();
    return parent && parent->HandleAllocated() ? QAccessible::queryAccessibleInterface(parent->ClientWidget())
                                               : nullptr;
  }
  TControl* FControl;
};

void Tell(QAccessibleInterface* interface, const Reading& before, const Reading& now) {
  if (now.checked != before.checked) {
    // The flags mark what changed, not the new values: a box going from ticked to unticked also
    // sends checked = true here, and the listener reads the result from state().
    QAccessible::State changed;
    changed.checked = true;
    changed.pressed = interface->role() == QAccessible::Button;
    QAccessibleStateChangeEvent event(interface, changed);
    DeliverAccessibleEvent(event);
  }
  if (now.name != before.name) {
    QAccessibleEvent event(interface, QAccessible::NameChanged);
    DeliverAccessibleEvent(event);
  }
  if (now.value != before.value) {
    QAccessibleValueChangeEvent valueEvent(interface, now.value);
    DeliverAccessibleEvent(valueEvent);
    // text() returns the value as the description too, so a new value changes both and is sent as
    // two events.
    QAccessibleEvent descriptionEvent(interface, QAccessible::DescriptionChanged);
    DeliverAccessibleEvent(descriptionEvent);
  }
}

// A new description is said at once in the field the user is in; elsewhere it waits to be read.
void TellDescription(TWinControl* control) {
  // A control seen for the first time gets an empty entry, so one without a description stays
  // silent. The new text is recorded even when there is no widget interface yet, and the same text
  // is then not announced later.
  std::string& told = ToldDescriptions()[control];
  if (told == control->AccessibleDescription()) return;
  told = control->AccessibleDescription();
  QAccessibleInterface* interface = WidgetInterface(control);
  if (!interface) return;
  QAccessibleEvent event(interface, QAccessible::DescriptionChanged);
  DeliverAccessibleEvent(event);
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit in an inner widget, such as the text field of an editable combo box, hence
  // the ancestor test. A description that was cleared sends its event but speaks nothing.
  if (!told.empty() && focus && (focus == control->Handle() || control->Handle()->isAncestorOf(focus)))
    SpeakNotice(control->Handle(), QString::fromStdString(told));
}

void AnnouncePending() {
  std::vector<TControl*> pending;
  // The queue is emptied before any event goes out, so a change reported during delivery finds it
  // empty and starts a new timer for itself.
  pending.swap(PendingAnnouncements());
  auto& known = KnownControls();
  for (TControl* control : pending) {
    if (control->IsWindowed()) {
      TellDescription(static_cast<TWinControl*>(control));
      continue;
    }
    TWinControl* parent = control->Parent();
    // The control is dropped from this round, but its recorded reading stays as it was, so a later
    // announcement still finds the difference.
    if (!parent || !parent->HandleAllocated()) continue;
    // Must be asked before WindowlessInterface, which adds the control to the map.
    const bool wasKnown = known.count(control) > 0;
    QAccessibleInterface* interface = WindowlessInterface(control);
    const Reading now = ReadingOf(control);
    Reading before = known.at(control).told;
    // A control read for the first time has nothing recorded: its state and value are the news.
    if (!wasKnown) {
      // WindowlessInterface has just recorded the present state, so before would equal now and
      // nothing would be told. Inverting the check mark and clearing the value forces those
      // events: a ticked box gets before.checked = false. The name is left equal and is not
      // announced.
      const TAccessibleRole role = control->AccessibleRole();
      before.checked = (role == arCheckBox || role == arPushButton) ? !now.checked : now.checked;
      before.value.clear();
    }
    known.at(control).told = now;
    if (!(now == before)) Tell(interface, before, now);
  }
}

// A container widget's children: its child widgets first, then the windowless controls.
class ContainerAccessible : public QAccessibleWidget {
 public:
  // The role is taken once, when the interface is made, unlike that of a windowless control, which
  // is asked for each time.
  ContainerAccessible(QWidget* widget, TWinControl* control)
      : QAccessibleWidget(widget, RoleOf(control->AccessibleRole())), FControl(control) {}

  int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Windowless().size()); }

  // With 2 child widgets and 3 visible windowless controls, index 3 becomes 1 and gives the second
  // windowless control, while index 5 becomes 3 and gives null. childCount and indexOfChild count
  // in the same order and have to stay in step with this.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const std::vector<TControl*> windowless = Windowless();
    index -= widgets;
    return index < static_cast<int>(windowless.size()) ? WindowlessInterface(windowless[index]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<TControl*> windowless = Windowless();
    // Comparing pointers works because WindowlessInterface returns the same registered object each
    // time. The search also registers the controls it passes that nobody has asked for before.
    for (std::size_t i = 0; i < windowless.size(); ++i)
      if (WindowlessInterface(windowless[i]) == child) return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const TPoint local = FControl->ScreenToClient({x, y});
    TControl* hit = FControl->ControlAtPos(local);
    // Only a windowless control directly in this container is answered here; other hits are left
    // to the search among child widgets.
    if (hit && hit != FControl && !hit->IsWindowed() && hit->Parent() == FControl) return WindowlessInterface(hit);
    return QAccessibleWidget::childAt(x, y);
  }

  // A form's client area is a bare filler: the window around it already carries the caption.
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    if (dynamic_cast<TForm*>(FControl)) return {};
    return QString::fromStdString(FControl->AccessibleName()).remove('&');
  }

 private:
  // Hidden controls are left out, so hiding or showing one shifts the child indexes of those after
  // it.
  std::vector<TControl*> Windowless() const {
    std::vector<TControl*> controls;
    for (int i = 0; i < FControl->ControlCount(); ++i) {
      TControl* child = FControl->Controls(i);
      if (!child->IsWindowed() && child->Visible()) controls.push_back(child);
    }
    return controls;
  }
  TWinControl* FControl;
};

// The program's main window is a frame; its other windows (popups, help, support) are dialogs.
QAccessible::Role WindowRole(QWidget* window) {
  // Until the application has a main form, every window counts as a dialog. The answer is fixed in
  // the interface when the factory makes it.
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  return mainForm && ControlOfPeer(window) == mainForm ? QAccessible::Window : QAccessible::Dialog;
}

// The object's type decides, not the class name Qt passes. Null leaves the object to Qt's other
// factories, as happens with a combo box that belongs to no control.
QAccessibleInterface* ToolkitFactory(const QString&, QObject* object) {
  if (auto* peer = dynamic_cast<ContainerPeer*>(object)) return new ContainerAccessible(peer, peer->Control());
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new QAccessibleWidget(window, WindowRole(window));
  auto* box = qobject_cast<QComboBox*>(object);
  if (box && ControlOfPeer(box)) return new ComboAccessible(box);
  // An edit, or the text field of a combo box (asked for while the peer is still being made).
  if (auto* edit = dynamic_cast<EditPeer*>(object)) return new LineEditAccessible(edit);
  auto* field = qobject_cast<QLineEdit*>(object);
  if (field && qobject_cast<QComboBox*>(field->parentWidget())) return new LineEditAccessible(field);
  auto* action = qobject_cast<QAction*>(object);
  if (QMenu* menu = MenuEntryAccessible::MenuOf(action)) return new MenuEntryAccessible(action, menu);
  return nullptr;
}

}  // namespace

// Should run before the first widget is queried, since Qt keeps an interface once it has made one.
void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ToolkitFactory);
}

// Creates the interface on first request and passes it to Qt's registry. The reading taken then
// counts as told, so later announcements cover only what changed since.
QAccessibleInterface* WindowlessInterface(TControl* control) {
  auto& known = KnownControls();
  auto it = known.find(control);
  if (it != known.end()) return QAccessible::accessibleInterface(it->second.id);
  QAccessibleInterface* interface = new WindowlessAccessible(control);
  known[control] = {QAccessible::registerAccessibleInterface(interface), ReadingOf(control)};
  return interface;
}

// An entry left behind would be used after the control is gone, or be mistaken for a new control
// at the same address. Calling this for a control that was never read or queued does no harm.
void ForgetAccessible(TControl* control) {
  auto& pending = PendingAnnouncements();
  pending.erase(std::remove(pending.begin(), pending.end(), control), pending.end());
  ToldDescriptions().erase(control);
  auto& known = KnownControls();
  auto it = known.find(control);
  if (it == known.end()) return;
  QAccessible::deleteAccessibleInterface(it->second.id);
  known.erase(it);
}

void AnnounceAccessibleChange(TControl* control) {
  // Nobody has read the control and nobody listens: there is no one to tell.
  if (!qApp || (!KnownControls().count(control) && !QAccessible::isActive() && !TestListener())) return;
  auto& pending = PendingAnnouncements();
  if (std::find(pending.begin(), pending.end(), control) != pending.end()) return;
  // Only the first control queued starts the timer, and the rest share it. Several changes in one
  // turn of the event loop therefore become one comparison: a known control's value going from 1
  // to 2 to 3 is told as 3 alone.
  if (pending.empty()) QTimer::singleShot(0, qApp, [] { CallSafely(nullptr, AnnouncePending); });
  pending.push_back(control);
}

// Callers here build the event on the stack, so a listener must copy what it wants to keep after
// returning.
void DeliverAccessibleEvent(QAccessibleEvent& event) {
  if (TestListener()) TestListener()(&event);
  else QAccessible::updateAccessibility(&event);
}

// An empty function ends the listening and sends events to Qt again. While a listener is set,
// changes of controls that nobody has read are queued too.
void ListenToAnnouncementsForTesting(std::function<void(QAccessibleEvent*)> listener) {
  TestListener() = std::move(listener);
}
