/*
 * Declares the bevelled panel; the defaults below give a new one a single raised bevel, one pixel
 * wide, with its caption shown.
 */
#pragma once
#include "toolkit/WinControl.h"

// A container that draws a bevel and, optionally, its caption in the middle.
class TCustomPanel : public TWinControl {
 public:
  explicit TCustomPanel(TComponent* AOwner);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool value);
  TAccessibleRole AccessibleRole() const override { return arPane; }

 protected:
  void PaintWindow(TCanvas& canvas) override;

 private:
  // rect is both input and result: it comes back as the area inside the bevel.
  void DrawBevel(TCanvas& canvas, TRect& rect, TBevelCut cut);
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  // Applies to each bevel separately, so two visible cuts take twice this from every side.
  int FBevelWidth = 1;
  bool FShowCaption = true;
};
