/*
 * Read-only state and scroll bar choice live in fields, so both can be set before the Qt peer
 * exists; InitializePeer then applies them.
 */
#include "toolkit/CustomMemo.h"

#include <QAbstractScrollArea>
#include <QVariant>

TCustomMemo::TCustomMemo(TComponent* AOwner, TScrollStyle scrollBars) : TWinControl(AOwner), FScrollBars(scrollBars) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
}

void TCustomMemo::InitializePeer() {
  TWinControl::InitializePeer();
  // Without tracking, Qt reports mouse moves only while a button is held; in a scroll area the
  // viewport receives them.
  static_cast<QAbstractScrollArea*>(FPeer)->viewport()->setMouseTracking(true);
  SetReadOnly(FReadOnly);
  ApplyScrollBars();
}

void TCustomMemo::SetReadOnly(bool value) {
  FReadOnly = value;
  // Both of Qt's text boxes have the property.
  if (FPeer) FPeer->setProperty("readOnly", value);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  FScrollBars = value;
  if (FPeer) ApplyScrollBars();
}

// Needs an existing peer derived from QAbstractScrollArea, since the cast is unchecked.
void TCustomMemo::ApplyScrollBars() {
  auto* box = static_cast<QAbstractScrollArea*>(FPeer);
  // With ssVertical, vertical is true and horizontal false: one bar always shows, the other never.
  const bool vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  box->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
