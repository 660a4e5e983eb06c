#include "toolkit/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/qt/WindowSystem.h"

static TScreen TheScreen;
TScreen* Screen = &TheScreen;

int TScreen::Width() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

TRect TScreen::WorkAreaRect() const { return WindowSystem::WorkAreaOf(nullptr); }

TRect TScreen::WorkAreaOf(TForm* form) const {
  return WindowSystem::WorkAreaOf(form && form->HandleAllocated() ? form->Handle() : nullptr);
}

TForm* TScreen::ActiveForm() const {
  for (TForm* form : FForms)
    if (form->Active()) return form;
  return nullptr;
}

void TScreen::AddForm(TForm* form) {
  FForms.push_back(form);
  FStacking.push_back(form);
}

void TScreen::RemoveForm(TForm* form) {
  FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
  FStacking.erase(std::remove(FStacking.begin(), FStacking.end(), form), FStacking.end());
}

void TScreen::FormToFront(TForm* form) {
  FStacking.erase(std::remove(FStacking.begin(), FStacking.end(), form), FStacking.end());
  FStacking.insert(FStacking.begin(), form);
}

TControl* TScreen::ControlAtPoint(TPoint p) const {
  for (bool onTop : {true, false}) {
    for (TForm* form : FStacking) {
      if ((form->FormStyle() == fsStayOnTop) != onTop || form->Destroying() || !form->Showing()) continue;
      if (!PtInRect(form->BoundsRect(), p)) continue;
      return form->ControlAtFormPoint(form->ScreenToClient(p));
    }
  }
  return nullptr;
}
