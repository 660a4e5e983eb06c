#include "toolkit/Form.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Menus.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/ContainerPeer.h"
#include "toolkit/qt/FormWindow.h"

namespace {

// How long a window manager restoring a window stays quiet before the restore counts as done.
constexpr std::chrono::milliseconds kRestoreSettling{150};

}  // namespace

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

FormWindow* TForm::Window() { return static_cast<FormWindow*>(Handle()); }

QWidget* TForm::CreatePeer() {
  auto* window = new FormWindow(this);
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  // Other forms belong to the main window: they stay above it and go with it.
  if (mainForm && mainForm != this) window->setParent(mainForm->Handle(), window->windowFlags());
  return window;
}

void TForm::InitializePeer() {
  FormWindow* window = Window();
  ApplyWindowFlags();
  window->setWindowTitle(QString::fromStdString(Caption()));
  window->setFont(Font().ToQFont());
  // Unless placed by design, the window manager chooses where a new window goes.
  if (FPosition == poDesigned) WindowSystem::Place(window, BoundsRect(), Frame());
  else window->resize(std::max(1, Width() - Frame().Width()), std::max(1, Height() - Frame().Height()));
  ApplyMinimumSize();
  if (FMenu) MenuChanged();
}

QWidget* TForm::ClientWidget() { return Window()->Client(); }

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
  if (!FFrame) FFrame = WindowSystem::ExpectedFrame(Kind(), OwnerWindow());
  return *FFrame;
}

bool TForm::IsMainForm() const { return Application && Application->MainForm() == this; }

QWidget* TForm::OwnerWindow() const {
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  return mainForm && mainForm != this && mainForm->HandleAllocated() ? mainForm->FPeer : nullptr;
}

TWindowKind TForm::Kind() const {
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) return TWindowKind::Tool;
  // Every window but the main one is a secondary window of the program: a dialog of the main
  // window, which every window manager keeps with it (and a tiling one floats instead of tiling).
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  if (FBorderStyle == bsDialog || (mainForm && mainForm != this)) return TWindowKind::Dialog;
  return TWindowKind::Normal;
}

