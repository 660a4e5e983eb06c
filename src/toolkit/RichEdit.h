#pragma once
#include <string>

#include "toolkit/CustomMemo.h"

class TMemoryStream;
class QTextDocument;

// A rich-text box that loads RTF documents.
class TRichEdit : public TCustomMemo {
 public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;
  // Reads the rest of the stream as an RTF document.
  void LoadFromStream(TMemoryStream& stream);
  std::string PlainText() const;

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;
  // The lines wrap: a horizontal scroll bar shows only for what cannot wrap.
  void ApplyScrollBars() override;
  void ColorChanged() override;

 private:
  QTextDocument* FDocument;
};
