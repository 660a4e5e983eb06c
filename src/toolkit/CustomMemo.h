#pragma once
#include "toolkit/WinControl.h"

// What the text boxes of several lines share: the switch that makes them read-only and their
// scroll bars.
class TCustomMemo : public TWinControl {
 public:
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);

 protected:
  TCustomMemo(TComponent* AOwner, TScrollStyle scrollBars);
  // Pushes the read-only switch and the scroll bars into the new peer.
  void InitializePeer() override;
  // Sets the peer's scroll bars: each one asked for always shows.
  virtual void ApplyScrollBars();

 private:
  bool FReadOnly = false;
  TScrollStyle FScrollBars;
};
