#include "toolkit/WindowSystem.h"

#include "toolkit/Application.h"
#include "toolkit/qt/DesktopWindowSystem.h"

TWindowSystem& WindowSystem() {
  if (Application) return Application->WindowSystem();
  // Forms made without an application (a control's test) live on the desktop. Kept to the end
  // of the program, past the forms made on it.
  static auto* alone = new DesktopWindowSystem;
  return *alone;
}
