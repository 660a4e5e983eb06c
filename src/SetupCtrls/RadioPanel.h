#pragma once
#include "toolkit/CustomPanel.h"
#include "toolkit/Strings.h"

class TTwoJumper;

// An explanation panel: the text and controls one highlight circle explains. It is created hidden
// and, the first time the circle's popup window is built, moves into that window for good.
class TRadioPanel : public TCustomPanel {
 public:
  explicit TRadioPanel(TComponent* AOwner);

  bool RadioEnabled() const { return FRadioEnabled; }
  void SetRadioEnabled(bool value) { FRadioEnabled = value; }
  TStrings& Lines() { return FLines; }
  void SetLines(const TStrings& value) { FLines.Assign(value); }
  int MemoHeight() const { return FMemoHeight; }
  void SetMemoHeight(int value) { FMemoHeight = value; }
  TAnchors FinalAnchors() const { return FFinalAnchors; }
  // Applies at once once the panel sits in its popup window; before that it is only stored.
  void SetFinalAnchors(TAnchors value);
  bool Docked() const { return FDocked; }
  void SetDocked(bool value) { FDocked = value; }
  bool HiddenAtDesign() const { return FHiddenAtDesign; }

  TNotifyEvent OnRadioChange;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

  // Makes jumper the one closed two-pin jumper of the panel.
  void RadioSelect(TTwoJumper* jumper);
  // In its popup window the panel goes by the window's caption, the circle's title.
  std::string AccessibleName() const override;

 protected:
  void PaintWindow(TCanvas& canvas) override;

 private:
  bool FRadioEnabled = false;
  TStrings FLines;
  int FMemoHeight = 58;
  TAnchors FFinalAnchors = akLeft | akTop;
  bool FDocked = false;
  bool FHiddenAtDesign = false;
};
