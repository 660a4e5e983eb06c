#include "toolkit/qt/RtfReader.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Deeper groups share the state of the deepest kept one, so nesting cannot exhaust memory.
constexpr int kMaxGroupDepth = 1000;
// RTF sizes are in half-points; the default is 12 pt, the range kept is 1 to 1638 pt.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxUnicodeSkipCount = 255;
constexpr int kMaxFontNameLength = 255;

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kNonBreakingHyphen = 0x2011;
constexpr char16_t kEnDash = 0x2013;
constexpr char16_t kEmDash = 0x2014;
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; the five unused bytes keep their value.
constexpr std::array<char16_t, 32> kWindows1252From0x80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromWindows1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252From0x80[byte - 0x80];
  return byte;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// \uN carries a signed 16-bit value: negative numbers stand for code units above 0x7FFF.
char16_t UnicodeUnit(int parameter) {
  const long long unit = parameter < 0 ? parameter + 65536LL : parameter;
  if (unit < 0 || unit > 0xFFFF) return kReplacementCharacter;
  return static_cast<char16_t>(unit);
}

// Characters the document must not receive: controls other than tab, and the code units that
// QTextDocument uses internally to mark frames and objects.
bool IsUnwantedInDocument(char16_t c) {
  return (c < 0x20 && c != u'\t') || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF;
}

// Half-surrogates that lost their partner would make the run invalid UTF-16.
void ReplaceUnpairedSurrogates(QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      text[i] = QChar(kReplacementCharacter);
    }
  }
}

enum class Destination { Text, FontTable, ColorTable, Skip };

