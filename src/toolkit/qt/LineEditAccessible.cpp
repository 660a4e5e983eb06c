/*
 * Answers assistive technology from the live state of a QLineEdit: it keeps no copy of the text,
 * and reads or changes the field through Edit(). Name and description can come from the toolkit
 * control that ControlOfWidget finds, else from Qt's own answer. Ranges are positions in the
 * field's text with the end exclusive; changes by range all go through replaceText, which checks
 * for read-only and clamps the range.
 */
#include "toolkit/qt/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "toolkit/WinControl.h"
#include "toolkit/qt/PeerRegistry.h"

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

// Each interface is a separate base at its own address, so the pointer is cast to that base before
// it becomes void*; returning this would hand out the wrong address.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Edit()->text();
  // The field of a combo box is no control of its own: it goes by the box's name and description.
  TWinControl* control = ControlOfWidget(widget());
  if (kind == QAccessible::Description && control) return QString::fromStdString(control->AccessibleDescription());
  // A name set on the widget itself wins over the control's.
  if (kind == QAccessible::Name && control && widget()->accessibleName().isEmpty())
    return control->Handle()->accessibleName();
  return QAccessibleWidget::text(kind);
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value && !Edit()->isReadOnly()) Edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = Edit()->isReadOnly();
  state.editable = !Edit()->isReadOnly();
  state.selectableText = true;
  return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

// The field has a single selection, number 0, so adding one replaces it.
void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // QLineEdit wants a length: offsets 2 to 5 select 3 characters from 2.
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  // mid() takes a length of -1 as all the rest, so a reversed range must not reach it.
  if (startOffset > endOffset) return {};
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
  const QString text = Edit()->text();
  if (offset < 0 || offset >= text.size()) return {};
  // Where the text starts inside the field, scrolled as the field shows it.
  const QFontMetrics metrics(Edit()->font());
  QStyleOptionFrame option;
  option.initFrom(Edit());
  const QRect contents = Edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit());
  const int cursorX = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  // The start of the text is measured back from the cursor, whose x already includes the
  // scrolling: a cursor at x 50 with 30 pixels of text before it puts the start at 20. In a
  // scrolled field the start can be negative.
  const int textLeft = cursorX - metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
  const QRect local(textLeft + metrics.horizontalAdvance(text.left(offset)), contents.y(),
                    metrics.horizontalAdvance(text.at(offset)), metrics.height());
  return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

// Moving the cursor there makes the field scroll it into view.
void LineEditAccessible::scrollToSubstring(int startIndex, int) { Edit()->setCursorPosition(startIndex); }

// A plain field has no attributes: one run, from the start of its text to the end.
QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const int length = characterCount();
  // The offset just behind the last character is still valid, as the cursor can stand there.
  if (offset < 0 || offset > length) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = 0;
  *endOffset = length;
  return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  if (Edit()->isReadOnly()) return;
  const int length = characterCount();
  // Out-of-range offsets are pulled in, the end never before the start: in a text of 3, a range of
  // 5 to 9 becomes 3 to 3, so the new text is appended.
  startOffset = std::clamp(startOffset, 0, length);
  endOffset = std::clamp(endOffset, startOffset, length);
  Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}
