#include "toolkit/Form.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QtMath>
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
  // The form counts with the frame its kind of window gets from the start: its outer size is
  // what it is given until the frame turns out another.
  FFrame = WindowSystem().ExpectedFrame(Kind(), OwnerWindow());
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

QWidget* TForm::CreatePeer() { return new FormWindow(this); }

void TForm::InitializePeer() {
  FWindow = WindowSystem().WindowFor(*this, *this);
  ApplyWindowKind();
  FWindow->SetCaption(Caption());
  PeerWindow()->setFont(Font().ToQFont());
  // From now on the form counts with the frame its kind of window gets.
  CountWithFrame(WindowSystem().ExpectedFrame(Kind(), OwnerWindow()));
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

const TFrameExtents& TForm::Frame() const { return FFrame; }

std::vector<TMonitor> TForm::Monitors() const { return WindowSystem().Monitors(); }

TPoint TForm::ClientOrigin() const {
  const auto* window = static_cast<FormWindow*>(FPeer);
  return {Left() + Frame().Left, Top() + Frame().Top + (window ? window->MenuBarHeight() : 0)};
}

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
  if (!FWindow->SetKind(Kind(), OwnerWindow(), FFormStyle == fsStayOnTop)) return;
  // A window of another kind is a new window, to be framed and mapped anew.
  FFramed = false;
  FMappedAt.reset();
  FAnswerPending = false;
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
  const bool wasMaximized = FWindowState == wsMaximized;
  if (value == wsMaximized && !wasMaximized) FRestoredBounds = BoundsRect();
  // A restore the window manager does ends the maximised state when it is done (see
  // TakeRestoredSize), so that what it restores in between leaves the size from before alone.
  if (wasMaximized && value != wsMaximized && FWindow && FWindow->Visible() && FWindow->Maximized()) {
    FWindow->ShowNormal();
    return;
  }
  FWindowState = value;
  // A hidden window, or one nobody maximises, goes back to its size from before at once.
  if (wasMaximized && value != wsMaximized && FRule && (!FWindow || !FWindow->Visible() || !FWindow->CanMaximize()))
    SetBounds(FRestoredBounds.Left, FRestoredBounds.Top, FRestoredBounds.Width(), FRestoredBounds.Height());
  if (!FWindow || !FWindow->Visible()) return;
  if (value == wsMaximized) FWindow->ShowMaximized();
  else if (value == wsMinimized) FWindow->ShowMinimized();
  else FWindow->ShowNormal();
  // Where nobody maximises windows, the form fills the work area itself.
  if (value == wsMaximized && !FWindow->CanMaximize()) PlaceAgain();
}

void TForm::SetFormStyle(TFormStyle value) {
  FFormStyle = value;
  ApplyWindowKind();
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  FBorderStyle = value;
  ApplyWindowKind();
  // A window of another kind gets another frame; until it is framed the outer size stays.
  if (!FFramed) FFrame = WindowSystem().ExpectedFrame(Kind(), OwnerWindow());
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
  const bool maximized = FWindowState == wsMaximized && FRule;
  if (!maximized) FRestoredBounds = BoundsRect();
  // Moved or resized by the program, not by a placement: it stands there now.
  if (FRule && (!FPlacement || FPlacement->Outer != BoundsRect())) {
    if (!maximized) {
      if (FRule != TPlacementRule::InOwner) FRule = TPlacementRule::AsItStands;
      StandAt(BoundsRect());
    }
    if (FWindow && FWindow->Visible()) PlaceAgain();
  }
  TWinControl::BoundsChanged();
  if (IsMainForm())
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (Screen->Forms(i)->OwnerForm() == this) Screen->Forms(i)->FollowOwner();
}

void TForm::StandAt(const TRect& outer) {
  const std::optional<TRect> owner = OwnerBounds();
  // A place counted from an owner not placed yet could only be where the form stands.
  if (FRule == TPlacementRule::InOwner && !owner) FRule = TPlacementRule::AsItStands;
  FPlace = FRule == TPlacementRule::InOwner ? TPoint{outer.Left - owner->Left, outer.Top - owner->Top}
                                            : TPoint{outer.Left, outer.Top};
}

