#include "toolkit/Form.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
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
  window->resize(std::max(1, Width() - FFrameWidth), std::max(1, Height() - FFrameHeight));
  if (FPosition == poDesigned) window->move(Left(), Top());
  if (FMenu) MenuChanged();
}

QWidget* TForm::ClientWidget() { return Window()->Client(); }

int TForm::ClientWidth() const { return Width() - FFrameWidth; }

int TForm::ClientHeight() const {
  const int menuHeight = FPeer ? static_cast<FormWindow*>(FPeer)->MenuBarHeight() : 0;
  return Height() - FFrameHeight - menuHeight;
}

void TForm::ApplyWindowFlags() {
  if (!FPeer) return;
  Qt::WindowFlags flags = Qt::Window;
  if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) flags = Qt::Tool;
  if (FBorderStyle == bsDialog) flags = Qt::Dialog;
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
  if (FPeer && !FSyncingFromPeer && !(FWindowState == wsMaximized && FPeer->isVisible())) {
    // With synchronous window-system events the move reports back the old size at once.
    const QSize size(std::max(1, Width() - FFrameWidth), std::max(1, Height() - FFrameHeight));
    FPeer->move(Left(), Top());
    FPeer->resize(size);
  }
  if (FPeer) {
    FPeer->setMinimumSize(std::max(0, Constraints().MinWidth - FFrameWidth),
                          std::max(0, Constraints().MinHeight - FFrameHeight));
  }
  TWinControl::BoundsChanged();
}

void TForm::PeerGeometryChanged() {
  if (!FPeer) return;
  const QRect frame = FPeer->frameGeometry(), inner = FPeer->geometry();
  FFrameWidth = frame.width() - inner.width();
  FFrameHeight = frame.height() - inner.height();
  FSyncingFromPeer = true;
  ChangeBounds(frame.x(), frame.y(), frame.width(), frame.height());
  FSyncingFromPeer = false;
  Realign();
}

void TForm::PlaceBeforeShowing() {
  if (FShownOnce) return;
  FShownOnce = true;
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  if (FPosition == poMainFormCenter && mainForm && mainForm != this) {
    SetBounds(mainForm->Left() + (mainForm->Width() - Width()) / 2,
              mainForm->Top() + (mainForm->Height() - Height()) / 2, Width(), Height());
  } else if (FPosition == poScreenCenter || FPosition == poDesktopCenter ||
             (FPosition == poMainFormCenter && mainForm == this)) {
    SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
  } else if (FPosition == poDesigned) {
    FPeer->move(Left(), Top());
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
    if (wasActive && mainForm && mainForm != this && mainForm->Showing()) mainForm->FPeer->activateWindow();
    return;
  }
  Handle();
  PlaceBeforeShowing();
  if (Align() == alClient && FWindowState == wsNormal) {
    TRect area = Screen->WorkAreaRect();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  }
  if (FWindowState == wsMaximized) FPeer->showMaximized();
  else FPeer->show();
  Screen->FormToFront(this);
  if (OnShow) Raise(OnShow, this);
}

void TForm::TextChanged() {
  if (FPeer) FPeer->setWindowTitle(QString::fromStdString(Caption()));
}

bool TForm::Active() const { return FPeer && FPeer->isActiveWindow(); }

void TForm::BringToFront() {
  if (FPeer) FPeer->raise();
  Screen->FormToFront(this);
}

void TForm::SetFocusWindow() {
  if (!Visible()) Show();
  BringToFront();
  FPeer->activateWindow();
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
    case WM_ACTIVATE:
      break;
    case CM_ACTIVATE:
      if (OnActivate) Raise(OnActivate, this);
      break;
    case CM_DEACTIVATE:
      if (OnDeactivate) Raise(OnDeactivate, this);
      break;
    default:
      TWinControl::WndProc(message);
  }
}

void TForm::PeerActivationChanged(bool active) {
  if (active) Screen->FormToFront(this);
  Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
  Perform(active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TForm::PeerCloseRequested() { Close(); }

void TForm::Close() {
  const bool isMain = Application && Application->MainForm() == this;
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
