/*
 * Routes activation and mouse-leave messages to their own handlers, so the circle's emphasis
 * follows the window's activation and an unpinned window closes itself.
 */
#include "SetupCtrls/PopupForm.h"

#include "SetupCtrls/BoardHighlight.h"
#include "toolkit/Win32.h"

void TPopupForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE: Activated(message); break;
    case CM_MOUSELEAVE: MouseLeft(message); break;
    default: TForm::WndProc(message);
  }
}

void TPopupForm::Activated(TMessage& message) {
  // The high word of WParam tells whether the window is minimized, so only the low word is
  // compared.
  const bool active = (message.WParam & 0xFFFF) != WA_INACTIVE;
  if (FHighlight) FHighlight->SetEmphasis(active, true);
  message.Result = 0;
}

void TPopupForm::MouseLeft(TMessage& message) {
  const TPoint cursor = GetMessagePos();
  const TPoint inWindow{cursor.X - Left(), cursor.Y - Top()};
  if (!PtInRect(Rect(0, 0, Width(), Height()), inWindow) && FCloseOnLeave) {
    Close();
    return;
  }
  TForm::WndProc(message);
}
