/*
 * Feeds RTF source to ReadRtf and checks the QTextDocument it fills, first with a whole help page
 * and then with tables of small fragments. Text is compared as a whole, while appearance goes
 * through HasLook, which finds a piece of text and compares the format of each of its characters
 * with an expected Look. The help page is read over stale text, so those tests also show that old
 * content goes away. The table tests read each case into a new document, so no case can affect the
 * next, and a trace names the one that failed.
 */
#include "toolkit/qt/RtfReader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Builds the deeply nested cases; a count of zero gives an empty string.
std::string Repeat(const std::string& piece, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += piece;
  return result;
}

// The help document exactly as the program builds it, CR LF line ends included.
std::string HelpDocumentRtf() {
  // These line ends are only layout of the source; the paragraphs come from \par.
  const std::string crlf = "\r\n";
  // The colour table has no empty first entry, so \cf0 is the grey 64,64,64 and not the automatic
  // colour. \fs counts half points: \fs32 is 16 pt and \fs24 is 12 pt.
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"
         "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
         "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;"
         "\\red64\\green64\\blue255;\\red255\\green64\\blue64;}"
         "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0 " +
         crlf + "{\\b BRAXO MX-3348E Series Settings Program}\\par\\par\\fs24 " + crlf +
         "This program will help you configure the option jumpers and settings associated with "
         "this product. You should have the product in-hand when first using this program."
         "\\par\\par " +
         crlf +
         "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
         "switches.\\par\\par " +
         crlf + "{\\cf2\\fs24\\b Blue circles} are informational only. ...\\par\\par " + crlf +
         "{\\cf3\\fs24\\b Red circles} handle calibration ...\\par\\par " + crlf + "}" + crlf;
}

// What the reader decides about a character's appearance.
struct Look {
  bool bold = false;
  // Compared exactly, which works because sizes in half points, such as 10.5, have an exact binary
  // form.
  qreal pointSize = 0;
  QColor color;    // invalid: the document's own colour
  QString family;  // empty: the document's own font

  // An invalid colour equals another invalid one but not black, so the automatic colour and an
  // explicit black stay distinct.
  bool operator==(const Look& other) const {
    return bold == other.bold && pointSize == other.pointSize && color == other.color && family == other.family;
  }
};

// HasLook streams both looks into its failure message through this.
std::ostream& operator<<(std::ostream& out, const Look& look) {
  out << (look.bold ? "bold " : "regular ") << look.pointSize << " pt, colour ";
  if (look.color.isValid()) {
    out << "(" << look.color.red() << "," << look.color.green() << "," << look.color.blue() << ")";
  } else {
    out << "auto";
  }
  return out << ", family \"" << look.family.toStdString() << "\"";
}

Look LookOf(const QTextCharFormat& format) {
  Look look;
  // Just this one weight counts as bold; a lighter or heavier one reads as regular.
  look.bold = format.fontWeight() == QFont::Bold;
  look.pointSize = format.fontPointSize();
  // Without the property, foreground() returns a default brush, whose colour is a valid black. The
  // check leaves the colour invalid instead, which marks text that takes the document's own.
  if (format.hasProperty(QTextFormat::ForegroundBrush)) look.color = format.foreground().color();
  // Takes the first family of the list; value(0) gives an empty string when the format names none.
  look.family = format.fontFamilies().toStringList().value(0);
  return look;
}

// The position counts from the start of the document, as the fragments' own positions do, so it
// needs no conversion to an offset within the block.
Look LookAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    if (it.fragment().contains(position)) return LookOf(it.fragment().charFormat());
  }
  // Reached for a position in no fragment, such as the end of a block. The size of 0 here matches
  // no expected look in these tests, so such a position fails the comparison.
  return Look();
}

// Every character of the first occurrence of text must have the expected look.
::testing::AssertionResult HasLook(const QTextDocument& document, const QString& text, const Look& expected) {
  // The search begins at the top and takes the first match, so a case's text must not occur
  // earlier in its document with another look.
  const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
  if (found.isNull()) {
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" not found";
  }
  // The selection's end lies behind its last character and is left out. Checking one character at
  // a time catches a format that changes partway through the text.
  for (int position = found.selectionStart(); position < found.selectionEnd(); ++position) {
    const Look look = LookAt(document, position);
    if (!(look == expected)) {
      return ::testing::AssertionFailure() << "character " << position - found.selectionStart() << " of \""
                                           << text.toStdString() << "\" is " << look << ", expected " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// The paragraphs' raw text joined by line feeds; unlike toPlainText it keeps no-break spaces and
// line separators as they are.
QString RawText(const QTextDocument& document) {
  // Joining puts a line feed between paragraphs and none after the last, so a trailing line feed
  // in the result means an empty last paragraph.
  QStringList paragraphs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    paragraphs << block.text();
  }
  return paragraphs.join(u'\n');
}

class HelpDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ReadRtf has to clear this text; if it appended instead, the comparison of the whole text
    // would fail.
    document_.setPlainText("stale text from an earlier page");
    ReadRtf(HelpDocumentRtf(), document_);
  }

  QTextDocument document_;
};

