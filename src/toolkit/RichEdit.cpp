/*
 * Shows RTF text from a QTextDocument that belongs to the control rather than to its editor. The
 * document exists from construction, so text can be loaded and read back before there is a window.
 * InitializePeer hands it to the editor and then applies the stored read-only state, scroll bars
 * and colour.
 */
#include "toolkit/RichEdit.h"

#include <QTextDocument>
#include <QTextEdit>

#include "toolkit/Stream.h"
#include "toolkit/qt/RtfReader.h"

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner), FDocument(new QTextDocument) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
}

TRichEdit::~TRichEdit() {
  // The editor is given up first, as it must not keep using a document that is deleted on the next
  // line.
  if (FPeer) static_cast<QTextEdit*>(FPeer)->setDocument(nullptr);
  delete FDocument;
}

void TRichEdit::LoadFromStream(TMemoryStream& stream) {
  std::string rtf(reinterpret_cast<const char*>(stream.Current()), stream.Remaining());
  // The stream counts as used up before parsing begins, even if the parser then fails.
  stream.SetPosition(stream.Size());
  ReadRtf(rtf, *FDocument);
}

std::string TRichEdit::PlainText() const { return FDocument->toPlainText().toStdString(); }

QWidget* TRichEdit::CreatePeer() { return new QTextEdit(); }

void TRichEdit::InitializePeer() {
  TWinControl::InitializePeer();
  auto* edit = static_cast<QTextEdit*>(FPeer);
  // The editor does not take ownership, so the destructor here still deletes the document.
  edit->setDocument(FDocument);
  edit->viewport()->setMouseTracking(true);
  SetReadOnly(FReadOnly);
  SetScrollBars(FScrollBars);
  ColorChanged();
}

void TRichEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (FPeer) static_cast<QTextEdit*>(FPeer)->setReadOnly(value);
}

void TRichEdit::SetScrollBars(TScrollStyle value) {
  FScrollBars = value;
  if (!FPeer) return;
  auto* edit = static_cast<QTextEdit*>(FPeer);
  edit->setVerticalScrollBarPolicy(value == ssVertical || value == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff);
  // Unlike the vertical bar, which stays visible once chosen, the horizontal one appears only when
  // the text is too wide.
  edit->setHorizontalScrollBarPolicy(value == ssHorizontal || value == ssBoth ? Qt::ScrollBarAsNeeded
                                                                              : Qt::ScrollBarAlwaysOff);
}

void TRichEdit::ColorChanged() {
  if (!FPeer) return;
  TColor rgb = ColorToRGB(Color());
  // Starting from the widget's own palette changes the text background alone and keeps its other
  // colours.
  QPalette palette = FPeer->palette();
  palette.setColor(QPalette::Base, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
  FPeer->setPalette(palette);
}
