/*
 * Holds the one window system in use and makes the desktop's at the first request.
 */
#include "toolkit/WindowSystem.h"

#include <utility>

#include "toolkit/qt/DesktopWindowSystem.h"

namespace {

std::unique_ptr<TWindowSystem>& InUse() {
  static std::unique_ptr<TWindowSystem> system;
  return system;
}

}  // namespace

TWindowSystem& WindowSystem() {
  if (!InUse()) InUse() = std::make_unique<DesktopWindowSystem>();
  return *InUse();
}

// The result is null if none was in use; passing null brings the desktop's back at the next
// request.
std::unique_ptr<TWindowSystem> UseWindowSystem(std::unique_ptr<TWindowSystem> system) {
  return std::exchange(InUse(), std::move(system));
}
