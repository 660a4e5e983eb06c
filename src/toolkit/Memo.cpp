/*
 * Pairs a list of lines with a Qt plain-text editor that is created later. Settings go into fields
 * first and on to the editor only if it exists, so a memo can be set up before it has a window;
 * InitializePeer then replays them. Each change the list reports rewrites the editor's whole text
 * through SyncText.
 */
#include "toolkit/Memo.h"

#include <QPlainTextEdit>
#include <QStringList>

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetTabStop(true);
  FLines.OnChange = [this](TObject*) { SyncText(); };
}

// The callback captures this, and FLines outlives this body; once cleared, it cannot call SyncText
// on a half-destroyed memo.
TMemo::~TMemo() { FLines.OnChange = nullptr; }

QWidget* TMemo::CreatePeer() { return new QPlainTextEdit(); }

void TMemo::InitializePeer() {
  TWinControl::InitializePeer();
  auto* edit = static_cast<QPlainTextEdit*>(FPeer);
  edit->viewport()->setMouseTracking(true);
  SetReadOnly(FReadOnly);
  SetScrollBars(FScrollBars);
  SyncText();
}

void TMemo::SyncText() {
  if (!FPeer) return;
  QStringList lines;
  for (const std::string& line : FLines.Items()) lines << QString::fromStdString(line);
  static_cast<QPlainTextEdit*>(FPeer)->setPlainText(lines.join('\n'));
}

void TMemo::SetReadOnly(bool value) {
  FReadOnly = value;
  if (FPeer) static_cast<QPlainTextEdit*>(FPeer)->setReadOnly(value);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  FScrollBars = value;
  if (!FPeer) return;
  auto* edit = static_cast<QPlainTextEdit*>(FPeer);
  const bool vertical = value == ssVertical || value == ssBoth;
  const bool horizontal = value == ssHorizontal || value == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A horizontal bar and wrapping exclude each other: ssHorizontal and ssBoth keep long lines
  // whole, ssNone and ssVertical wrap them at the widget's width.
  edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}