void TForm::ConstraintsChanged() {
  // A shown window is told its new smallest size; its size follows with the bounds it is given.
  const TSize smallest = SmallestClientSize();
  if (!FWindow || !FWindow->Visible() || !FPlacement || FPlacement->MinimumClientSize == smallest) return;
  FPlacement->MinimumClientSize = smallest;
  FWindow->SetMinimumClientSize(smallest.cx, smallest.cy);
}

TSize TForm::SmallestClientSize() const {
  return {std::max(0, Constraints().MinWidth - Frame().Width()),
          std::max(0, Constraints().MinHeight - Frame().Height())};
}

void TForm::SetPlaceInOwner(TPoint place) {
  FRule = TPlacementRule::InOwner;
  FPlace = place;
  PlaceAgain();
}

TPlacementRule TForm::Rule() const {
  if (FRule) return *FRule;
  switch (FPosition) {
    case poDesigned: return TPlacementRule::Designed;
    case poScreenCenter: [[fallthrough]];
    case poDesktopCenter: return TPlacementRule::ScreenCentre;
    case poMainFormCenter: return OwnerForm() ? TPlacementRule::OwnerCentre : TPlacementRule::ScreenCentre;
    default: return TPlacementRule::WindowManager;
  }
}

TSize TForm::KeptClientSize(const TFrameExtents& frame) const {
  // A maximised form keeps the size it restores to, frame included; any other its client area.
  if (FWindowState == wsMaximized) {
    const TRect outer = FRule ? FRestoredBounds : BoundsRect();
    return {outer.Width() - frame.Width(), outer.Height() - frame.Height()};
  }
  return {Width() - Frame().Width(), Height() - Frame().Height()};
}

TPlacementRequest TForm::Request(TSize clientSize, bool showing) const {
  TPlacementRequest request;
  request.Rule = Rule();
  // Until it is first placed, a form's place is its design place.
  request.Place = FRule ? FPlace : TPoint{Left(), Top()};
  request.ClientSize = clientSize;
  request.Frame = Frame();
  request.MinimumClientSize = SmallestClientSize();
  request.Owner = OwnerBounds();
  // A form aligned to the client area takes the work area whenever it is shown.
  request.FillsWorkArea = FWindowState == wsMaximized || (showing && Align() == alClient && FWindowState == wsNormal);
  request.WindowManagerMaximizes = FWindowState == wsMaximized && FWindow && FWindow->CanMaximize();
  request.Monitors = Monitors();
  return request;
}

void TForm::TakePlacement(const TPlacement& placement) {
  FPlacement = placement;
  ChangeBounds(placement.Outer.Left, placement.Outer.Top, placement.Outer.Width(), placement.Outer.Height());
  if (FWindowState == wsMaximized) FRestoredBounds = placement.Restored;
}

void TForm::PlaceAgain(TSize clientSize) {
  // Until it is first placed, only its size follows.
  if (!FRule) {
    ChangeBounds(Left(), Top(), clientSize.cx + Frame().Width(), clientSize.cy + Frame().Height());
    return;
  }
  const TPlacementRequest request = Request(clientSize);
  // The window manager maximises the window and restores it: the form follows it meanwhile.
  if (request.WindowManagerMaximizes && FWindow && FWindow->Visible()) return;
  const std::optional<TPlacement> before = FPlacement;
  const TPlacement placement = PlaceForm(request);
  TakePlacement(placement);
  if (!FWindow || !FWindow->Visible()) return;
  if (!before || before->MinimumClientSize != placement.MinimumClientSize)
    FWindow->SetMinimumClientSize(placement.MinimumClientSize.cx, placement.MinimumClientSize.cy);
  // A shown window is asked again only for what it does not have. One the window manager
  // maximises is its business until it is restored.
  switch (placement.Action) {
    case TPlacementAction::Maximize: break;
    case TPlacementAction::Resize:
      if (FWindow->InnerRect().Width() != placement.Outer.Width() - Frame().Width() ||
          FWindow->InnerRect().Height() != placement.Outer.Height() - Frame().Height()) {
        FAnswerPending = true;
        FWindow->Resize(placement.Outer.Width(), placement.Outer.Height(), Frame());
      }
      break;
    case TPlacementAction::Place:
      if (OuterRect(FWindow->InnerRect(), Frame()) != placement.Outer) {
        FAnswerPending = true;
        FWindow->Place(placement.Outer, Frame());
      }
      break;
  }
}

