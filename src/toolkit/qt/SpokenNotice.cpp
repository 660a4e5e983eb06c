#include "toolkit/qt/SpokenNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <deque>

#include "toolkit/qt/WindowlessAccessible.h"

namespace {

// A notification that lives only to be shown. It belongs to the application, not to the field
// it speaks of, so that a screen reader says its words alone and not the way down to the field
// the user is in already; and nothing lists it among its children, so that nobody meets it
// walking the tree.
class NoticeAccessible : public QAccessibleInterface {
 public:
  NoticeAccessible(QWidget* field, const QString& words) : FField(field), FWords(words) {}

  bool isValid() const override { return !FField.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FField ? FField->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? FWords : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return FField ? QRect(FField->mapToGlobal(QPoint(0, 0)), FField->size()) : QRect(); }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> FField;
  QString FWords;
};

// A screen reader reads a notice's words when it comes to its event, which may be after the next
// notices have appeared: the last few stay readable, each with its own words.
constexpr std::size_t kReadableNotices = 8;

std::deque<QAccessible::Id>& ReadableNotices() {
  static std::deque<QAccessible::Id> notices;
  return notices;
}

}  // namespace

void SpeakNotice(QWidget* field, const QString& words) {
  auto* notice = new NoticeAccessible(field, words);
  auto& notices = ReadableNotices();
  notices.push_back(QAccessible::registerAccessibleInterface(notice));
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  DeliverAccessibleEvent(shown);
  if (notices.size() > kReadableNotices) {
    QAccessible::deleteAccessibleInterface(notices.front());
    notices.pop_front();
  }
}
