#include "toolkit/qt/WindowlessAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <unordered_map>

#include "toolkit/Application.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/WinControl.h"
#include "toolkit/qt/ContainerPeer.h"

namespace {

std::unordered_map<TControl*, QAccessible::Id>& KnownControls() {
  static std::unordered_map<TControl*, QAccessible::Id> known;
  return known;
}

QAccessible::Role RoleOf(TAccessibleRole role) {
  switch (role) {
    case arPushButton: return QAccessible::Button;
    case arCheckBox: return QAccessible::CheckBox;
    case arIndicator: return QAccessible::Indicator;
    case arStaticText: return QAccessible::StaticText;
    case arClient: default: return QAccessible::Client;
  }
}

class WindowlessAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit WindowlessAccessible(TControl* control) : FControl(control) {}

  bool isValid() const override { return FControl && FControl->Parent(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return ParentInterface() ? ParentInterface()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return ParentInterface(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return RoleOf(FControl->AccessibleRole()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QString::fromStdString(FControl->AccessibleName()).remove('&');
    if (kind == QAccessible::Value) return QString::fromStdString(FControl->AccessibleValue());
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
    if (role == arCheckBox) {
      state.checkable = true;
      state.checked = FControl->AccessibleChecked();
    } else if (role == arPushButton) {
      state.pressed = FControl->AccessibleChecked();
    }
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    const TAccessibleRole role = FControl->AccessibleRole();
    if (role == arPushButton || role == arIndicator) return {pressAction()};
    if (role == arCheckBox) return {toggleAction()};
    return {};
  }
  void doAction(const QString& action) override {
    if (actionNames().contains(action)) CallSafely(FControl, [this] { FControl->AccessiblePress(); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAccessibleInterface* ParentInterface() const {
    TWinControl* parent = FControl->Parent();
    return parent && parent->HandleAllocated() ? QAccessible::queryAccessibleInterface(parent->ClientWidget())
                                               : nullptr;
  }
  TControl* FControl;
};

QAccessibleInterface* InterfaceOf(TControl* control) {
  auto& known = KnownControls();
  auto it = known.find(control);
  if (it != known.end()) return QAccessible::accessibleInterface(it->second);
  QAccessibleInterface* interface = new WindowlessAccessible(control);
  known[control] = QAccessible::registerAccessibleInterface(interface);
  return interface;
}

// A container widget's children: its child widgets first, then the windowless controls.
class ContainerAccessible : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* widget, TWinControl* control)
      : QAccessibleWidget(widget, QAccessible::Client), FControl(control) {}

  int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Windowless().size()); }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const std::vector<TControl*> windowless = Windowless();
    index -= widgets;
    return index < static_cast<int>(windowless.size()) ? InterfaceOf(windowless[index]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<TControl*> windowless = Windowless();
    for (std::size_t i = 0; i < windowless.size(); ++i)
      if (InterfaceOf(windowless[i]) == child) return QAccessibleWidget::childCount() + static_cast<int>(i);
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const TPoint local = FControl->ScreenToClient({x, y});
    TControl* hit = FControl->ControlAtPos(local);
    if (hit && hit != FControl && !hit->IsWindowed() && hit->Parent() == FControl) return InterfaceOf(hit);
    return QAccessibleWidget::childAt(x, y);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return QString::fromStdString(FControl->AccessibleName()).remove('&');
    return QAccessibleWidget::text(kind);
  }

 private:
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

QAccessibleInterface* ContainerFactory(const QString&, QObject* object) {
  auto* peer = dynamic_cast<ContainerPeer*>(object);
  return peer ? new ContainerAccessible(peer, peer->Control()) : nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ContainerFactory);
}

void ForgetAccessible(TControl* control) {
  auto& known = KnownControls();
  auto it = known.find(control);
  if (it == known.end()) return;
  QAccessible::deleteAccessibleInterface(it->second);
  known.erase(it);
}
