#include "toolkit/qt/EditPeer.h"

#include <QKeyEvent>

#include "toolkit/Application.h"
#include "toolkit/Edit.h"

char TypedCharacter(const QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Backspace) return 8;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
      key == Qt::Key_Escape)
    return 0;
  if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<char>(key - Qt::Key_A + 1);
  const QString text = event->text();
  if (text.size() != 1) return 0;
  const char16_t unicode = text.at(0).unicode();
  if (unicode == 0 || unicode == 127) return 0;
  return unicode < 256 ? static_cast<char>(unicode) : '?';
}

EditPeer::EditPeer(TEdit* edit) : FEdit(edit) {}

void EditPeer::keyPressEvent(QKeyEvent* event) {
  const char typed = TypedCharacter(event);
  if (typed == 0) return QLineEdit::keyPressEvent(event);
  char result = typed;
  CallSafely(FEdit, [&] { result = FEdit->KeyPress(typed); });
  if (result == 0) {
    event->accept();
    return;
  }
  if (result == typed) return QLineEdit::keyPressEvent(event);
  QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(static_cast<unsigned char>(result))));
  QLineEdit::keyPressEvent(&replaced);
}
