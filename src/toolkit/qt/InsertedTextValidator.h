#pragma once
#include <QValidator>
#include <functional>

// Looks at what reaches a one-line box by any way (keys, pasting, dropping, an input method):
// of the text inserted, only the first line is kept, so that no line break hides in the box, and
// a filter of the box's own may change the rest. The inserted part is found against the text the
// control last took in, so text set in code passes untouched.
class InsertedTextValidator : public QValidator {
 public:
  using TextTakenIn = std::function<QString()>;
  using Filter = std::function<QString(const QString& inserted)>;
  InsertedTextValidator(QObject* parent, TextTakenIn textTakenIn, Filter filter = {});
  State validate(QString& input, int& pos) const override;

 private:
  TextTakenIn FTextTakenIn;
  Filter FFilter;
};
