/*
 * Closes one two-pin jumper of a panel while opening the others, and lets the panel's name and
 * anchors follow its popup window once docked.
 */
#include "SetupCtrls/RadioPanel.h"

#include "SetupCtrls/TwoJumper.h"

TRadioPanel::TRadioPanel(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetAnchors(akLeft | akTop);
  SetBevelOuter(bvNone);
  SetBounds(Left(), Top(), 194, 100);
  SetVisible(false);
}

std::string TRadioPanel::AccessibleName() const {
  return FDocked && Parent() ? Parent()->Caption() : TCustomPanel::AccessibleName();
}

void TRadioPanel::SetFinalAnchors(TAnchors value) {
  if (FDocked) SetAnchors(value);
  FFinalAnchors = value;
}

void TRadioPanel::RadioSelect(TTwoJumper* jumper) {
  bool changed = false;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* child = dynamic_cast<TTwoJumper*>(Controls(i));
    if (!IsExactly<TTwoJumper>(child)) continue;
    const bool shouldClose = child == jumper;
    if (child->Closed() != shouldClose) changed = true;
    child->SetClosed(shouldClose);
  }
  // Raised after the loop, so a handler sees every jumper in its final state; selecting the one
  // already closed, with the others open, raises nothing.
  if (changed && OnRadioChange) Raise(OnRadioChange, jumper);
}

void TRadioPanel::PaintWindow(TCanvas& canvas) {
  if (Designing() && !FHiddenAtDesign) {
    SetVisible(false);
    FHiddenAtDesign = true;
  }
  TCustomPanel::PaintWindow(canvas);
}
