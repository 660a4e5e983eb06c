/*
 * Ties a control that has its own window to a Qt widget, its peer, which Handle makes on first
 * need. Until then the control's own fields hold its state; InitializePeer copies it to the new
 * widget, and later changes go to both. Windowless children live in FControls and are painted by
 * this control on its own surface, back to front; windowed ones live in FWinControls and FTabList
 * and have peers of their own. A change of client size leads through BoundsChanged to Realign,
 * which applies anchors and then alignment.
 */
#include "toolkit/WinControl.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "toolkit/Bitmap.h"
#include "toolkit/Form.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Screen.h"
#include "toolkit/qt/ContainerPeer.h"
#include "toolkit/qt/PeerRegistry.h"

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Comes first, so that Realign and the repaint requests do nothing while the children leave.
  MarkDestroying();
  // Owned components go first, while the windows they may sit in still exist.
  DestroyComponents();
  // The forms drop their references before the control is gone. Children still here belong to
  // other owners, so they are only unparented, and each SetParent(nullptr) must take its child off
  // the list for these loops to end.
  for (int i = 0; i < Screen->FormCount(); ++i) Screen->Forms(i)->ForgetControl(this);
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
  while (!FWinControls.empty()) FWinControls.back()->SetParent(nullptr);
  SetParent(nullptr);
  if (FPeer) {
    DetachChildPeers();
    UnregisterPeer(FPeer);
    QWidget* peer = FPeer;
    // Cleared before the delete, so that code run by the widget's destruction finds no peer.
    FPeer = nullptr;
    delete peer;
  }
}

// Qt deletes child widgets with their parent; widgets of other controls must survive this one.
void TWinControl::DetachChildPeers() {
  // The search covers all depths, and its result is a separate list, so reparenting does not
  // disturb the loop.
  const auto children = FPeer->findChildren<QWidget*>();
  for (QWidget* child : children)
    if (ControlOfPeer(child) && child->parentWidget()) child->setParent(nullptr);
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  // Without this the widget would stay inside the old parent's widget.
  if (FPeer && !parent) {
    FPeer->hide();
    FPeer->setParent(nullptr);
  }
  // A control that has its widget goes straight into the new parent's, made for it if need be:
  // left on the window it leaves, it would appear there (under the pointer, maybe), and a screen
  // reader would go on finding it there.
  if (FPeer && parent) parent->Handle();
  TControl::SetParent(parent);
  // A hidden control without a widget gets none here; VisibleChanged makes it on first showing.
  if (parent && parent->HandleAllocated() && (FPeer || Visible())) {
    QWidget* widget = Handle();
    // Qt hides a widget when its parent changes, so visibility has to be set again afterwards.
    widget->setParent(parent->ClientWidget());
    widget->setGeometry(Left(), Top(), Width(), Height());
    widget->setVisible(Visible());
    parent->ApplyTabOrder();
  }
}

// Windowless children come first, then windowed ones: with three windowless children, index 3 is
// the first windowed one. An index out of range throws from at().
TControl* TWinControl::Controls(int index) const {
  if (index < static_cast<int>(FControls.size())) return FControls.at(index);
  return FWinControls.at(index - FControls.size());
}

// A new child goes to the end of its list, which puts a windowless one on top of its siblings and
// a windowed one last in the tab order.
void TWinControl::InsertControl(TControl* control) {
  if (control->IsWindowed()) {
    FWinControls.push_back(static_cast<TWinControl*>(control));
    FTabList.push_back(static_cast<TWinControl*>(control));
  } else {
    FControls.push_back(control);
  }
}

void TWinControl::RemoveControl(TControl* control) {
  auto erase = [](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  };
  if (control->IsWindowed()) {
    erase(FWinControls, static_cast<TWinControl*>(control));
    erase(FTabList, static_cast<TWinControl*>(control));
  } else {
    erase(FControls, control);
  }
}

// Windowless children are painted in list order, so the last one lies on top and moving to the
// front means moving to the end. Windowed children are restacked by Qt.
void TWinControl::ChildToFront(TControl* control) {
  if (control->IsWindowed()) {
    auto* winControl = static_cast<TWinControl*>(control);
    if (winControl->FPeer) winControl->FPeer->raise();
    return;
  }
  auto it = std::find(FControls.begin(), FControls.end(), control);
  if (it == FControls.end()) return;
  FControls.erase(it);
  FControls.push_back(control);
  control->Invalidate();
}

