#pragma once
#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

// A windowless control: it paints into its parent's buffer through its canvas, in z-order.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  TCanvas& Canvas() { return FCanvas; }
  // Called by the parent while it paints, with the canvas on the parent's buffer.
  virtual void Paint() {}

 private:
  TCanvas FCanvas;
};
