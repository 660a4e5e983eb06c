// The highlight's behaviour towards the user: hovering, pinning and its popup window.
#include <algorithm>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "toolkit/Button.h"
#include "toolkit/Memo.h"
#include "toolkit/Screen.h"
#include "toolkit/StatusBar.h"
#include "toolkit/Win32.h"

namespace {
constexpr WPARAM kForwarded = 1;  // a notification passed on by a linked highlight
// The popup window's client area, top to bottom: the panel, a gap, the memo, a margin, the row of
// buttons, the status bar. The memo and the buttons keep the margin from the window's sides.
constexpr int kPanelGap = 1, kMargin = 6;
constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58, kButtonHeight = 25;
constexpr int kBelowPanel = kPanelGap + kMargin + kButtonHeight;  // and above the memo and the status bar
// A window without a panel has a memo of the usual height and this outer height.
constexpr int kUsualMemoHeight = 58;
constexpr int kWithoutPanelHeight = kUsualMemoHeight + 64 + kStatusHeight;
// No window is smaller than this, frame included.
constexpr int kSmallestWidth = 194, kSmallestHeight = 122;
// How far below the picture a window without a panel opens.
constexpr int kBelowPicture = 38;
}  // namespace

void TBoardHighlight::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_MOUSEENTER: MouseEnter(message); break;
    case CM_MOUSELEAVE: MouseLeave(message); break;
    default: TGraphicControl::WndProc(message);
  }
}

void TBoardHighlight::SendToLinked(unsigned msg) {
  ForEachLinked([msg](TBoardHighlight* linked) { linked->Perform(msg, kForwarded, 0); });
}

void TBoardHighlight::MouseEnter(TMessage& message) {
  if (FHovered) return;
  FHovered = true;
  Invalidate();
  if (FCreatePopup) ShowPopup();
  if (message.WParam == kForwarded) return;
  SendToLinked(CM_MOUSEENTER);
}

void TBoardHighlight::MouseLeave(TMessage& message) {
  if (!FHovered) return;
  if (FPopup && !FPinned) {
    const TPoint cursor = GetMessagePos();
    const TPoint inWindow{cursor.X - FPopup->Left(), cursor.Y - FPopup->Top()};
    if (PtInRect(Rect(0, 0, FPopup->Width(), FPopup->Height()), inWindow)) {
      FPopup->SetCloseOnLeave(true);
      PinPopup();
    } else {
      FPopup->Close();
    }
  }
  // Nothing else would ever clear the hovered look of a circle that makes no popup.
  if (!FCreatePopup) ClearHover();
  if (message.WParam == kForwarded) return;
  SendToLinked(CM_MOUSELEAVE);
}

void TBoardHighlight::Click() {
  TGraphicControl::Click();
  PinPopup();
}

void TBoardHighlight::PinPopup() {
  if (FPopup) {
    FPinned = true;
    CheckMenuEntry(true);
  }
  if (IsExactly<TBoardImage>(Parent())) ForEachLinked([](TBoardHighlight* linked) { linked->PinLinkedPopup(); });
}

void TBoardHighlight::PinLinkedPopup() {
  if (!FPopup) return;
  FPinned = true;
  CheckMenuEntry(true);
  // A window closed from the keyboard while the mouse rests on the circle is hidden: show it
  // again rather than focus a hidden window.
  FPopup->SetFocusWindow();
}

void TBoardHighlight::ShowPopup() {
  if (FPopup) {
    if (!FPopup->Visible()) FPinned = false;
    FPopup->Show();
    FPopup->BringToFront();
    return;
  }
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TForm* form = Screen->Forms(i);
    if (form->Caption() == FPlainTitle && form->Tag() == FHighlightType) return;
  }
  BuildPopupWindow();
}