void TWinControl::ChildToBack(TControl* control) {
  if (control->IsWindowed()) {
    auto* winControl = static_cast<TWinControl*>(control);
    if (winControl->FPeer) winControl->FPeer->lower();
    return;
  }
  auto it = std::find(FControls.begin(), FControls.end(), control);
  if (it == FControls.end()) return;
  FControls.erase(it);
  // The first in the list is painted first and so lies under its windowless siblings.
  FControls.insert(FControls.begin(), control);
  control->Invalidate();
}

// Windowed children are tried first, because their widgets cover the surface on which the
// windowless ones are painted. Both lists run backwards to meet the later, upper child first. The
// point is made relative to each child entered: (30, 25) in a child at (20, 10) becomes (10, 15).
// Disabled children count as hits here.
TControl* TWinControl::ControlAtPos(TPoint p) {
  for (auto it = FWinControls.rbegin(); it != FWinControls.rend(); ++it) {
    TWinControl* child = *it;
    if (child->Visible() && PtInRect(child->BoundsRect(), p))
      return child->ControlAtPos({p.X - child->Left(), p.Y - child->Top()});
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if ((*it)->Visible() && PtInRect((*it)->BoundsRect(), p)) return *it;
  return this;
}

// Offers the click to windowless children from the top down. Unlike in ControlAtPos, a disabled
// child is passed over, so the click reaches an enabled one beneath it or, failing that, this
// control.
void TWinControl::ClickAt(TPoint p) {
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* child = *it;
    if (child->Visible() && child->Enabled() && PtInRect(child->BoundsRect(), p)) {
      child->Click();
      return;
    }
  }
  Click();
}

// The order is not stored but is the position in the parent's tab list; -1 means there is no
// parent.
int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->FTabList;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!Parent()) return;
  auto& list = Parent()->FTabList;
  list.erase(std::find(list.begin(), list.end(), this));
  // The limit is taken after this control left the list: among four siblings three remain, so 9
  // becomes 3, the last place.
  value = std::clamp(value, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + value, this);
  Parent()->ApplyTabOrder();
}

// Links the widgets pairwise and skips children that have none yet: for A, B and C with no widget
// for B, A is linked to C. It must therefore run again whenever a child's widget is made or the
// list changes.
void TWinControl::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (TWinControl* child : FTabList) {
    if (!child->FPeer) continue;
    if (previous) QWidget::setTabOrder(previous, child->FPeer);
    previous = child->FPeer;
  }
}

void TWinControl::SetTabStop(bool value) {
  FTabStop = value;
  if (FPeer) FPeer->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetFocus() {
  QWidget* widget = Handle();
  widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  QWidget* focus = QApplication::focusWidget();
  // The focus may sit on a widget inside the peer, which still counts, but not when that widget
  // belongs to a child control.
  return focus && FPeer && (focus == FPeer || FPeer->isAncestorOf(focus)) && ControlOfWidget(focus) == this;
}

// Searches depth first in tab order, trying a child before its own children. A hidden or disabled
// child rules out everything inside it.
TWinControl* TWinControl::FirstTabStop() const {
  for (TWinControl* child : FTabList) {
    if (!child->Visible() || !child->Enabled()) continue;
    if (child->TabStop()) return child;
    if (TWinControl* inner = child->FirstTabStop()) return inner;
  }
  return nullptr;
}

bool TWinControl::CanFocus() const { return Visible() && Enabled(); }

void TWinControl::DoEnter() {
  if (OnEnter) Raise(OnEnter, this);
}

void TWinControl::DoExit() {
  if (OnExit) Raise(OnExit, this);
}

// Returns the widget, making it on the first call together with those of the visible children.
// FPeer is set before InitializePeer and the children's turn because both use it, and because a
// nested call to Handle must return this widget instead of making a second one.
QWidget* TWinControl::Handle() {
  if (FPeer) return FPeer;
  QWidget* parentWidget = Parent() ? Parent()->ClientWidget() : nullptr;
  FPeer = CreatePeer();
  RegisterPeer(FPeer, this);
  if (parentWidget) FPeer->setParent(parentWidget);
  InitializePeer();
  if (Parent()) Parent()->ApplyTabOrder();
  // Hidden children get their widgets when they are first shown.
  for (TWinControl* child : FWinControls) {
    // A hidden child that already has a widget is still moved in, so that it does not stay behind
    // elsewhere.
    if (!child->Visible() && !child->FPeer) continue;
    QWidget* widget = child->Handle();
    widget->setParent(ClientWidget());
    widget->setGeometry(child->Left(), child->Top(), child->Width(), child->Height());
    widget->setVisible(child->Visible());
  }
  ApplyTabOrder();
  return FPeer;
}

QWidget* TWinControl::CreatePeer() { return new ContainerPeer(this); }

// Brings a new widget up to date with everything set on the control before it existed. An override
// that needs FPeer's basic settings in place calls this first.
void TWinControl::InitializePeer() {
  FPeer->setGeometry(Left(), Top(), Width(), Height());
  FPeer->setFont(Font().ToQFont());
  FPeer->setEnabled(Enabled());
  // Qt otherwise reports pointer moves only while a button is held.
  FPeer->setMouseTracking(true);
  FPeer->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::NoFocus);
  // A control without a parent is not shown merely because its widget was made.
  if (Parent()) FPeer->setVisible(Visible());
  AccessibleChanged();
}

