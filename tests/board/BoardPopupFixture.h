#pragma once
// The board form, with the means to find the parts of its popup windows and its menu entries.
#include <QCursor>
#include <string>

#include "SetupCtrls/PopupForm.h"
#include "support/BoardFormFixture.h"
#include "toolkit/Menus.h"

class BoardPopupFixture : public BoardFormFixture {
 protected:
  // A point on the main window away from every circle and popup window.
  static constexpr TPoint kOutside{1000, 700};

  void SetUp() override {
    // Where an earlier test left the cursor, the new window would be hovered as it appears.
    QCursor::setPos(kOutside.X, kOutside.Y);
    BoardFormFixture::SetUp();
  }

  // A component of the board form by name, such as the menu entry "BaseAddress1".
  TMenuItem* Entry(const std::string& name) const { return dynamic_cast<TMenuItem*>(form->FindComponent(name)); }

  // A part of a popup window by name: "StatusMemo", "PreviousButton", "NextButton", "DoneButton".
  template <typename T>
  static T* Part(TPopupForm* popup, const char* name) {
    return static_cast<T*>(popup->FindComponent(name));
  }
};
