/*
 * One process-wide map from widgets to controls, owning neither: an entry must be removed before
 * its widget or control is deleted, or lookups can return a stale pointer.
 */
#include "toolkit/qt/PeerRegistry.h"

#include <QWidget>
#include <unordered_map>

namespace {
std::unordered_map<QWidget*, TWinControl*>& Registry() {
  static std::unordered_map<QWidget*, TWinControl*> registry;
  return registry;
}
}  // namespace

void RegisterPeer(QWidget* widget, TWinControl* control) { Registry()[widget] = control; }
void UnregisterPeer(QWidget* widget) { Registry().erase(widget); }

TWinControl* ControlOfPeer(QWidget* widget) {
  auto it = Registry().find(widget);
  return it == Registry().end() ? nullptr : it->second;
}

TWinControl* ControlOfWidget(QWidget* widget) {
  // A null widget skips the loop and gives null.
  for (; widget; widget = widget->parentWidget())
    if (TWinControl* control = ControlOfPeer(widget)) return control;
  return nullptr;
}
