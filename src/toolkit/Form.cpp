#include "toolkit/Form.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Menus.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/ContainerPeer.h"
#include "toolkit/qt/FormWindow.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  Screen->AddForm(this);
}

TForm::~TForm() {
  MarkDestroying();
  DestroyComponents();
  Screen->RemoveForm(this);
}

FormWindow* TForm::PeerWindow() { return static_cast<FormWindow*>(Handle()); }

QWidget* TForm::CreatePeer() {
  auto* widget = new FormWindow(this);
  FWindow = WindowSystem().WindowFor(widget, *this);
  return widget;
}

void TForm::InitializePeer() {
  ApplyWindowKind();
  FWindow->SetCaption(Caption());
  PeerWindow()->setFont(Font().ToQFont());
  // Unless placed by design, the window manager chooses where a new window goes.
  if (FPosition == poDesigned) FWindow->Place(BoundsRect(), Frame());
  else FWindow->Resize(Width(), Height(), Frame());
  ApplyMinimumSize();
  if (FMenu) MenuChanged();
}

QWidget* TForm::ClientWidget() { return PeerWindow()->Client(); }

TControl* TForm::ControlAtFormPoint(TPoint clientPoint) {
  if (!PtInRect(ClientRect(), clientPoint)) return this;
  return ControlAtPos(clientPoint);
}

int TForm::ClientWidth() const { return Width() - Frame().Width(); }

int TForm::ClientHeight() const {
  const auto* window = static_cast<FormWindow*>(FPeer);
  const int menuHeight = window ? window->MenuBarHeight() : 0;
  const int scrollBarHeight = window ? window->HorzScrollBarHeight() : 0;
  return Height() - Frame().Height() - menuHeight - scrollBarHeight;
}

const TFrameExtents& TForm::Frame() const {
  if (!FFrame) FFrame = WindowSystem().ExpectedFrame(Kind(), OwnerWindow());
  return *FFrame;
}

TRect TForm::WorkArea() const { return FWindow ? FWindow->WorkArea() : WindowSystem().WorkArea(); }

bool TForm::IsMainForm() const { return Application && Application->MainForm() == this; }

TForm* TForm::OwnerForm() const {
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  return mainForm != this ? mainForm : nullptr;
}

TWindow* TForm::OwnerWindow() const {
  TForm* owner = OwnerForm();
  return owner ? owner->FWindow.get() : nullptr;
}

TWindowKind TForm::Kind() const {
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) return TWindowKind::Tool;
  // Every window but the main one is a secondary window of the program: a dialog of the main
  // window, which every window manager keeps with it (and a tiling one floats instead of tiling).
  if (FBorderStyle == bsDialog || OwnerForm()) return TWindowKind::Dialog;
  return TWindowKind::Normal;
}

void TForm::ApplyWindowKind() {
  if (!FWindow) return;
  // Other forms belong to the main window: they stay above it and go with it.
  if (TForm* owner = OwnerForm()) owner->Handle();
  FWindow->SetKind(Kind(), OwnerWindow(), FFormStyle == fsStayOnTop);
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == FMenu) return;
  if (FMenu) FMenu->SetWindow(nullptr);
  FMenu = menu;
  if (FMenu) FMenu->SetWindow(this);
  MenuChanged();
}

void TForm::MenuChanged() {
  if (Destroying() || (!FMenu && !FPeer)) return;
  // A shown window gathers the changes of one pass (circles add their entries while they first
  // paint) into one rebuild of its menu bar.
  if (FWindow && FWindow->Visible()) {
    if (!FMenuRebuildPending) {
      FMenuRebuildPending = true;
      QTimer::singleShot(0, FPeer, [this] {
        FMenuRebuildPending = false;
        RebuildMenuBar();
      });
    }
    return;
  }
  RebuildMenuBar();
}

void TForm::RebuildMenuBar() {
  if (Destroying()) return;
  FormWindow* window = PeerWindow();
  if (FMenu) {
    FMenu->FillMenuBar(window->MenuBar());
  } else if (window->HasMenuBar()) {
    window->MenuBar()->hide();
  }
  window->LayoutChildren();
  Realign();
}

void TForm::SetWindowState(TWindowState value) {
  FWindowState = value;
  if (!FWindow || !FWindow->Visible()) return;
  if (value == wsMaximized) FWindow->ShowMaximized();
  else if (value == wsMinimized) FWindow->ShowMinimized();
  else FWindow->ShowNormal();
}

