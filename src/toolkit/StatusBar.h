#pragma once
#include <string>
#include <vector>

#include "toolkit/WinControl.h"

struct TStatusPanel {
  std::string Text;
  TStatusPanelBevel Bevel = pbLowered;
  int Width = 50;
};

// A status bar of panels along the bottom of a window.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  std::vector<TStatusPanel>& Panels() { return FPanels; }
  TStatusPanel& AddPanel();

 protected:
  void PaintWindow(TCanvas& canvas) override;

 private:
  std::vector<TStatusPanel> FPanels;
};
