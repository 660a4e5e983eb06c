/*
 * Declares a text box that keeps its text in FLines, with or without a Qt editor behind it.
 */
#pragma once
#include "toolkit/Strings.h"
#include "toolkit/WinControl.h"

// A multi-line text box whose text is its Lines.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings& Lines() { return FLines; }
  std::string Text() const override { return FLines.Text(); }
  // The editor is not touched here; it is refreshed by SyncText when FLines raises the OnChange
  // set in the constructor.
  void SetText(const std::string& value) override { FLines.SetText(value); }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;

 private:
  void SyncText();
  TStrings FLines;
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssNone;
};