void TBoardHighlight::BuildPopupWindow() {
  auto* popup = new TPopupForm(this);
  FPopup = popup;
  popup->SetHighlight(this);
  popup->SetAutoScroll(false);
  popup->SetBorderStyle(bsSizeToolWin);
  popup->SetFormStyle(fsStayOnTop);
  FPinned = false;

  TRadioPanel* panel = FRadioPanel;
  int memoHeight = kUsualMemoHeight, panelLeft = 0, panelTop = 0;
  if (panel) {
    memoHeight = panel->MemoHeight();
    popup->OnActivate = panel->OnActivate;
    popup->OnDeactivate = panel->OnDeactivate;
    panelLeft = panel->Left();
    panelTop = panel->Top();
    // Moved into the hidden popup before it is shown, so that its parts appear off screen and not
    // on the main window under the pointer.
    panel->SetBounds(0, 0, panel->Width(), panel->Height());
    popup->SetClientWidth(panel->Width());
    popup->SetClientHeight(panel->Height() + kBelowPanel + memoHeight + kStatusHeight);
    panel->SetParent(popup);
    panel->SetVisible(true);
    panel->SetAnchors(panel->FinalAnchors());
    panel->SetDocked(true);
  } else {
    popup->SetBounds(popup->Left(), popup->Top(), kSmallestWidth, kWithoutPanelHeight);
  }
  popup->SetCaption(FPlainTitle);
  popup->SetBounds(popup->Left(), popup->Top(), std::max(kSmallestWidth, popup->Width()),
                   std::max(kSmallestHeight, popup->Height()));
  TSizeConstraints limits = popup->Constraints();
  limits.MinWidth = popup->Width();
  limits.MinHeight = popup->Height();
  popup->SetConstraints(limits);
  popup->SetTag(FHighlightType);
  popup->SetPosition(poDesigned);

  TWinControl* parent = Parent();
  int left = 0, top = 0;
  if (auto* board = dynamic_cast<TBoardImage*>(parent); IsExactly<TBoardImage>(board) && panel) {
    left = board->Left() - (board->DesignLeft() - panelLeft);
    top = board->Top() - (board->DesignTop() - panelTop);
  } else if (parent && panel) {
    left = parent->Left();
    top = parent->Top();
  } else if (parent) {
    left = parent->Left();
    top = parent->Top() + parent->Height() + kBelowPicture;
  }
  // Those places are in the main window's coordinates: the popup goes with the window, and stays
  // on its work area.
  popup->SetPlaceInOwner({left, top});
  popup->OnClose = [this](TObject* sender, TCloseAction& action) { PopupClose(sender, action); };

  const int clientWidth = popup->ClientWidth(), clientHeight = popup->ClientHeight();
  auto* status = new TStatusBar(popup);
  status->SetName("PopupStatus");
  status->SetAlign(alNone);
  status->SetParent(popup);
  status->SetBounds(0, clientHeight - kStatusHeight, clientWidth, kStatusHeight);
  status->SetAnchors(akLeft | akRight | akBottom);
  status->AddPanel().Bevel = pbNone;
  popup->PopupStatus = status;

  struct ButtonPlan {
    const char* caption;
    const char* name;
    int left;
    TAnchors anchors;
    void (TBoardHighlight::*handler)(TObject*);
  };
  const ButtonPlan buttons[] = {
      {"Previous", "PreviousButton", kMargin, akLeft | akBottom, &TBoardHighlight::PreviousClick},
      {"Next", "NextButton", (clientWidth - kButtonWidth) / 2, akBottom, &TBoardHighlight::NextClick},
      {"Done", "DoneButton", clientWidth - kMargin - kButtonWidth, akRight | akBottom, &TBoardHighlight::DoneClick},
  };
  TButton* doneButton = nullptr;
  for (const ButtonPlan& plan : buttons) {
    auto* button = new TButton(popup);
    button->SetName(plan.name);
    button->SetCaption(plan.caption);
    button->SetParent(popup);
    button->SetBounds(plan.left, clientHeight - kStatusHeight - kButtonHeight, kButtonWidth, kButtonHeight);
    button->SetAnchors(plan.anchors);
    auto handler = plan.handler;
    button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    doneButton = button;
  }

  auto* memo = new TMemo(popup);
  memo->SetName("StatusMemo");
  memo->SetParent(popup);
  memo->SetBounds(kMargin, doneButton->Top() - kMargin - memoHeight, clientWidth - 2 * kMargin, memoHeight);
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  memo->SetText("");
  memo->SetAnchors(akLeft | akTop | akRight | akBottom);
  if (panel) memo->Lines().Assign(panel->Lines());

  popup->Show();
  popup->SetActiveControl(panel ? static_cast<TWinControl*>(panel) : doneButton);
  popup->SetFocusWindow();
}

void TBoardHighlight::PopupClose(TObject*, TCloseAction&) {
  CheckMenuEntry(false);
  if (FPopup) FPopup->SetCloseOnLeave(false);
  ClearHover();
  if (IsExactly<TBoardImage>(Parent())) ForEachLinked([](TBoardHighlight* linked) { linked->ClearHover(); });
}

void TBoardHighlight::DoneClick(TObject*) {
  if (FPopup) FPopup->Close();
}