TEST_F(HelpDocumentTest, ReplacesTheContentWithTheParagraphsInOrder) {
  // The first \par of a pair ends the text's paragraph and the second leaves an empty one. The
  // closing pair therefore gives two line feeds at the end, with an empty last paragraph behind
  // them.
  EXPECT_EQ(document_.toPlainText().toStdString(),
            "BRAXO MX-3348E Series Settings Program\n"
            "\n"
            "This program will help you configure the option jumpers and settings associated "
            "with this product. You should have the product in-hand when first using this "
            "program.\n"
            "\n"
            "Yellow circles provide information on configuring jumpers and switches.\n"
            "\n"
            "Blue circles are informational only. ...\n"
            "\n"
            "Red circles handle calibration ...\n"
            "\n");
}

TEST_F(HelpDocumentTest, GivesEachPartItsLook) {
  const QColor darkGrey(64, 64, 64);
  EXPECT_TRUE(HasLook(document_, "BRAXO MX-3348E Series Settings Program", {true, 16, darkGrey, "Verdana"}));
  EXPECT_TRUE(HasLook(document_, "This program will help you configure", {false, 12, darkGrey, "Verdana"}));
  EXPECT_TRUE(HasLook(document_, "Yellow circles", {true, 12, QColor(255, 255, 64), "Verdana"}));
  // The colour and weight of a group end with it.
  EXPECT_TRUE(HasLook(document_, " provide information", {false, 12, darkGrey, "Verdana"}));
  EXPECT_TRUE(HasLook(document_, "Blue circles", {true, 12, QColor(64, 64, 255), "Verdana"}));
  EXPECT_TRUE(HasLook(document_, " are informational", {false, 12, darkGrey, "Verdana"}));
  EXPECT_TRUE(HasLook(document_, "Red circles", {true, 12, QColor(255, 64, 64), "Verdana"}));
  EXPECT_TRUE(HasLook(document_, " handle calibration", {false, 12, darkGrey, "Verdana"}));
}

struct TextCase {
  const char* name;
  std::string rtf;
  QString text;
};

