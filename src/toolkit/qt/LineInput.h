#pragma once
#include <QLineEdit>
#include <functional>

// A one-line text box that takes the text inserted by any way but typing where it enters: pasted
// by key, menu or middle button, dropped, or committed by an input method. Only the first line of
// it is kept, so that no line break hides in the box, and a filter of the box's own may change it
// before it goes in, as one insertion at the cursor, over the selection.
class LineInput : public QLineEdit {
 public:
  using Filter = std::function<QString(const QString& inserted)>;
  explicit LineInput(QWidget* parent = nullptr);
  void SetFilter(Filter filter) { FFilter = std::move(filter); }
  // Inserts text as a paste does.
  void InsertText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString Filtered(const QString& text) const;
  Filter FFilter;
};