// Finds the first sibling whose LabelledControl is this control; without a parent the loop does
// not run.
const TControl* TWinControl::NamingLabel() const {
  const TWinControl* parent = Parent();
  for (int i = 0; parent && i < parent->ControlCount(); ++i)
    if (parent->Controls(i)->LabelledControl() == this) return parent->Controls(i);
  return nullptr;
}

std::string TWinControl::AccessibleName() const {
  const TControl* label = NamingLabel();
  return label ? label->Caption() : TControl::AccessibleName();
}

void TWinControl::AccessibleChanged() {
  if (!FPeer) return;
  const TControl* label = NamingLabel();
  // The label's caption wins over the hint, and the key markers are dropped: "&Name" is told as
  // "Name".
  const QString name = QString::fromStdString(label ? label->Caption() : Hint()).remove('&');
  // Setting the name only when it differs spares assistive technology needless change notices.
  if (name != FPeer->accessibleName()) FPeer->setAccessibleName(name);
  // The description is read from the control itself, and told once the current event is handled.
  TControl::AccessibleChanged();
}

// Differs from Visible(): Qt also counts hidden ancestors, so this is false inside a hidden
// window.
bool TWinControl::PeerVisible() const { return FPeer && FPeer->isVisible(); }

TPoint TWinControl::ClientOrigin() const {
  // Where the client area lies within its parent's is the widgets' (borders, scrolling); where the
  // parent lies on the desktop is the parent's own, and in the end its form's.
  auto* self = const_cast<TWinControl*>(this);
  if (FPeer && Parent() && Parent()->HandleAllocated()) {
    // Adds up offsets through the parents: a parent's client area at (100, 50) and an offset of
    // (8, 30) give (108, 80).
    const TPoint parent = Parent()->ClientOrigin();
    const QPoint offset = self->ClientWidget()->mapTo(Parent()->ClientWidget(), QPoint(0, 0));
    return {parent.X + offset.x(), parent.Y + offset.y()};
  }
  return TControl::ClientOrigin();
}

void TWinControl::BoundsChanged() {
  if (FPeer && Parent()) FPeer->setGeometry(Left(), Top(), Width(), Height());
  // A plain move keeps the client size and needs no new layout.
  if (ClientWidth() != FLastClientWidth || ClientHeight() != FLastClientHeight) Realign();
}

void TWinControl::Realign() {
  // Moving children can lead back here, so a nested call returns at once and the outer one
  // finishes the layout.
  if (FAligning || Destroying()) return;
  FAligning = true;
  const int width = ClientWidth(), height = ClientHeight();
  if (width != FLastClientWidth || height != FLastClientHeight) {
    // Recorded before the children move, so that BoundsChanged no longer sees this size as new.
    FLastClientWidth = width;
    FLastClientHeight = height;
    for (int i = 0; i < ControlCount(); ++i) {
      Controls(i)->ApplyAnchors(width, height);
      Controls(i)->ParentResized();
    }
  }
  TRect rect = ClientRect();
  // Runs after the anchors, so alignment has the last word; rect is a copy that shrinks as edges
  // are taken.
  AlignControls(rect);
  FAligning = false;
}

