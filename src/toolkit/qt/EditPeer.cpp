#include "toolkit/qt/EditPeer.h"

#include <QKeyEvent>
#include <limits>

#include "toolkit/Application.h"
#include "toolkit/Edit.h"

char TypedCharacter(const QKeyEvent* event) {
  const int key = event->key();
  // The line edit's word and line deletions are keys of the character the platform's
  // Ctrl+Backspace types (DEL): the key filter decides whether they delete.
  for (const QKeySequence::StandardKey deletion : {QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                                   QKeySequence::DeleteCompleteLine, QKeySequence::DeleteEndOfLine})
    if (event->matches(deletion)) return 127;
  if (key == Qt::Key_Backspace) return 8;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
      key == Qt::Key_Escape)
    return 0;
  if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char>(key - Qt::Key_A + 1);
  const QString text = event->text();
  if (text.size() != 1) return 0;
  return CharacterOf(text.at(0).unicode());
}

char CharacterOf(char16_t unicode) {
  if (unicode == 0 || unicode == 127) return 0;
  return unicode < 256 ? static_cast<char>(unicode) : '?';
}

EditPeer::EditPeer(TEdit* edit) : FEdit(edit) {
  // QLineEdit stops at 32767 characters by default.
  setMaxLength(std::numeric_limits<int>::max());
  SetFilter([this](const QString& inserted) { return FilterAsTyped(inserted); });
}

QString EditPeer::FilterAsTyped(const QString& inserted) const {
  // With no handler the text goes in unchanged, characters beyond Latin-1 included.
  if (!FEdit->OnKeyPress) return inserted;
  QString kept;
  for (const QChar c : inserted) {
    const char typed = CharacterOf(c.unicode());
    // A control character in the text is no key: passed on, a backspace would stay as a character.
    if (static_cast<unsigned char>(typed) < 32) continue;
    char result = 0;
    CallSafely(FEdit, [&] { result = FEdit->KeyPress(typed); });
    if (result != 0) kept += QChar(static_cast<unsigned char>(result));
  }
  return kept;
}

void EditPeer::keyPressEvent(QKeyEvent* event) {
  const char typed = TypedCharacter(event);
  if (typed == 0) return LineInput::keyPressEvent(event);
  char result = typed;
  CallSafely(FEdit, [&] { result = FEdit->KeyPress(typed); });
  if (result == 0) {
    event->accept();
    return;
  }
  // A shortcut's control character (Ctrl+V gives 22) types nothing: what it inserts is filtered.
  if (result == typed) return LineInput::keyPressEvent(event);
  // Key 0 matches no shortcut, so the base class inserts the replacement as plain text.
  QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(static_cast<unsigned char>(result))));
  LineInput::keyPressEvent(&replaced);
}
