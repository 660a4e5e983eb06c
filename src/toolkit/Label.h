#pragma once
#include "toolkit/GraphicControl.h"

// A windowless text label; with AutoSize on it takes the size of its text.
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  // The control this label names for assistive technology, as a label beside a field: a control
  // on the same parent, or none (also once that control has left the parent).
  TWinControl* FocusControl() const;
  void SetFocusControl(TWinControl* control);
  TAccessibleRole AccessibleRole() const override { return arStaticText; }
  TWinControl* LabelledControl() const override { return FocusControl(); }
  void Paint() override;

 protected:
  void TextChanged() override;
  void FontChanged() override;

 private:
  TAlignment FAlignment = taLeftJustify;
  bool FTransparent = false;
  TWinControl* FFocusControl = nullptr;
};