// Each aligned child takes a strip off rect, and the rest goes to the next. In a 200 by 100 area,
// a top child 20 high gets (0, 0, 200, 20), a left child 50 wide then gets (0, 20, 50, 100), and a
// client child is left with (50, 20, 200, 100). Hidden children take no room.
void TWinControl::AlignControls(TRect& rect) {
  auto place = [&](TAlign align) {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (c->Align() != align || !c->Visible()) continue;
      c->FUpdatingBounds = true;
      switch (align) {
        case alTop:
          c->ChangeBounds(rect.Left, rect.Top, rect.Width(), c->Height());
          // The height is read again after ChangeBounds, so the strip matches the size the child
          // really ended up with.
          rect.Top += c->Height();
          break;
        case alBottom:
          c->ChangeBounds(rect.Left, rect.Bottom - c->Height(), rect.Width(), c->Height());
          rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->ChangeBounds(rect.Left, rect.Top, c->Width(), rect.Height());
          rect.Left += c->Width();
          break;
        case alRight:
          c->ChangeBounds(rect.Right - c->Width(), rect.Top, c->Width(), rect.Height());
          rect.Right -= c->Width();
          break;
        // Nothing is taken off rect here, so several client children share the same area.
        case alClient: c->ChangeBounds(rect.Left, rect.Top, rect.Width(), rect.Height()); break;
        case alNone: break;
      }
      c->FUpdatingBounds = false;
    }
  };
  // This order gives top and bottom children the full width, and left and right ones only the
  // height between them. Children with the same alignment are placed in Controls order.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) place(align);
}

void TWinControl::VisibleChanged() {
  TControl::VisibleChanged();
  // A widget that exists is shown or hidden; one that does not is made on first showing, provided
  // the parent has its own.
  if (FPeer && Parent()) FPeer->setVisible(Visible());
  else if (Visible() && Parent() && Parent()->HandleAllocated()) Handle();
}

void TWinControl::EnabledChanged() {
  if (FPeer) FPeer->setEnabled(Enabled());
}

void TWinControl::FontChanged() {
  if (FPeer) FPeer->setFont(Font().ToQFont());
  // Only children that follow the parent's font are told; those with a font of their own keep it.
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->ParentFont()) Controls(i)->ParentFontChanged();
  TControl::FontChanged();
}

void TWinControl::ColorChanged() {
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->ParentColor()) Controls(i)->ParentColorChanged();
  if (FPeer) FPeer->update();
}

// Queues a repaint of an area in client coordinates, which Qt may merge with others; RepaintArea
// paints before it returns.
void TWinControl::InvalidateArea(const TRect& area) {
  if (FPeer && !Destroying()) ClientWidget()->update(area.Left, area.Top, area.Width(), area.Height());
}

void TWinControl::RepaintArea(const TRect& area) {
  if (FPeer && !Destroying()) ClientWidget()->repaint(area.Left, area.Top, area.Width(), area.Height());
}

void TWinControl::PaintWindow(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = bsSolidBrush;
  canvas.FillRect(ClientRect());
}

void TWinControl::PaintTo(TBitmap& bitmap, const TRect& area, int scale) {
  bitmap.SetScale(scale);
  bitmap.SetSize(area.Width(), area.Height());
  // The negative offset puts the area's corner at the bitmap's: an area starting at (40, 10) is
  // painted with origin (-40, -10).
  if (QImage* image = bitmap.Canvas().Target()) PaintTo(*image, area, {-area.Left, -area.Top}, scale);
  FPaintCanvas.ClearTarget();
}

// Paints the background, then the visible windowless children over it in list order; windowed
// children are not drawn. dirty is in client coordinates, and origin shifts these to the buffer's.
void TWinControl::PaintTo(QImage& buffer, const TRect& dirty, TPoint origin, int scale) {
  FPaintCanvas.SetTarget(&buffer, origin, Shifted(dirty, origin), scale);
  PaintWindow(FPaintCanvas);
  // Iterate over a copy: painting may reorder the children.
  const std::vector<TControl*> children = FControls;
  for (TControl* child : children) {
    auto* graphic = dynamic_cast<TGraphicControl*>(child);
    if (!graphic || !graphic->Visible()) continue;
    TRect bounds = graphic->BoundsRect();
    // Intersects the child with the dirty area: (10, 10, 60, 40) and (50, 0, 100, 30) give (50,
    // 10, 60, 30). If nothing is left, the child is skipped.
    TRect clip{std::max(bounds.Left, dirty.Left), std::max(bounds.Top, dirty.Top),
               std::min(bounds.Right, dirty.Right), std::min(bounds.Bottom, dirty.Bottom)};
    if (clip.Left >= clip.Right || clip.Top >= clip.Bottom) continue;
    // The origin is the child's own corner, so its Paint draws from (0, 0) wherever the child
    // lies.
    graphic->Canvas().SetTarget(&buffer, {bounds.Left + origin.X, bounds.Top + origin.Y}, Shifted(clip, origin),
                                scale);
    graphic->Paint();
    // The buffer belongs to the caller, so no canvas may keep pointing at it after painting.
    graphic->Canvas().ClearTarget();
  }
  FPaintCanvas.ClearTarget();
}
