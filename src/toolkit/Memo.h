#pragma once
#include "toolkit/CustomMemo.h"
#include "toolkit/Strings.h"

// A multi-line text box whose text is its Lines.
class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings& Lines() { return FLines; }
  std::string Text() const override { return FLines.Text(); }
  void SetText(const std::string& value) override { FLines.SetText(value); }

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;
  // With a horizontal scroll bar the lines are not wrapped.
  void ApplyScrollBars() override;

 private:
  void SyncText();
  TStrings FLines;
};
