/*
 * Holds the state that windowed and windowless controls share and passes each change on: a setter
 * stores the value, calls a virtual hook, and repaints or asks the parent to realign where needed.
 * Bounds go through ChangeBounds, which applies the constraints; SetBounds also records the result
 * as the origin from which ApplyAnchors later works. Painting requests, screen positions and
 * visibility are resolved through the chain of parents. FUpdatingBounds marks changes the toolkit
 * makes itself, so that they don't count as the user's own settings.
 */
#include "toolkit/Control.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/qt/WindowlessAccessible.h"
#include "toolkit/WinControl.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  FFont.OnChange = [this](TObject*) {
    // A font change made directly on the control ends its following of the parent's font;
    // ParentFontChanged sets the flag so that its own copying does not.
    if (!FUpdatingBounds) FParentFont = false;
    FontChanged();
  };
}

TControl::~TControl() {
  MarkDestroying();
  MouseTracker::Instance().Forget(this);
  ForgetAccessible(this);
  SetParent(nullptr);
}

// The old place is invalidated while FParent still points to the old parent, since Invalidate
// reaches the window through it. With a null parent the control is only detached and keeps its
// font and colour.
void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  if (FParent) {
    Invalidate();
    FParent->RemoveControl(this);
  }
  FParent = parent;
  if (!parent) return;
  parent->InsertControl(this);
  if (FParentFont) ParentFontChanged();
  if (FParentColor) ParentColorChanged();
  // Needs the new FParent, whose client size is recorded with the bounds.
  RememberAnchorOrigin();
  if (FAlign != alNone) parent->Realign();
  Invalidate();
}

TForm* TControl::ParentForm() {
  TControl* control = this;
  while (control->FParent) control = control->FParent;
  return dynamic_cast<TForm*>(control);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  ChangeBounds(left, top, width, height);
  if (!FUpdatingBounds) RememberAnchorOrigin();
}

void TControl::ChangeBounds(int left, int top, int width, int height) {
  if (FConstraints.MaxWidth > 0) width = std::min(width, FConstraints.MaxWidth);
  if (FConstraints.MaxHeight > 0) height = std::min(height, FConstraints.MaxHeight);
  // The minimum is applied last and so wins over a smaller maximum: with a maximum of 50 and a
  // minimum of 80, a width of 100 becomes 50, then 80. A minimum of 0 still turns negative sizes
  // into 0.
  width = std::max(width, FConstraints.MinWidth);
  height = std::max(height, FConstraints.MinHeight);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  // Invalidated before and after the move, so that both the place left and the place taken are
  // repainted.
  Invalidate();
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  BoundsChanged();
  Invalidate();
  if (FParent && FAlign != alNone && !FUpdatingBounds) FParent->Realign();
  if (FParent && FAlign == alNone) FParent->ControlBoundsChanged();
}

// Adds whatever the control has around its client area: at width 200 with a client width of 190,
// asking for 300 sets the width to 310.
void TControl::SetClientWidth(int value) { SetWidth(value + (Width() - ClientWidth())); }
void TControl::SetClientHeight(int value) { SetHeight(value + (Height() - ClientHeight())); }

void TControl::SetConstraints(const TSizeConstraints& constraints) {
  ChangeConstraints(constraints);
  SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::ChangeConstraints(const TSizeConstraints& constraints) {
  FConstraints = constraints;
  ConstraintsChanged();
}

void TControl::RememberAnchorOrigin() {
  FAnchorOrigin = BoundsRect();
  FAnchorParentWidth = FParent ? FParent->ClientWidth() : 0;
  FAnchorParentHeight = FParent ? FParent->ClientHeight() : 0;
}

// Works from the recorded origin, not the current bounds, so rounding doesn't build up over many
// resizes. For a control at 10, 50 wide, in a parent growing from 200 to 300: anchored left it
// stays, right it moves to 110, on both sides it becomes 150 wide, on neither its centre goes from
// 35 to 52.5 and its left, 27.5, rounds to 28. The check for sizes above 0 also keeps the division
// by parentStart valid.
void TControl::ApplyAnchors(int parentWidth, int parentHeight) {
  if (FAlign != alNone || FAnchorParentWidth <= 0 || FAnchorParentHeight <= 0) return;
  auto follow = [](int start, int size, int parentStart, int parentNow, bool nearSide, bool farSide, int& newStart,
                   int& newSize) {
    newStart = start;
    newSize = size;
    if (nearSide && farSide) {
      newSize = size + (parentNow - parentStart);
    } else if (farSide) {
      newStart = start + (parentNow - parentStart);
    } else if (!nearSide) {
      // Anchored to neither side: the centre keeps its place as a fraction of the parent.
      double centre = (start + size / 2.0) * parentNow / parentStart;
      newStart = RoundHalfEven(centre - size / 2.0);
    }
  };
  int left, width, top, height;
  follow(FAnchorOrigin.Left, FAnchorOrigin.Width(), FAnchorParentWidth, parentWidth, FAnchors & akLeft,
         FAnchors & akRight, left, width);
  follow(FAnchorOrigin.Top, FAnchorOrigin.Height(), FAnchorParentHeight, parentHeight, FAnchors & akTop,
         FAnchors & akBottom, top, height);
  // While this is set, a SetBounds on this control does not replace the recorded origin.
  FUpdatingBounds = true;
  ChangeBounds(left, top, width, height);
  FUpdatingBounds = false;
}

void TControl::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  VisibleChanged();
  if (FParent && FAlign != alNone) FParent->Realign();
}