void TForm::ShowWindow() {
  const TPlacementRequest request = Request(KeptClientSize(), true);
  // From its first show on, the form stands where its rule puts it.
  if (!FRule) {
    FRule = request.Rule;
    FPlace = request.Place;
  }
  const TPlacement placement = PlaceForm(request);
  TakePlacement(placement);
  FWindow->SetMinimumClientSize(placement.MinimumClientSize.cx, placement.MinimumClientSize.cy);
  switch (placement.Action) {
    case TPlacementAction::Maximize:
      FWindow->Place(PlaceToMap(placement.Restored), Frame());
      FWindow->ShowMaximized();
      break;
    case TPlacementAction::Resize:
      FWindow->Resize(placement.Outer.Width(), placement.Outer.Height(), Frame());
      FWindow->ShowNormal();
      break;
    case TPlacementAction::Place:
      FWindow->Place(PlaceToMap(placement.Outer), Frame());
      FMappedAt = InnerRect(PlaceToMap(placement.Outer), Frame());
      FWindow->ShowNormal();
      break;
  }
}

TRect TForm::PlaceToMap(const TRect& outer) const {
  return WindowSystem().MapsFrameAtClientPlace() ? Shifted(outer, {-Frame().Left, -Frame().Top}) : outer;
}

bool TForm::MappedOneFrameFurther(const TRect& inner, const TFrameExtents& frame) const {
  if (WindowSystem().MapsFrameAtClientPlace() || !FPlacement || FPlacement->Action != TPlacementAction::Place ||
      (frame.Left == 0 && frame.Top == 0))
    return false;
  return inner.Left == FPlacement->Outer.Left + Frame().Left + frame.Left &&
         inner.Top == FPlacement->Outer.Top + Frame().Top + frame.Top;
}

void TForm::CountWithFrame(const TFrameExtents& frame) {
  if (FFrame == frame) return;
  const TSize client = KeptClientSize(frame);
  TakeFrame(frame);
  PlaceAgain(client);
}

void TForm::TakeFrame(const TFrameExtents& frame) {
  // The smallest client area stays the one the form was given; the smallest outer size follows.
  TSizeConstraints limits = Constraints();
  if (limits.MinWidth > 0) limits.MinWidth += frame.Width() - Frame().Width();
  if (limits.MinHeight > 0) limits.MinHeight += frame.Height() - Frame().Height();
  FFrame = frame;
  ChangeConstraints(limits);
}

void TForm::WindowChanged() {
  CallSafely(this, [this] { FollowWindow(); });
}