// Destinations that hold no visible text, skipped even without the \* marker.
bool IsNonTextDestination(std::string_view word) {
  static constexpr std::string_view kWords[] = {"stylesheet", "info",     "pict",      "object",           "header",
                                                "footer",     "footnote", "listtable", "listoverridetable"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

struct CharacterStyle {
  bool bold = false;
  int halfPoints = kDefaultHalfPoints;
  int colorIndex = -1;  // -1: automatic colour
  int fontNumber = -1;  // -1: the \deff font

  bool operator==(const CharacterStyle& other) const {
    return bold == other.bold && halfPoints == other.halfPoints && colorIndex == other.colorIndex &&
           fontNumber == other.fontNumber;
  }
  bool operator!=(const CharacterStyle& other) const { return !(*this == other); }
};

struct GroupState {
  CharacterStyle style;
  Destination destination = Destination::Text;
  int unicodeSkipCount = 1;  // \ucN: how many fallback characters follow each \uN
};

struct ControlWord {
  std::string_view name;
  std::optional<int> parameter;

  int ParameterOr(int fallback) const { return parameter.value_or(fallback); }
};

// A single pass over the input: every byte is looked at a bounded number of times.
class RtfParser {
 public:
  RtfParser(const std::string& rtf, QTextDocument& document) : rtf_(rtf), cursor_(&document) {
    groups_.emplace_back();
  }

  void Run();

 private:
  bool AtEnd() const { return position_ >= rtf_.size(); }
  char Peek() const { return rtf_[position_]; }
  GroupState& Current() { return groups_.back(); }

  void OpenGroup();
  void CloseGroup();

  void ReadControl();
  ControlWord ReadControlWord();
  std::optional<int> ReadParameter();
  void ReadHexEscape();
  void ReadTextByte(char byte);
  void SkipBinary(int byteCount);
  bool SkipsAsFallback();

  void HandleControlSymbol(char symbol);
  void HandleControlWord(const ControlWord& word);
  bool SwitchesDestination(std::string_view name);
  void HandleTextWord(const ControlWord& word);
  void HandleFontTableWord(const ControlWord& word);
  void HandleColorTableWord(const ControlWord& word);

  void EmitCharacter(char16_t c);
  void AppendToText(char16_t c);
  void FlushText();
  void InsertParagraph();
  QTextCharFormat FormatOf(const CharacterStyle& style) const;
  QColor ColorAt(int index) const;
  QString FamilyOf(int fontNumber) const;

  void AddToFontName(char16_t c);
  void CommitFont();
  void CommitColor();

  const std::string& rtf_;
  std::size_t position_ = 0;
  QTextCursor cursor_;

  std::vector<GroupState> groups_;
  int groupsBeyondLimit_ = 0;
  bool nextWordIsIgnorable_ = false;  // set by \*
  int fallbackToSkip_ = 0;            // left over from the last \uN

  QString run_;  // text not yet inserted, all in runStyle_
  CharacterStyle runStyle_;

  int defaultFont_ = 0;
  std::map<int, QString> fonts_;
  int fontNumber_ = 0;  // the entry being read in the font table
  QString fontName_;
  std::vector<QColor> colors_;  // an invalid colour is an "auto" entry
  std::array<int, 3> rgb_ = {0, 0, 0};
  bool colorHasComponent_ = false;
};

void RtfParser::Run() {
  cursor_.beginEditBlock();
  while (!AtEnd()) {
    const char c = rtf_[position_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ReadControl(); break;
      case '\r':
      case '\n': break;  // line breaks in RTF source carry no meaning
      default: ReadTextByte(c); break;
    }
  }
  FlushText();
  cursor_.endEditBlock();
}

void RtfParser::OpenGroup() {
  fallbackToSkip_ = 0;
  nextWordIsIgnorable_ = false;
  if (static_cast<int>(groups_.size()) < kMaxGroupDepth) {
    groups_.push_back(Current());
  } else {
    ++groupsBeyondLimit_;
  }
}

void RtfParser::CloseGroup() {
  fallbackToSkip_ = 0;
  nextWordIsIgnorable_ = false;
  if (Current().destination == Destination::FontTable) CommitFont();
  if (groupsBeyondLimit_ > 0) {
    --groupsBeyondLimit_;
  } else if (groups_.size() > 1) {  // an unmatched } cannot drop the outermost state
    groups_.pop_back();
  }
}

void RtfParser::ReadControl() {
  if (AtEnd()) return;
  if (IsAsciiLetter(Peek())) {
    HandleControlWord(ReadControlWord());
  } else {
    HandleControlSymbol(rtf_[position_++]);
  }
}

ControlWord RtfParser::ReadControlWord() {
  const std::size_t start = position_;
  while (!AtEnd() && IsAsciiLetter(Peek())) ++position_;
  ControlWord word{std::string_view(rtf_).substr(start, position_ - start), ReadParameter()};
  if (!AtEnd() && Peek() == ' ') ++position_;  // the delimiting space belongs to the word
  return word;
}

// Saturates instead of overflowing, however many digits follow. A lone minus sign is taken as
// part of a cut-off parameter.
std::optional<int> RtfParser::ReadParameter() {
  const bool negative = !AtEnd() && Peek() == '-';
  if (negative) ++position_;
  if (AtEnd() || !IsDigit(Peek())) return std::nullopt;
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  while (!AtEnd() && IsDigit(Peek())) {
    value = std::min(value * 10 + (rtf_[position_++] - '0'), kLimit);
  }
  return static_cast<int>(
      std::clamp(negative ? -value : value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void RtfParser::ReadHexEscape() {
  int value = 0;
  int digits = 0;
  while (digits < 2 && !AtEnd()) {
    const std::optional<int> digit = HexValue(Peek());
    if (!digit) break;
    value = value * 16 + *digit;
    ++digits;
    ++position_;
  }
  if (digits < 2) return;  // a broken escape is dropped; what follows it is still read
  if (SkipsAsFallback()) return;
  EmitCharacter(FromWindows1252(static_cast<unsigned char>(value)));
}

void RtfParser::ReadTextByte(char byte) {
  nextWordIsIgnorable_ = false;
  if (SkipsAsFallback()) return;
  EmitCharacter(FromWindows1252(static_cast<unsigned char>(byte)));
}

void RtfParser::SkipBinary(int byteCount) {
  const std::size_t remaining = rtf_.size() - position_;
  position_ += std::min(static_cast<std::size_t>(std::max(byteCount, 0)), remaining);
}

// After \uN the next characters are a fallback for readers without Unicode: drop them.
bool RtfParser::SkipsAsFallback() {
  if (fallbackToSkip_ == 0) return false;
  --fallbackToSkip_;
  return true;
}

void RtfParser::HandleControlSymbol(char symbol) {
  switch (symbol) {
    case '\'': ReadHexEscape(); return;
    case '*': nextWordIsIgnorable_ = true; return;
    case '\r':
    case '\n':  // a backslash before a line break means \par
      if (Current().destination == Destination::Text) InsertParagraph();
      return;
    default: break;
  }
  std::optional<char16_t> literal;
  if (symbol == '\\' || symbol == '{' || symbol == '}') literal = symbol;
  if (symbol == '~') literal = kNoBreakSpace;
  if (symbol == '_') literal = kNonBreakingHyphen;
  if (literal && !SkipsAsFallback()) EmitCharacter(*literal);
  // Other symbols (optional hyphen, index marks) have nothing to show.
}

void RtfParser::HandleControlWord(const ControlWord& word) {
  const bool ignorable = nextWordIsIgnorable_;
  nextWordIsIgnorable_ = false;
  if (word.name == "bin") {  // raw bytes follow; braces among them are no groups
    SkipBinary(word.ParameterOr(0));
    return;
  }
  if (Current().destination == Destination::Skip) return;
  if (SwitchesDestination(word.name)) return;
  if (ignorable) {  // {\*\word ...}: a destination this reader does not know
    Current().destination = Destination::Skip;
    return;
  }
  if (word.name == "u") {
    if (word.parameter) {
      EmitCharacter(UnicodeUnit(*word.parameter));
      fallbackToSkip_ = Current().unicodeSkipCount;
    }
    return;
  }
  if (word.name == "uc") {
    Current().unicodeSkipCount = std::clamp(word.ParameterOr(1), 0, kMaxUnicodeSkipCount);
    return;
  }
  switch (Current().destination) {
    case Destination::Text: HandleTextWord(word); break;
    case Destination::FontTable: HandleFontTableWord(word); break;
    case Destination::ColorTable: HandleColorTableWord(word); break;
    case Destination::Skip: break;
  }
}

bool RtfParser::SwitchesDestination(std::string_view name) {
  Destination destination;
  if (name == "fonttbl") {
    destination = Destination::FontTable;
  } else if (name == "colortbl") {
    destination = Destination::ColorTable;
  } else if (IsNonTextDestination(name)) {
    destination = Destination::Skip;
  } else {
    return false;
  }
  Current().destination = destination;
  return true;
}

void RtfParser::HandleTextWord(const ControlWord& word) {
  CharacterStyle& style = Current().style;
  const std::string_view name = word.name;
  if (name == "par") {
    InsertParagraph();
  } else if (name == "plain") {
    style = CharacterStyle();
  } else if (name == "b") {
    style.bold = word.ParameterOr(1) != 0;
  } else if (name == "fs") {
    style.halfPoints = std::clamp(word.ParameterOr(kDefaultHalfPoints), kMinHalfPoints, kMaxHalfPoints);
  } else if (name == "cf") {
    style.colorIndex = word.ParameterOr(0);
  } else if (name == "f") {
    style.fontNumber = word.ParameterOr(0);
  } else if (name == "deff") {
    defaultFont_ = word.ParameterOr(0);
  } else if (name == "tab") {
    EmitCharacter(u'\t');
  } else if (name == "line") {
    EmitCharacter(kLineSeparator);
  } else if (name == "emdash") {
    EmitCharacter(kEmDash);
  } else if (name == "endash") {
    EmitCharacter(kEnDash);
  }
  // \pard resets paragraph properties, which are not read; other words are unknown.
}

void RtfParser::HandleFontTableWord(const ControlWord& word) {
  if (word.name == "f") fontNumber_ = word.ParameterOr(0);
}

void RtfParser::HandleColorTableWord(const ControlWord& word) {
  int component;
  if (word.name == "red") {
    component = 0;
  } else if (word.name == "green") {
    component = 1;
  } else if (word.name == "blue") {
    component = 2;
  } else {
    return;
  }
  rgb_[component] = std::clamp(word.ParameterOr(0), 0, 255);
  colorHasComponent_ = true;
}

void RtfParser::EmitCharacter(char16_t c) {
  switch (Current().destination) {
    case Destination::Text: AppendToText(c); break;
    case Destination::FontTable: AddToFontName(c); break;
    case Destination::ColorTable:
      if (c == u';') CommitColor();
      break;
    case Destination::Skip: break;
  }
}

void RtfParser::AppendToText(char16_t c) {
  if (c == kParagraphSeparator) {
    InsertParagraph();
    return;
  }
  if (IsUnwantedInDocument(c)) return;
  if (!run_.isEmpty() && runStyle_ != Current().style) FlushText();
  runStyle_ = Current().style;
  run_.append(QChar(c));
}

void RtfParser::FlushText() {
  if (run_.isEmpty()) return;
  ReplaceUnpairedSurrogates(run_);
  cursor_.insertText(run_, FormatOf(runStyle_));
  run_.clear();
}

void RtfParser::InsertParagraph() {
  FlushText();
  // The new paragraph takes the current look, so an empty one is as tall as its text would be.
  cursor_.insertBlock(QTextBlockFormat(), FormatOf(Current().style));
}

QTextCharFormat RtfParser::FormatOf(const CharacterStyle& style) const {
  QTextCharFormat format;
  format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  format.setFontPointSize(style.halfPoints / 2.0);
  const QColor color = ColorAt(style.colorIndex);
  if (color.isValid()) format.setForeground(color);
  const QString family = FamilyOf(style.fontNumber);
  if (!family.isEmpty()) format.setFontFamilies(QStringList{family});
  return format;
}

// Indices outside the table, and "auto" entries, leave the colour to the document.
QColor RtfParser::ColorAt(int index) const {
  if (index < 0 || index >= static_cast<int>(colors_.size())) return QColor();
  return colors_[static_cast<std::size_t>(index)];
}

QString RtfParser::FamilyOf(int fontNumber) const {
  auto found = fonts_.find(fontNumber < 0 ? defaultFont_ : fontNumber);
  if (found == fonts_.end()) found = fonts_.find(defaultFont_);
  return found == fonts_.end() ? QString() : found->second;
}

void RtfParser::AddToFontName(char16_t c) {
  if (c == u';') {
    CommitFont();
  } else if (fontName_.size() < kMaxFontNameLength && !IsUnwantedInDocument(c)) {
    fontName_.append(QChar(c));
  }
}

void RtfParser::CommitFont() {
  const QString name = fontName_.trimmed();
  fontName_.clear();
  if (!name.isEmpty()) fonts_[fontNumber_] = name;
}

void RtfParser::CommitColor() {
  colors_.push_back(colorHasComponent_ ? QColor(rgb_[0], rgb_[1], rgb_[2]) : QColor());
  rgb_ = {0, 0, 0};
  colorHasComponent_ = false;
}

}  // namespace

void ReadRtf(const std::string& rtf, QTextDocument& document) {
  document.clear();
  RtfParser(rtf, document).Run();
}
