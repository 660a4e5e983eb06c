#pragma once
#include "SetupCtrls/JumperDrawing.h"

// A two-pin jumper: two pins on a base strip, open or bridged (closed). A click toggles it; on an
// explanation panel with radio behaviour it also becomes the panel's one closed jumper.
class TTwoJumper : public TJumperDrawing {
 public:
  explicit TTwoJumper(TComponent* AOwner);
  bool Closed() const { return FClosed; }
  // Only repaints: no event, no radio behaviour.
  void SetClosed(bool value);
  void Click() override;
  TAccessibleRole AccessibleRole() const override { return arCheckBox; }
  bool AccessibleChecked() const override { return FClosed; }

 protected:
  void DrawUnrotated(TCanvas& canvas, int width, int height) override;

 private:
  bool FClosed = false;
};
