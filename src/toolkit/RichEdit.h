#pragma once
#include <string>

#include "toolkit/WinControl.h"

class TMemoryStream;
class QTextDocument;

// A rich-text box that loads RTF documents.
class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;
  // Reads the rest of the stream as an RTF document.
  void LoadFromStream(TMemoryStream& stream);
  QTextDocument* Document() { return FDocument; }
  std::string PlainText() const;
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;
  void ColorChanged() override;

 private:
  QTextDocument* FDocument;
  bool FReadOnly = false;
  TScrollStyle FScrollBars = ssBoth;
};
