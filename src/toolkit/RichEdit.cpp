/*
 * Shows rich text from a QTextDocument that the control itself owns. RTF can therefore be loaded
 * and read back as plain text before a widget exists, and the widget shows that same document once
 * it is made.
 */
#include "toolkit/RichEdit.h"

#include <QTextDocument>
#include <QTextEdit>

#include "toolkit/Stream.h"
#include "toolkit/qt/RtfReader.h"

TRichEdit::TRichEdit(TComponent* AOwner) : TCustomMemo(AOwner, ssBoth), FDocument(new QTextDocument) {}

TRichEdit::~TRichEdit() {
  // The base destructor deletes the widget after this body, so the widget must let go of the
  // document first.
  if (FPeer) static_cast<QTextEdit*>(FPeer)->setDocument(nullptr);
  delete FDocument;
}

void TRichEdit::LoadFromStream(TMemoryStream& stream) {
  std::string rtf(reinterpret_cast<const char*>(stream.Current()), stream.Remaining());
  // The whole rest was taken above, so Remaining() is now 0.
  stream.SetPosition(stream.Size());
  ReadRtf(rtf, *FDocument);
}

std::string TRichEdit::PlainText() const { return FDocument->toPlainText().toStdString(); }

QWidget* TRichEdit::CreatePeer() { return new QTextEdit(); }

void TRichEdit::InitializePeer() {
  // The document is set after the peer's font: a font set later becomes the document's own.
  TCustomMemo::InitializePeer();
  static_cast<QTextEdit*>(FPeer)->setDocument(FDocument);
  // Colours set before the widget existed were skipped by ColorChanged, so the current one is
  // applied here.
  ColorChanged();
}

void TRichEdit::ApplyScrollBars() {
  TCustomMemo::ApplyScrollBars();
  auto* edit = static_cast<QTextEdit*>(FPeer);
  if (edit->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TRichEdit::ColorChanged() {
  if (!FPeer) return;
  TColor rgb = ColorToRGB(Color());
  QPalette palette = FPeer->palette();
  palette.setColor(QPalette::Base, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
  FPeer->setPalette(palette);
}
