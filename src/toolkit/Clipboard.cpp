/*
 * Passes UTF-8 strings to and from Qt's clipboard on each call, through one shared object that
 * keeps no copy.
 */
#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string TClipboard::AsText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void TClipboard::SetAsText(const std::string& value) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(value));
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}
