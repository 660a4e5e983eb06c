/*
 * Feeds text to a line edit by several routes, each delivered as widget events so that the box's
 * own handlers do the inserting. The routes share one signature, so a test can loop over the table
 * and run them in turn. The paste routes go through the application clipboard and leave the text
 * there.
 */
#include "support/TextInsertion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// Where the cursor is drawn in the box.
QPoint CursorPoint(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(); }

void PasteFromContextMenu(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  QContextMenuEvent open(QContextMenuEvent::Mouse, CursorPoint(edit), edit->mapToGlobal(CursorPoint(edit)));
  QApplication::sendEvent(edit, &open);
  QApplication::processEvents();
  // With no menu open the cast gives null, and the function ends without inserting anything.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  // The entry a user reads as Paste.
  if (menu)
    for (QAction* action : menu->actions())
      if (action->text().startsWith("&Paste")) action->trigger();
  if (menu) menu->close();
}

void PasteByShiftInsert(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
}

void Drop(QLineEdit* edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  // Dropped where the cursor is; a drop goes to the widget that the drag entered.
  const QPoint at = CursorPoint(edit);
  // Both events hold only a pointer to the data on this stack frame; sendEvent delivers before it
  // returns, so the data outlives them.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
}

void CommitFromInputMethod(QLineEdit* edit, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(edit, &commit);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<InsertPath>& InsertPaths() {
  static const std::vector<InsertPath> paths = {
      {"ContextMenuPaste", PasteFromContextMenu},
      {"ShiftInsert", PasteByShiftInsert},
      {"Drop", Drop},
      {"InputMethod", CommitFromInputMethod},
  };
  return paths;
}