void TForm::FollowWindow() {
  // Where a hidden window sits is the window manager's business (some leave a withdrawn window
  // where its frame was); the form keeps the place it will be shown at.
  if (!FWindow || !FWindow->Visible()) return;
  const TRect inner = FWindow->InnerRect();
  // A report the window system gives while it maps the window can be transient: only a
  // believable frame replaces the one the form has.
  const std::optional<TFrameExtents> reported = FWindow->ReportedFrame();
  // Until the window manager has framed a window it maps at the frame's place, and moved the client
  // into the frame, the client's place is still to come.
  if (WindowSystem().MapsFrameAtClientPlace() && FMappedAt && (Frame().Left != 0 || Frame().Top != 0)) {
    if (!reported || inner == *FMappedAt) return;
    FMappedAt.reset();
  }
  if (reported && PlausibleFrame(*reported, inner.Width(), inner.Height())) {
    const bool first = !FFramed;
    FFramed = true;
    // A maximised window can lose its side borders; that says nothing of other windows.
    if (!FWindow->Maximized()) WindowSystem().RememberFrame(Kind(), OwnerWindow(), *reported);
    if (first && MappedOneFrameFurther(inner, *reported)) {
      WindowSystem().LearnMapsFrameAtClientPlace();
      // Moved now, the client goes where it was asked to (with a frame told late, the placement
      // around the true frame moves it).
      if (*reported == Frame()) {
        FWindow->Place(FPlacement->Outer, Frame());
        SettleRule();
        return;
      }
    }
    if (first && *reported != Frame()) {
      // A window the window manager placed stays where it put it.
      if (Rule() == TPlacementRule::WindowManager) {
        FRule = TPlacementRule::AsItStands;
        FPlace = {inner.Left - reported->Left, inner.Top - reported->Top};
      }
      // Told late or wrongly, the frame is placed once more by the form's rule, around the same
      // client area.
      CountWithFrame(*reported);
    } else {
      // A frame that changes later is the window manager's doing (a maximised window loses its
      // borders): the window stands as it is.
      TakeFrame(*reported);
      TakeWindowBounds(inner, true);
    }
    if (first) SettleRule();
  } else {
    TakeWindowBounds(inner, false);
  }
  Realign();
}

void TForm::TakeWindowBounds(const TRect& inner, bool framed) {
  const TRect outer = OuterRect(inner, Frame());
  // Where the window manager or the user moved the framed window, it stands; where it was asked to
  // go (whatever size it was given), the rule's place stays, the part of it that could not be kept
  // on the work area included. Until the window manager has framed a window it maps, where it
  // lies says nothing yet.
  if (FPlacement && FPlacement->Outer != outer) {
    const bool moved = outer.Left != FPlacement->Outer.Left || outer.Top != FPlacement->Outer.Top;
    if (framed && moved && FWindowState != wsMaximized &&
        (FRule == TPlacementRule::AsItStands || FRule == TPlacementRule::InOwner))
      StandAt(outer);
    FPlacement->Outer = outer;
  }
  ChangeBounds(outer.Left, outer.Top, outer.Width(), outer.Height());
  // Some window managers let a resize request through below the smallest size the window asks
  // for: the form kept its smallest size, and the window takes it back. What they answer to that
  // stays (at a fractional scale, some grant sizes only in steps that miss the smallest one).
  const bool answer = std::exchange(FAnswerPending, false);
  if (BoundsRect() != outer && !answer) PlaceAgain();
}

void TForm::SettleRule() {
  if (Rule() == TPlacementRule::InOwner) return;
  FRule = OwnerBounds() ? TPlacementRule::InOwner : TPlacementRule::AsItStands;
  StandAt(FWindowState == wsMaximized ? FRestoredBounds : BoundsRect());
}

std::optional<TRect> TForm::OwnerBounds() const {
  TForm* owner = OwnerForm();
  if (!owner || !owner->FRule) return std::nullopt;
  return owner->BoundsRect();
}

// A form placed by its rule is placed again on the monitors there are now; one standing where the
// user or the window manager put it stays.
void TForm::MonitorsChanged() {
  CallSafely(this, [this] {
    if (FRule && FRule != TPlacementRule::AsItStands) PlaceAgain();
  });
}

void TForm::FollowOwner() {
  if (FRule == TPlacementRule::InOwner) PlaceAgain();
}

void TForm::WindowRestored() {
  CallSafely(this, [this] { TakeRestoredSize(); });
}