// Asks the parent directly because Invalidate ignores a control that has just been hidden.
void TControl::VisibleChanged() {
  if (FParent) FParent->InvalidateArea(BoundsRect());
}

bool TControl::Showing() const {
  if (!FVisible) return false;
  // The topmost control decides: it must be windowed with a visible peer, so a windowless control
  // without a parent is never showing.
  return FParent ? FParent->Showing() : IsWindowed() && static_cast<const TWinControl*>(this)->PeerVisible();
}

void TControl::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  EnabledChanged();
  Invalidate();
}

void TControl::SetAlign(TAlign value) {
  if (value == FAlign) return;
  FAlign = value;
  if (FParent) FParent->Realign();
}

// Records the present bounds again, so that the new anchors start from the current layout instead
// of moving the control.
void TControl::SetAnchors(TAnchors value) {
  FAnchors = value;
  RememberAnchorOrigin();
}

void TControl::SetAutoSize(bool value) {
  if (value == FAutoSize) return;
  FAutoSize = value;
  if (value) AdjustSize();
}

bool TControl::CanAutoSize(int&, int&) { return true; }

void TControl::AdjustSize() {
  // The current size is the proposal that CanAutoSize may change through its references; if it
  // answers false, the bounds stay.
  int width = FWidth, height = FHeight;
  if (CanAutoSize(width, height)) SetBounds(FLeft, FTop, width, height);
}

void TControl::SetColor(TColor value) {
  // Cleared even when the colour is the same, so that a later change of the parent's colour
  // doesn't replace one set explicitly.
  FParentColor = false;
  if (value == FColor) return;
  FColor = value;
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  FParentColor = value;
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!FParent || FParent->FColor == FColor) return;
  FColor = FParent->FColor;
  ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::SetParentFont(bool value) {
  FParentFont = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!FParent) return;
  FUpdatingBounds = true;  // keeps ParentFont set while copying
  FFont.Assign(FParent->FFont);
  FUpdatingBounds = false;
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetText(const std::string& value) {
  if (value == FText) return;
  FText = value;
  TextChanged();
}

void TControl::TextChanged() { Invalidate(); }

void TControl::SetHint(const std::string& value) {
  if (value == FHint) return;
  FHint = value;
  AccessibleChanged();
}

void TControl::SetAccessibleDescription(const std::string& value) {
  if (value == FAccessibleDescription) return;
  FAccessibleDescription = value;
  AccessibleChanged();
}

std::string TControl::AccessibleName() const { return FText.empty() ? FHint : FText; }

void TControl::AccessibleChanged() { AnnounceAccessibleChange(this); }

void TControl::Click() {
  if (OnClick) Raise(OnClick, this);
}

// Qt does not repaint an opaque child widget for an update of its parent's area, so a windowed
// control asks its own peer as well. A hidden control shows nothing to repaint (showing and hiding
// it repaint its place): building a window out of hidden controls repaints none of the window.
void TControl::Invalidate() {
  if (!FVisible && !Designing()) return;
  if (IsWindowed()) static_cast<TWinControl*>(this)->InvalidateArea(ClientRect());
  if (FParent && !FParent->Destroying()) FParent->InvalidateArea(BoundsRect());
}

void TControl::Repaint() {
  if (IsWindowed()) static_cast<TWinControl*>(this)->RepaintArea(ClientRect());
  if (FParent) FParent->RepaintArea(BoundsRect());
}

// Runs WndProc at once, without a message queue; the result is 0 unless a handler sets it.
LRESULT TControl::Perform(unsigned msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  // Each level passes its own address, so a parent learns which direct child the message came
  // through.
  if (message.Msg == CM_MOUSELEAVE && FParent) FParent->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(this));
}

void TControl::BringToFront() {
  if (FParent) FParent->ChildToFront(this);
}

void TControl::SendToBack() {
  if (FParent) FParent->ChildToBack(this);
}

// Adds up the positions along the parents: a control at 5 in a panel at 20 whose parent's client
// area starts at screen position 100 gives 125.
TPoint TControl::ClientOrigin() const {
  if (!FParent) return {FLeft, FTop};
  TPoint origin = FParent->ClientOrigin();
  return {origin.X + FLeft, origin.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint origin = ClientOrigin();
  return {p.X + origin.X, p.Y + origin.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint origin = ClientOrigin();
  return {p.X - origin.X, p.Y - origin.Y};
}