void TForm::SetFormStyle(TFormStyle value) {
  FFormStyle = value;
  ApplyWindowKind();
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  // A window of another kind gets another frame; the outer size stays.
  if (!FShownOnce) FFrame.reset();
  FBorderStyle = value;
  ApplyWindowKind();
}

void TForm::SetAutoSize(bool value) {
  TControl::SetAutoSize(value);
  if (!value) return;
  int right = 0, bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    if (c->Align() == alNone) right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  if (right > 0) SetClientWidth(right);
  if (bottom > 0) SetClientHeight(bottom);
}

void TForm::BoundsChanged() {
  if (FWindowState != wsMaximized) FRestoredBounds = BoundsRect();
  if (FWindow && !FSyncingFromWindow &&
      !(FWindowState == wsMaximized && FWindow->Visible() && FWindow->CanMaximize()))
    PlaceWindow();
  ApplyMinimumSize();
  TWinControl::BoundsChanged();
}

void TForm::ConstraintsChanged() { ApplyMinimumSize(); }

bool TForm::HasDefaultPosition() const { return FPosition == poDefault || FPosition == poDefaultPosOnly; }

bool TForm::WindowManagerPlaces() const { return HasDefaultPosition() && !FPlacedOnScreen; }

void TForm::PlaceWindow() {
  if (WindowManagerPlaces()) FWindow->Resize(Width(), Height(), Frame());
  else FWindow->Place(BoundsRect(), Frame());
}

void TForm::TakeFrame(const TFrameExtents& frame) {
  // The smallest client area stays the one the form was given; the smallest outer size follows
  // the frame (which a window manager can still change after the window is shown).
  TSizeConstraints limits = Constraints();
  if (limits.MinWidth > 0) limits.MinWidth += frame.Width() - Frame().Width();
  if (limits.MinHeight > 0) limits.MinHeight += frame.Height() - Frame().Height();
  FFrame = frame;
  ChangeConstraints(limits);
}

void TForm::ApplyMinimumSize() {
  if (!FWindow) return;
  FWindow->SetMinimumClientSize(std::max(0, Constraints().MinWidth - Frame().Width()),
                                std::max(0, Constraints().MinHeight - Frame().Height()));
}

void TForm::WindowChanged() {
  CallSafely(this, [this] { FollowWindow(); });
}

void TForm::FollowWindow() {
  // Where a hidden window sits is the window manager's business (some leave a withdrawn window
  // where its frame was); the form keeps the place it will be shown at.
  if (!FWindow || !FWindow->Visible()) return;
  const TRect inner = FWindow->ClientRect();
  // A report the window system gives while it maps the window can be transient: only a
  // believable frame replaces the one the form has.
  const std::optional<TFrameExtents> reported = FWindow->ReportedFrame();
  if (reported && PlausibleFrame(*reported, inner.Width(), inner.Height())) {
    // Wherever the window appeared, it is shown there from now on.
    FPlacedOnScreen = true;
    // A maximised window can lose its side borders; that says nothing of other windows.
    if (!FWindow->Maximized()) WindowSystem().RememberFrame(Kind(), OwnerWindow(), *reported);
    const std::optional<TFrameExtents> placedWith = std::exchange(FShowingFrame, std::nullopt);
    if (placedWith && *reported != *placedWith) {
      TakeCorrectedFrame(*placedWith, *reported);
      return;
    }
    TakeFrame(*reported);
  }
  const TRect outer = OuterRect(inner, Frame());
  FSyncingFromWindow = true;
  ChangeBounds(outer.Left, outer.Top, outer.Width(), outer.Height());
  FSyncingFromWindow = false;
  // Some window managers let a resize request through below the smallest size the window asks
  // for: the form kept its smallest size, and the window takes it back.
  if (!FWindow->Maximized() && (Width() != outer.Width() || Height() != outer.Height()))
    FWindow->Place(BoundsRect(), Frame());
  Realign();
}

void TForm::WindowRestored() {
  CallSafely(this, [this] { TakeRestoredSize(); });
}

bool TForm::HasRestoredSize() const {
  const TRect inner = FWindow->ClientRect();
  return inner.Width() + Frame().Width() == FRestoredBounds.Width() &&
         inner.Height() + Frame().Height() == FRestoredBounds.Height();
}

