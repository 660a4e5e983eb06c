#pragma once
#include "toolkit/GraphicControl.h"

// A graphic control that counts its paints, to see which changes repaint where it lies.
class PaintCounter : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  void Paint() override { ++paints; }
  int paints = 0;
};
