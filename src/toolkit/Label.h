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
  TAccessibleRole AccessibleRole() const override { return arStaticText; }
  void Paint() override;

 protected:
  void TextChanged() override;
  void FontChanged() override;

 private:
  TAlignment FAlignment = taLeftJustify;
  bool FTransparent = false;
};