void TForm::TakeRestoredSize() {
  // The user restored the maximised window. The window manager restores a size of its own,
  // which some get wrong, or count without the frame: the window takes the size from before,
  // frame included.
  if (FWindow->Maximized()) return;
  // Until now the size from before stays what a restore goes back to.
  FWindowState = wsNormal;
  const TRect inner = FWindow->InnerRect();
  SetBounds(inner.Left - Frame().Left, inner.Top - Frame().Top, FRestoredBounds.Width(), FRestoredBounds.Height());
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
  // manager may have told more since.
  if (!FFramed) CountWithFrame(WindowSystem().ExpectedFrame(Kind(), OwnerWindow()));
  // Other forms belong to the main window, which alone stands for the program on the taskbar.
  if (!IsMainForm()) FWindow->SkipTaskbar();
  // As on the platform, a form without an active control focuses the first of its tab order
  // (before the window system hands the focus to the first widget it finds).
  if (!FFocusedControl)
    if (TWinControl* first = FirstTabStop()) SetActiveControl(first);
  ShowWindow();
  // As on the platform, showing a form activates it.
  FWindow->Activate();
  // The windows that will belong to the main window get their frames asked for while it starts.
  if (IsMainForm()) {
    WindowSystem().AskFramesAhead(FWindow.get());
    if (!FPeersAheadStarted) {
      FPeersAheadStarted = true;
      QTimer::singleShot(kPeersAheadAfter, FPeer, [this] { MakeHiddenPeersAhead(); });
    }
  }
  Screen->FormToFront(this);
  if (OnShow) Raise(OnShow, this);
}

namespace {
// The hidden windowed control within a shown one that has no peer yet, if any.
TWinControl* HiddenWithoutPeer(TWinControl& shown) {
  for (int i = 0; i < shown.ControlCount(); ++i) {
    TControl* control = shown.Controls(i);
    if (!control->IsWindowed()) continue;
    auto* windowed = static_cast<TWinControl*>(control);
    if (!windowed->Visible() && !windowed->HandleAllocated()) return windowed;
    if (windowed->HandleAllocated())
      if (TWinControl* inner = HiddenWithoutPeer(*windowed)) return inner;
  }
  return nullptr;
}

// Paints a control where nobody sees it: the toolkit's drawing of its own controls, and Qt's of
// the widgets within (a combo box, an edit), whose first paint draws the pieces of their style at
// their size and lays out their texts. The toolkit paints at a whole number of device pixels a
// pixel, Qt at the screen's own ratio.
void PaintUnseen(TWinControl& control, QImage& unseen, int scale, qreal ratio) {
  QWidget* peer = control.Handle();
  if (!dynamic_cast<ContainerPeer*>(peer)) {
    unseen.setDevicePixelRatio(ratio);
    peer->render(&unseen);
    unseen.setDevicePixelRatio(1);
    return;
  }
  control.PaintTo(unseen, control.ClientRect(), {0, 0}, scale);
  for (int i = 0; i < control.ControlCount(); ++i) {
    TControl* child = control.Controls(i);
    if (child->IsWindowed() && child->Visible() && static_cast<TWinControl*>(child)->HandleAllocated())
      PaintUnseen(*static_cast<TWinControl*>(child), unseen, scale, ratio);
  }
}
}  // namespace

void TForm::MakeHiddenPeersAhead() {
  // A screen reader goes on placing a widget in the window it was made in, though it moves into
  // another (a popup's panel): with one listening, widgets are made where they are shown.
  if (QAccessible::isActive()) return;
  TWinControl* hidden = HiddenWithoutPeer(*this);
  if (!hidden) return;
  CallSafely(hidden, [this, hidden] {
    hidden->Handle();
    // Painted once where nobody sees it, so that what its first paint on screen takes (the
    // drawings its controls keep, the glyphs of its texts) is ready then.
    const qreal ratio = FPeer->devicePixelRatioF();
    const int scale = std::max(1, qCeil(ratio - 0.01));
    QImage unseen(hidden->Width() * scale, hidden->Height() * scale, QImage::Format_RGB32);
    if (!unseen.isNull()) PaintUnseen(*hidden, unseen, scale, ratio);
  });
  // One at a time, so that input is never kept waiting for more than one.
  QTimer::singleShot(0, FPeer, [this] { MakeHiddenPeersAhead(); });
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
