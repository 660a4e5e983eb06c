/*
 * Feeds a QPlainTextEdit from the memo's string list: a change to the list comes back through
 * OnChange and replaces the widget's whole text, and lines set before the widget exists are pushed
 * when it is initialised.
 */
#include "toolkit/Memo.h"

#include <QPlainTextEdit>
#include <QStringList>

TMemo::TMemo(TComponent* AOwner) : TCustomMemo(AOwner, ssNone) {
  FLines.OnChange = [this](TObject*) { SyncText(); };
}

// The handler captures this, so it goes before the members are torn down.
TMemo::~TMemo() { FLines.OnChange = nullptr; }

QWidget* TMemo::CreatePeer() { return new QPlainTextEdit(); }

void TMemo::InitializePeer() {
  TCustomMemo::InitializePeer();
  SyncText();
}

void TMemo::SyncText() {
  if (!FPeer) return;
  QStringList lines;
  for (const std::string& line : FLines.Items()) lines << QString::fromStdString(line);
  static_cast<QPlainTextEdit*>(FPeer)->setPlainText(lines.join('\n'));
}

void TMemo::ApplyScrollBars() {
  TCustomMemo::ApplyScrollBars();
  const bool horizontal = ScrollBars() == ssHorizontal || ScrollBars() == ssBoth;
  static_cast<QPlainTextEdit*>(FPeer)->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap
                                                                  : QPlainTextEdit::WidgetWidth);
}