TEST(RtfReaderTest, KeepsTheReadableTextOfUnusualAndBrokenInput) {
  const std::vector<TextCase> cases = {
      {"extra closing braces", "}}{\\b bold}}} text", "bold text"},
      {"missing closing braces", "{\\rtf1{\\b open{{text", "opentext"},
      {"font size cut off at the end", "{\\rtf1 abc\\fs", "abc"},
      {"minus sign without digits", "abc\\fs-\\b-x", "abcx"},
      {"backslash at the end", "abc\\", "abc"},
      {"hex escape cut off at the end", "ab\\'4", "ab"},
      {"hex escape with one digit", "ab\\'4xyz", "abxyz"},
      {"hex escape", "caf\\'e9", QStringLiteral("caf\u00e9")},
      {"code page 1252 escapes", "\\'80 \\'93q\\'94 \\'97", QStringLiteral("\u20ac \u201cq\u201d \u2014")},
      {"code page 1252 text", "caf\xe9 \x85", QStringLiteral("caf\u00e9 \u2026")},
      {"dashes", "a\\emdash b\\endash c", QStringLiteral("a\u2014b\u2013c")},
      {"escaped braces and backslash", "\\{ \\} \\\\", "{ } \\"},
      {"no-break space", "a\\~b", QStringLiteral("a\u00a0b")},
      {"tab and line break", "a\\tab b\\line c", QStringLiteral("a\tb\u2028c")},
      {"one space ends a control word", "\\b  two", " two"},
      {"unknown control words", "\\foo12 text\\bar", "text"},
      {"ignorable destination", "{\\*\\generator Riched20;}text", "text"},
      {"ignorable destination with groups and escapes", "{\\*\\mystery {\\b in} \\'41}after", "after"},
      {"destination without text", "{\\info{\\title Secret}}shown", "shown"},
      {"tables show no text", "{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl;\\red1;}shown", "shown"},
      {"binary data with braces", "{\\pict\\bin4 }}}}x}after", "after"},
      {"binary data longer than the input", "a\\bin99999999999 bcd", "a"},
      {"paragraphs", "one\\par two\\\r\nthree", "one\ntwo\nthree"},
      {"line breaks in the source", "a\r\nb", "ab"},
      {"embedded NUL bytes", "a\0b\\\0c"s, "abc"},
      {"unicode with fallback", "\\u8212?x", QStringLiteral("\u2014x")},
      {"unicode with escaped fallback", "\\u233\\'e9!", QStringLiteral("\u00e9!")},
      {"longer fallback", "\\uc2\\u233 abx", QStringLiteral("\u00e9x")},
      {"no fallback", "\\uc0\\u233 x", QStringLiteral("\u00e9x")},
      {"fallback ends with its group", "{\\uc3\\u233 a}b", QStringLiteral("\u00e9b")},
      {"surrogate pair", "\\u-10179?\\u-8704?", QStringLiteral("\U0001F600")},
      {"lone surrogate", "\\u-10179?x", QStringLiteral("\ufffdx")},
      {"5000 nested groups", Repeat("{", 5000) + "deep" + Repeat("}", 5000) + "after", "deepafter"},
      {"huge parameter", "\\fs99999999999 big", "big"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument document;
    ReadRtf(c.rtf, document);
    // Converted to UTF-8 strings, which GoogleTest prints as readable text on a mismatch.
    EXPECT_EQ(RawText(document).toStdString(), c.text.toStdString());
  }
}

// The body is appended to the tables shared by the cases, and the look is expected for each
// character of the text.
struct LookCase {
  const char* name;
  std::string body;
  QString text;
  Look look;
};

TEST(RtfReaderTest, ResolvesLooksFromTablesAndGroups) {
  // Font 1 is the default; colour 0 is "auto".
  const std::string tables =
      "\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fswiss Verdana;}}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red300\\green-5\\blue;}";
  const QColor red(255, 0, 0);
  // Colour 2 has \red300, \green-5 and a bare \blue, which end up as 255, 0 and 0, the same as
  // colour 1. The table holds entries 0 to 2, so \cf3 falls back to the automatic colour. Sizes
  // stay within 1 and 1638 pt, and without \fs the size is 12. \plain goes back to font 1, which
  // \deff1 names, and not to font 0. In the nested cases the outer red must survive 5000 groups,
  // both inside them and after they close.
  const std::vector<LookCase> cases = {
      {"defaults", "plain", "plain", {false, 12, QColor(), "Verdana"}},
      {"font number", "\\f0 arial", "arial", {false, 12, QColor(), "Arial"}},
      {"unknown font number", "\\f9 nine", "nine", {false, 12, QColor(), "Verdana"}},
      {"colour", "\\cf1 red", "red", {false, 12, red, "Verdana"}},
      {"components out of range", "\\cf2 clamped", "clamped", {false, 12, QColor(255, 0, 0), "Verdana"}},
      {"auto entry", "\\cf1 red\\cf0 auto", "auto", {false, 12, QColor(), "Verdana"}},
      {"colour index past the table", "\\cf3 past", "past", {false, 12, QColor(), "Verdana"}},
      {"negative colour index", "\\cf-1 negative", "negative", {false, 12, QColor(), "Verdana"}},
      {"bold off", "\\b\\b0 off", "off", {false, 12, QColor(), "Verdana"}},
      {"half points", "\\fs21 half", "half", {false, 10.5, QColor(), "Verdana"}},
      {"huge size", "\\fs99999999999 huge", "huge", {false, 1638, QColor(), "Verdana"}},
      {"zero size", "\\fs0 zero", "zero", {false, 1, QColor(), "Verdana"}},
      {"negative size", "\\fs-40 negative", "negative", {false, 1, QColor(), "Verdana"}},
      {"plain resets", "\\b\\fs40\\cf1\\f0 x\\plain reset", "reset", {false, 12, QColor(), "Verdana"}},
      {"group ends restore", "\\cf1{\\b\\fs40\\cf0\\f0 in}out", "out", {false, 12, red, "Verdana"}},
      {"extra closing braces keep the outer look", "\\cf1{\\b in}}}}out", "out", {false, 12, red, "Verdana"}},
      {"inside 5000 nested groups",
       "\\cf1" + Repeat("{\\b ", 5000) + "deep" + Repeat("}", 5000),
       "deep",
       {true, 12, red, "Verdana"}},
      {"after 5000 nested groups",
       "{\\cf1" + Repeat("{\\b\\cf0 ", 5000) + "deep" + Repeat("}", 5000) + "after}",
       "after",
       {false, 12, red, "Verdana"}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument document;
    // No {\rtf1 group encloses this, so the reader must accept bare input, and \cf1 in a body is
    // then set at the outermost level. That is the level the surplus closing braces must leave
    // intact.
    ReadRtf(tables + c.body, document);
    // An expectation, not an assertion, so the remaining cases still run after one fails.
    EXPECT_TRUE(HasLook(document, c.text, c.look));
  }
}

}  // namespace