void TForm::ApplyWindowFlags() {
  if (!FPeer) return;
  Qt::WindowFlags flags = Qt::Window;
  if (Kind() == TWindowKind::Tool) flags = Qt::Tool;
  if (Kind() == TWindowKind::Dialog) flags = Qt::Dialog;
  if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (FPeer->windowFlags() == flags) return;
  const bool wasVisible = FPeer->isVisible();
  FPeer->setWindowFlags(flags);
  if (wasVisible) FPeer->show();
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
  if (FPeer && FPeer->isVisible()) {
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
  FormWindow* window = Window();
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
  if (!FPeer || !FPeer->isVisible()) return;
  if (value == wsMaximized) FPeer->showMaximized();
  else if (value == wsMinimized) FPeer->showMinimized();
  else FPeer->showNormal();
}

void TForm::SetFormStyle(TFormStyle value) {
  FFormStyle = value;
  ApplyWindowFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  // A window of another kind gets another frame; the outer size stays.
  if (!FShownOnce) FFrame.reset();
  FBorderStyle = value;
  ApplyWindowFlags();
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
  if (FPeer && !FSyncingFromPeer && !(FWindowState == wsMaximized && FPeer->isVisible())) PlaceWindow();
  ApplyMinimumSize();
  TWinControl::BoundsChanged();
}

void TForm::ConstraintsChanged() { ApplyMinimumSize(); }

bool TForm::HasDefaultPosition() const { return FPosition == poDefault || FPosition == poDefaultPosOnly; }

bool TForm::WindowManagerPlaces() const { return HasDefaultPosition() && !FPlacedOnScreen; }

void TForm::PlaceWindow() {
  if (WindowManagerPlaces())
    FPeer->resize(std::max(1, Width() - Frame().Width()), std::max(1, Height() - Frame().Height()));
  else WindowSystem::Place(FPeer, BoundsRect(), Frame());
}

void TForm::TakeFrame(const TFrameExtents& frame) {
  // The smallest client area stays the one the form was given; the smallest outer size follows
  // the frame (which a window manager can still change after the window is shown).
  TSizeConstraints& limits = Constraints();
  if (limits.MinWidth > 0) limits.MinWidth += frame.Width() - Frame().Width();
  if (limits.MinHeight > 0) limits.MinHeight += frame.Height() - Frame().Height();
  FFrame = frame;
  ApplyMinimumSize();
}

void TForm::ApplyMinimumSize() {
  if (!FPeer) return;
  FPeer->setMinimumSize(std::max(0, Constraints().MinWidth - Frame().Width()),
                        std::max(0, Constraints().MinHeight - Frame().Height()));
}

void TForm::PeerGeometryChanged() {
  // Where a hidden window sits is the window manager's business (some leave a withdrawn window
  // where its frame was); the form keeps the place it will be shown at.
  if (!FPeer || !FPeer->isVisible()) return;
  // A report the window system gives while it maps the window can be transient: only a
  // believable frame replaces the one the form has.
  TFrameExtents shown;
  if (WindowSystem::ShownFrame(FPeer, shown)) {
    // Wherever the window appeared, it is shown there from now on.
    FPlacedOnScreen = true;
    const std::optional<TFrameExtents> placedWith = std::exchange(FShowingFrame, std::nullopt);
    if (placedWith && !(shown == *placedWith)) {
      TakeCorrectedFrame(*placedWith, shown);
      return;
    }
    TakeFrame(shown);
    // A maximised window can lose its side borders; that says nothing of other windows.
    if (!FPeer->isMaximized()) WindowSystem::RememberFrame(Kind(), OwnerWindow() != nullptr, shown);
    WatchRestore();
  }
  const QRect inner = FPeer->geometry();
  const TFrameExtents& frame = Frame();
  FSyncingFromPeer = true;
  ChangeBounds(inner.x() - frame.Left, inner.y() - frame.Top, inner.width() + frame.Width(),
               inner.height() + frame.Height());
  FSyncingFromPeer = false;
  // Some window managers let a resize request through below the smallest size the window asks
  // for: the form kept its smallest size, and the window takes it back.
  if (!FPeer->isMaximized() &&
      (Width() != inner.width() + frame.Width() || Height() != inner.height() + frame.Height()))
    WindowSystem::Place(FPeer, BoundsRect(), frame);
  Realign();
}

void TForm::WatchRestore() {
  if (FPeer->isMaximized()) {
    FMaximizedOnScreen = true;
    if (FRestoreSettling) FRestoreSettling->stop();
    return;
  }
  const bool restoring = FMaximizedOnScreen || (FRestoreSettling && FRestoreSettling->isActive());
  FMaximizedOnScreen = false;
  if (!restoring) return;
  // The user restored the maximised window. The window manager restores a size of its own,
  // which some get wrong, or count without the frame they give the window afterwards: once the
  // window manager has been quiet for a moment, the window takes the size from before, frame
  // included. (A size seen on the way can still change with the frame.)
  if (!FRestoreSettling) {
    FRestoreSettling = new QTimer(FPeer);
    FRestoreSettling->setSingleShot(true);
    FRestoreSettling->setInterval(kRestoreSettling);
    QObject::connect(FRestoreSettling, &QTimer::timeout, FPeer,
                     [this] { CallSafely(this, [this] { TakeRestoredSize(); }); });
  }
  FRestoreSettling->start();
}

bool TForm::HasRestoredSize() const {
  const QRect inner = FPeer->geometry();
  return inner.width() + Frame().Width() == FRestoredBounds.Width() &&
         inner.height() + Frame().Height() == FRestoredBounds.Height();
}

void TForm::TakeRestoredSize() {
  if (FPeer->isMaximized()) return;
  // Until now the size from before stays what a restore goes back to.
  FWindowState = wsNormal;
  if (HasRestoredSize()) return;
  const QRect inner = FPeer->geometry();
  SetBounds(inner.x() - Frame().Left, inner.y() - Frame().Top, FRestoredBounds.Width(), FRestoredBounds.Height());
}

void TForm::TakeCorrectedFrame(const TFrameExtents& expected, const TFrameExtents& shown) {
  // Some window managers tell beforehand the frame of another kind of window, or none. Keep
  // the client area the form was given, for its content, and the place it was meant to have;
  // the outer size and the smallest size follow the true frame.
  const int wider = shown.Width() - expected.Width(), taller = shown.Height() - expected.Height();
  TakeFrame(shown);
  // A window the window manager placed stays where it put it.
  const QRect inner = FPeer->geometry();
  SetBounds(HasDefaultPosition() ? inner.x() - shown.Left : FShowingBounds.Left,
            HasDefaultPosition() ? inner.y() - shown.Top : FShowingBounds.Top, FShowingBounds.Width() + wider,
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
    WindowSystem::Place(FPeer, BoundsRect(), Frame());
  }
}

void TForm::VisibleChanged() {
  if (!Visible()) {
    if (!FPeer) return;
    const bool wasActive = Active();
    FPeer->hide();
    // As on the platform, the main window takes over the activation of a window it owns that
    // hides; Qt's focus window would otherwise stay on the hidden one and block its activation.
    TForm* mainForm = Application ? Application->MainForm() : nullptr;
    if (wasActive && mainForm && mainForm != this && mainForm->Showing()) WindowSystem::Activate(mainForm->FPeer);
    return;
  }
  Handle();
  PlaceBeforeShowing();
  if (Align() == alClient && FWindowState == wsNormal) {
    TRect area = Screen->WorkAreaRect();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  }
  // Other forms belong to the main window, which alone stands for the program on the taskbar.
  if (!IsMainForm()) WindowSystem::SkipTaskbar(FPeer);
  // As on the platform, a form without an active control focuses the first of its tab order
  // (before the window system hands the focus to the first widget it finds).
  if (!FFocusedControl)
    if (TWinControl* first = FirstTabStop()) SetActiveControl(first);
  if (FWindowState == wsMaximized) {
    if (!FMaximizedOnScreen) FRestoredBounds = BoundsRect();
    FPeer->showMaximized();
  } else {
    FShowingFrame = Frame();
    FShowingBounds = BoundsRect();
    PlaceWindow();
    FPeer->show();
  }
  // As on the platform, showing a form activates it.
  WindowSystem::Activate(FPeer);
  Screen->FormToFront(this);
  if (OnShow) Raise(OnShow, this);
}

void TForm::TextChanged() {
  if (FPeer) FPeer->setWindowTitle(QString::fromStdString(Caption()));
}

bool TForm::Active() const { return FPeer && FPeer->isActiveWindow(); }

void TForm::BringToFront() {
  if (FPeer && FPeer->isVisible()) {
    FPeer->raise();
    WindowSystem::Activate(FPeer);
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
      if (message.LParam != reinterpret_cast<LPARAM>(this) && FPeer && FPeer->isVisible())
        WindowSystem::WatchPointerOnFrame(FPeer);
      TWinControl::WndProc(message);
      break;
    default: TWinControl::WndProc(message);
  }
}

void TForm::PeerActivationChanged(bool active) {
  if (active) Screen->FormToFront(this);
  Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
  Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TForm::PeerCloseRequested() { Close(); }

// The form hears the pointer leave again, the form itself being what it left, while the pointer
// goes on over the frame and out.
void TForm::PeerPointerOnFrame() { Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this)); }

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