void TForm::TakeRestoredSize() {
  // The user restored the maximised window. The window manager restores a size of its own,
  // which some get wrong, or count without the frame: the window takes the size from before,
  // frame included.
  if (FWindow->Maximized()) return;
  // Until now the size from before stays what a restore goes back to.
  FWindowState = wsNormal;
  if (HasRestoredSize()) return;
  const TRect inner = FWindow->ClientRect();
  SetBounds(inner.Left - Frame().Left, inner.Top - Frame().Top, FRestoredBounds.Width(), FRestoredBounds.Height());
}

void TForm::TakeCorrectedFrame(const TFrameExtents& expected, const TFrameExtents& shown) {
  // Some window managers tell beforehand the frame of another kind of window, or none. Keep
  // the client area the form was given, for its content, and the place it was meant to have;
  // the outer size and the smallest size follow the true frame.
  const int wider = shown.Width() - expected.Width(), taller = shown.Height() - expected.Height();
  TakeFrame(shown);
  // A window that maximised itself keeps the work area.
  if (FWindowState == wsMaximized) {
    SetBounds(WorkArea().Left, WorkArea().Top, WorkArea().Width(), WorkArea().Height());
    PlaceWindow();
    return;
  }
  // A window the window manager placed stays where it put it.
  const TRect inner = FWindow->ClientRect();
  SetBounds(HasDefaultPosition() ? inner.Left - shown.Left : FShowingBounds.Left,
            HasDefaultPosition() ? inner.Top - shown.Top : FShowingBounds.Top, FShowingBounds.Width() + wider,
            FShowingBounds.Height() + taller);
  // A centred window is centred again at its true size.
  if (FPosition != poDesigned) ApplyPosition();
}

void TForm::PlaceBeforeShowing() {
  if (FShownOnce) return;
  FShownOnce = true;
  ApplyPosition();
}

void TForm::ApplyPosition() {
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  if (FPosition == poMainFormCenter && mainForm && mainForm != this) {
    SetBounds(mainForm->Left() + (mainForm->Width() - Width()) / 2,
              mainForm->Top() + (mainForm->Height() - Height()) / 2, Width(), Height());
  } else if (FPosition == poScreenCenter || FPosition == poDesktopCenter ||
             (FPosition == poMainFormCenter && mainForm == this)) {
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
  } else if (FPosition == poDesigned) {
    FWindow->Place(BoundsRect(), Frame());
  }
}

void TForm::VisibleChanged() {
  if (!Visible()) {
    if (!FWindow) return;
    const bool wasActive = Active();
    FWindow->Hide();
    // As on the platform, the main window takes over the activation of a window it owns that
    // hides; Qt's focus window would otherwise stay on the hidden one and block its activation.
    TForm* owner = OwnerForm();
    if (wasActive && owner && owner->Showing()) owner->FWindow->Activate();
    return;
  }
  Handle();
  // Until its window has been framed, the form's frame is the best guess there is, and the window
  // manager may have told more since: the form keeps the client area it was given, as it does when
  // the frame is told after the show, so that the window is the same whenever the answer comes. A
  // maximised form keeps the size it restores to, frame included, as it does then too.
  if (!FPlacedOnScreen && FFrame) {
    const TFrameExtents guessed = *FFrame, expected = WindowSystem().ExpectedFrame(Kind(), OwnerWindow());
    if (expected != guessed) {
      TakeFrame(expected);
      if (FWindowState != wsMaximized)
        SetBounds(Left(), Top(), Width() + expected.Width() - guessed.Width(),
                  Height() + expected.Height() - guessed.Height());
    }
  }
  PlaceBeforeShowing();
  if (Align() == alClient && FWindowState == wsNormal) {
    TRect area = Screen->WorkAreaRect();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  }
  // Other forms belong to the main window, which alone stands for the program on the taskbar.
  if (!IsMainForm()) FWindow->SkipTaskbar();
  // As on the platform, a form without an active control focuses the first of its tab order
  // (before the window system hands the focus to the first widget it finds).
  if (!FFocusedControl)
    if (TWinControl* first = FirstTabStop()) SetActiveControl(first);
  if (FWindowState == wsMaximized && !FWindow->CanMaximize()) {
    // Nobody maximises windows here: the window takes the work area itself, frame included.
    FRestoredBounds = BoundsRect();
    SetBounds(WorkArea().Left, WorkArea().Top, WorkArea().Width(), WorkArea().Height());
  }
  if (FWindowState == wsMaximized && FWindow->CanMaximize()) {
    if (!FWindow->Maximized()) FRestoredBounds = BoundsRect();
    FWindow->ShowMaximized();
  } else {
    FShowingFrame = Frame();
    FShowingBounds = BoundsRect();
    PlaceWindow();
    FWindow->ShowNormal();
  }
  // As on the platform, showing a form activates it.
  FWindow->Activate();
  // The windows that will belong to the main window get their frames asked for while it starts.
  if (IsMainForm()) WindowSystem().AskFramesAhead(FWindow.get());
  Screen->FormToFront(this);
  if (OnShow) Raise(OnShow, this);
}

