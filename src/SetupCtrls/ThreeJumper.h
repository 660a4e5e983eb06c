#pragma once
#include <cstdint>

#include "SetupCtrls/JumperDrawing.h"

// Where a three-pin jumper's cap sits: nowhere, on the left and middle pins, or on the middle and
// right pins.
enum TJumperState : std::uint8_t { jsOpen = 0, jsLeft = 1, jsRight = 2 };

// A three-pin jumper. A click moves the cap on: open, left, right, and back to open, or straight
// back to left where the open state is not allowed.
class TThreeJumper : public TJumperDrawing {
 public:
  explicit TThreeJumper(TComponent* AOwner);
  TJumperState JumperState() const { return FJumperState; }
  // jsOpen is ignored while AllowOpen is false.
  void SetJumperState(TJumperState value);
  bool AllowOpen() const { return FAllowOpen; }
  // Forbidding the open state moves an open cap onto the left pins.
  void SetAllowOpen(bool value);
  void Click() override;
  TAccessibleRole AccessibleRole() const override { return arSelector; }
  // Where the cap sits as the user sees it, turned with the drawing: "on the top pair" and so on.
  std::string AccessibleValue() const override;

 protected:
  void DrawUnrotated(TCanvas& canvas, int width, int height) override;

 private:
  TJumperState FJumperState = jsOpen;
  bool FAllowOpen = true;
};
