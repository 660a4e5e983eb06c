/*
 * Catches the ways Qt would put a block of text into the box and sends it through Filtered first.
 * Paste keys, the middle button, drops and the menu's Paste end in InsertText; an input method's
 * commit is filtered inside a copy of its event, as that also carries a range to replace. Other
 * events go on to QLineEdit unchanged.
 */
#include "toolkit/qt/LineInput.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <utility>

LineInput::LineInput(QWidget* parent) : QLineEdit(parent) {}

QString LineInput::Filtered(const QString& text) const {
  static const QRegularExpression lineBreak("[\r\n\u2028\u2029]");
  // "ab\ncd" leaves "ab"; text that starts with a line break leaves nothing.
  const qsizetype firstLineEnd = text.indexOf(lineBreak);
  const QString firstLine = firstLineEnd < 0 ? text : text.left(firstLineEnd);
  return FFilter ? FFilter(firstLine) : firstLine;
}

void LineInput::InsertText(const QString& text) {
  if (isReadOnly()) return;
  insert(Filtered(text));
}

void LineInput::keyPressEvent(QKeyEvent* event) {
  if (!event->matches(QKeySequence::Paste)) return QLineEdit::keyPressEvent(event);
  // Ctrl+Shift+Insert pastes the selection where there is one (X11).
  const bool selection = event->key() == Qt::Key_Insert &&
                         event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
  InsertText(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
  event->accept();
}

void LineInput::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection where there is one (X11).
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly() &&
      rect().contains(event->position().toPoint())) {
    // insert() would replace a selection; a middle-button paste only adds at the cursor.
    deselect();
    InsertText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LineInput::dropEvent(QDropEvent* event) {
  // Text moved or copied within the box has been taken in already.
  const QString text = event->mimeData()->text();
  if (event->source() == this || text.isNull() || isReadOnly()) return QLineEdit::dropEvent(event);
  // This also clears the selection, so the text goes in where it was dropped and replaces nothing.
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  InsertText(text);
  event->acceptProposedAction();
  setFocus(Qt::OtherFocusReason);
}

void LineInput::inputMethodEvent(QInputMethodEvent* event) {
  // Text still being composed is not filtered, only what is committed.
  if (event->commitString().isEmpty()) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent taken(event->preeditString(), event->attributes());
  taken.setCommitString(Filtered(event->commitString()), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&taken);
  // Qt looks at the event it sent, so that one gets the copy's answer.
  event->setAccepted(taken.isAccepted());
}

namespace {

// The standard menu's Paste: named so from Qt 6.5 on, known by its (translated) caption before.
QAction* PasteActionOf(const QMenu* menu) {
  // An action's text can carry its shortcut behind a tab, so only the part before it is compared:
  // "&Paste\tCtrl+V" matches as "&Paste".
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String("edit-paste") || action->text().section('\t', 0, 0) == caption)
      return action;
  return nullptr;
}

}  // namespace

void LineInput::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (QAction* paste = PasteActionOf(menu)) {
    // Qt's own connection would otherwise paste the unfiltered text as well.
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, [this] { InsertText(QGuiApplication::clipboard()->text()); });
  }
  menu->popup(event->globalPos());
}
