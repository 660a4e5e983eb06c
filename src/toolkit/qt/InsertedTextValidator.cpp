/*
 * Compares the input with the text last taken in, cuts out the changed middle, and puts back only
 * what the first-line rule and the filter leave of it; it corrects the input and never rejects it.
 */
#include "toolkit/qt/InsertedTextValidator.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>

InsertedTextValidator::InsertedTextValidator(QObject* parent, TextTakenIn textTakenIn, Filter filter)
    : QValidator(parent), FTextTakenIn(std::move(textTakenIn)), FFilter(std::move(filter)) {}

QValidator::State InsertedTextValidator::validate(QString& input, int& pos) const {
  const QString before = FTextTakenIn();
  if (input == before) return Acceptable;
  const qsizetype shorter = std::min(input.size(), before.size());
  qsizetype head = 0;
  while (head < shorter && input.at(head) == before.at(head)) ++head;
  // Stopping at shorter - head keeps the two ends from overlapping: "aa" to "aaa" gives head 2,
  // tail 0 and inserted "a".
  qsizetype tail = 0;
  while (tail < shorter - head && input.at(input.size() - 1 - tail) == before.at(before.size() - 1 - tail)) ++tail;
  const QString inserted = input.mid(head, input.size() - head - tail);
  static const QRegularExpression lineBreak("[\r\n\u2028\u2029]");
  const qsizetype firstLineEnd = inserted.indexOf(lineBreak);
  QString kept = firstLineEnd < 0 ? inserted : inserted.left(firstLineEnd);
  if (FFilter) kept = FFilter(kept);
  if (kept == inserted) return Acceptable;
  input = input.left(head) + kept + input.right(tail);
  pos = static_cast<int>(head + kept.size());
  return Acceptable;
}