void TForm::TextChanged() {
  if (FWindow) FWindow->SetCaption(Caption());
}

bool TForm::Active() const { return FWindow && FWindow->Active(); }

void TForm::BringToFront() {
  if (FWindow && FWindow->Visible()) {
    FWindow->Raise();
    FWindow->Activate();
  }
  Screen->FormToFront(this);
}

void TForm::SetFocusWindow() {
  if (!Visible()) Show();
  BringToFront();
  if (FFocusedControl && FFocusedControl->HandleAllocated()) FFocusedControl->Handle()->setFocus();
}

void TForm::SetActiveControl(TWinControl* control) {
  FocusControl(control);
  if (control && FPeer) control->Handle()->setFocus(Qt::OtherFocusReason);
}

void TForm::FocusControl(TWinControl* control) {
  if (control == FFocusedControl) return;
  auto chainOf = [this](TWinControl* c) {
    std::vector<TWinControl*> chain;
    for (; c && c != this; c = c->Parent()) chain.push_back(c);
    return chain;
  };
  const std::vector<TWinControl*> oldChain = chainOf(FFocusedControl), newChain = chainOf(control);
  FFocusedControl = control;
  for (TWinControl* c : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), c) != newChain.end()) break;
    c->DoExit();
  }
  auto common = std::find_first_of(newChain.begin(), newChain.end(), oldChain.begin(), oldChain.end());
  for (auto it = std::make_reverse_iterator(common); it != newChain.rend(); ++it) (*it)->DoEnter();
}

void TForm::ForgetControl(TWinControl* control) {
  for (TWinControl* c = FFocusedControl; c; c = c->Parent()) {
    if (c == control) {
      FFocusedControl = nullptr;
      return;
    }
  }
}

void TForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ACTIVATE: break;
    case CM_ACTIVATE:
      if (OnActivate) Raise(OnActivate, this);
      break;
    case CM_DEACTIVATE:
      if (OnDeactivate) Raise(OnDeactivate, this);
      break;
    case CM_MOUSELEAVE:
      // The pointer may have left the client area (from the form or a control on it) only for
      // the frame, where the window hears nothing of it: the window system tells when it moves
      // on the frame or leaves it. (A leave the frame reported is watched already.)
      if (message.LParam != reinterpret_cast<LPARAM>(this) && FWindow && FWindow->Visible())
        FWindow->WatchPointerOnFrame();
      TWinControl::WndProc(message);
      break;
    default: TWinControl::WndProc(message);
  }
}

void TForm::WindowActivationChanged(bool active) {
  CallSafely(this, [this, active] {
    if (active) Screen->FormToFront(this);
    Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
  });
}

void TForm::WindowCloseRequested() {
  CallSafely(this, [this] { Close(); });
}

// The form hears the pointer leave again, the form itself being what it left, while the pointer
// goes on over the frame and out.
void TForm::WindowPointerOnFrame() {
  CallSafely(this, [this] { Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this)); });
}

void TForm::Close() {
  const bool isMain = IsMainForm();
  TCloseAction action = isMain ? caFree : caHide;
  if (OnClose) Raise(OnClose, this, action);
  if (action == caNone) return;
  if (isMain) {
    Hide();
    Application->Terminate();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Hide();
  }
}

TButton* TForm::FindDialogButton(bool cancel) {
  std::vector<TWinControl*> pending{this};
  while (!pending.empty()) {
    TWinControl* container = pending.back();
    pending.pop_back();
    for (int i = 0; i < container->ControlCount(); ++i) {
      TControl* child = container->Controls(i);
      if (!child->Visible() || !child->Enabled() || !child->IsWindowed()) continue;
      if (auto* button = dynamic_cast<TButton*>(child))
        if (cancel ? button->Cancel() : button->Default()) return button;
      pending.push_back(static_cast<TWinControl*>(child));
    }
  }
  return nullptr;
}

bool TForm::PeerKeyPressed(int key) {
  TButton* button = nullptr;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) button = FindDialogButton(false);
  if (key == Qt::Key_Escape) button = FindDialogButton(true);
  if (!button) return false;
  button->Click();
  return true;
}
