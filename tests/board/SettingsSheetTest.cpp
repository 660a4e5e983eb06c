#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SettingsSheet.h"
#include "support/BoardFormFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Clipboard.h"
#include "toolkit/Printer.h"

namespace {

// What the user set, by typing the address and clicking the drawn jumpers.
struct SheetCase {
  const char* name;
  const char* address;                // typed over the whole text; empty keeps 300
  TTwoJumper* TMainForm::*irqJumper;  // clicked to close it; null keeps None
  int in0Clicks, in1Clicks, bufferClicks;
  const char* text;  // the sheet as text
  // Where the printed drawings have caps (C) and where not (O), at the probes below: A4 to A9,
  // the IRQ jumpers from 3 to 12, interrupt 1 and 0 at IEN and at INP, the buffer at TST and BEN.
  const char* caps;
};

// Points of the page printed on A4 with 15 mm margins, at 150 dpi, on each jumper drawing: the
// middle of each address and IRQ jumper, the end pins of each three-pin jumper.
struct Probe {
  int x, y;
};
const std::vector<std::vector<Probe>> kDrawingProbes = {
    {{796, 209}, {796, 236}, {796, 264}, {796, 292}, {796, 319}, {796, 347}},
    {{416, 724}, {416, 752}, {416, 779}, {416, 807}, {416, 834}, {416, 862}, {416, 889}},
    {{664, 757}, {664, 810}},
    {{731, 757}, {731, 810}},
    {{260, 1031}, {310, 1031}}};

// The cap's dark red, as against the grey of a jumper without one.
bool IsCap(QRgb pixel) { return qRed(pixel) > 100 && qGreen(pixel) < 40 && qBlue(pixel) < 40; }

// The board form, with the means to print its sheet and read the PDF back.
class SheetTest : public BoardFormFixture {
 protected:
  void SetUpCase(const SheetCase& c) {
    for (TBoardHighlight* circle :
         {form->BaseHighlight, form->IRQHighlight, form->InterruptControlHighlight, form->BufferHighlight})
      OpenPinned(circle);
    if (*c.address) {
      form->BaseEdit->SetSelStart(0);
      form->BaseEdit->SetSelLength(3);
      MouseHarness::TypeInto(form->BaseEdit, c.address);
    }
    if (c.irqJumper) MouseHarness::ClickOn(form->*c.irqJumper);
    for (int i = 0; i < c.in0Clicks; ++i) MouseHarness::ClickOn(form->IN0Jumper);
    for (int i = 0; i < c.in1Clicks; ++i) MouseHarness::ClickOn(form->IN1Jumper);
    for (int i = 0; i < c.bufferClicks; ++i) MouseHarness::ClickOn(form->TriStateJumper);
  }
  // Prints the sheet into a PDF, by default on an A4 page with 15 mm margins.
  QString PrintToPdf(double widthMm = 210, double heightMm = 297, double marginMm = 15) {
    const QString path = folder.filePath("sheet.pdf");
    TPrinter printer;
    printer.SetFileName(path.toStdString());
    printer.SetPageSize(widthMm, heightMm, marginMm);
    TSettingsSheet(form->BoardImage1, *form->SetSup).Print(printer);
    return path;
  }
  static QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  QTemporaryDir folder;
};

class SettingsSheetTest : public SheetTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SettingsSheetTest, TheSheetSaysEverySettingInWordsOnPaperAndOnTheClipboard) {
  const SheetCase& c = GetParam();
  SetUpCase(c);
  TSettingsSheet sheet(form->BoardImage1, *form->SetSup);
  EXPECT_EQ(sheet.Text(), c.text);
  sheet.CopyToClipboard();
  EXPECT_EQ(Clipboard().AsText(), c.text);

  const QString pdf = PrintToPdf();
  // The PDF's text, its lines joined as one, holds every line of the sheet's text but the field
  // names that the page's section captions stand for.
  const QString printed = Run("pdftotext", {"-layout", pdf, "-"}).simplified();
  for (const TSheetSection& section : sheet.Sections()) {
    EXPECT_TRUE(printed.contains(QString::fromStdString(section.Caption))) << section.Caption;
    for (const TSheetField& field : section.Fields) {
      const std::string line = field.Name + ": " + field.Value;
      EXPECT_TRUE(printed.contains(QString::fromStdString(line).simplified())) << line << "\n"
                                                                               << printed.toStdString();
      EXPECT_TRUE(printed.contains(QString::fromStdString(field.Words))) << field.Words;
    }
  }
  Run("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, folder.filePath("page")});
  const QImage page(folder.filePath("page.png"));
  ASSERT_EQ(page.size(), QSize(1240, 1755));
  std::string caps;
  for (const std::vector<Probe>& drawing : kDrawingProbes) {
    if (!caps.empty()) caps += ' ';
    for (const Probe& probe : drawing) caps += IsCap(page.pixel(probe.x, probe.y)) ? 'C' : 'O';
  }
  EXPECT_EQ(caps, c.caps);

  // Kept beside the end-to-end tests' screenshots, to look at.
  const QString kept = qEnvironmentVariable("SETTINGS_BUILD_DIR", QDir::currentPath()) + "/sheets";
  QDir().mkpath(kept);
  QFile::remove(kept + "/" + c.name + ".pdf");
  QFile::copy(pdf, kept + "/" + c.name + ".pdf");
}

// Whatever the page and its margins, the whole sheet lies on it within the margins: every word
// of it, as the PDF places it (a word drawn past the printable area is clipped from sight but
// still placed there).
TEST_F(SheetTest, TheSheetFitsThePageAndItsMargins) {
  struct {
    const char* page;
    double width, height, margin;
  } pages[] = {{"A5", 148, 210, 10}, {"Letter, landscape", 279.4, 215.9, 12.7}, {"A4, wide margins", 210, 297, 40}};
  const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    const QString placed = Run("pdftotext", {"-bbox", PrintToPdf(page.width, page.height, page.margin), "-"});
    const double points = 72 / 25.4, margin = page.margin * points - 0.5;
    const double right = page.width * points - margin, bottom = page.height * points - margin;
    int words = 0;
    for (auto match = word.globalMatch(placed); match.hasNext();) {
      const QRegularExpressionMatch found = match.next();
      ++words;
      EXPECT_TRUE(found.captured(1).toDouble() >= margin && found.captured(2).toDouble() >= margin &&
                  found.captured(3).toDouble() <= right && found.captured(4).toDouble() <= bottom)
          << found.captured(5).toStdString() << " at " << found.captured(1).toStdString() << ", "
          << found.captured(2).toStdString();
    }
    EXPECT_GT(words, 60) << "every caption, value and jumper word";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsSheetTest,
    ::testing::Values(SheetCase{"Defaults", "", nullptr, 0, 0, 0,
                                "MX-3348E Series Settings Program\n"
                                "Base Address: 300; Jumpers: A4 on, A5 on, A6 on, A7 on, A8 off, A9 off\n"
                                "IRQ Level: None; Jumpers: all off\n"
                                "Interrupt Enable Jumpers, Interrupt 0 Jumpers: Interrupts Enabled; Jumper: on IEN0\n"
                                "Interrupt Enable Jumpers, Interrupt 1 Jumpers: Interrupts Enabled; Jumper: on IEN1\n"
                                "I/O Buffer Jumper: I/O Buffers Gated (ADVANCED); Jumper: on TST\n",
                                "CCCCOO OOOOOOO CO CO CO"},
                      SheetCase{"AddressTwoA0AndIRQFive", "2A0", &TMainForm::IRQ2, 0, 0, 0,
                                "MX-3348E Series Settings Program\n"
                                "Base Address: 2A0; Jumpers: A4 on, A5 off, A6 on, A7 off, A8 on, A9 off\n"
                                "IRQ Level: IRQ5; Jumpers: IRQ 5 on, all others off\n"
                                "Interrupt Enable Jumpers, Interrupt 0 Jumpers: Interrupts Enabled; Jumper: on IEN0\n"
                                "Interrupt Enable Jumpers, Interrupt 1 Jumpers: Interrupts Enabled; Jumper: on IEN1\n"
                                "I/O Buffer Jumper: I/O Buffers Gated (ADVANCED); Jumper: on TST\n",
                                "COCOCO OOCOOOO CO CO CO"},
                      SheetCase{"EveryOtherPosition", "3F0", &TMainForm::IRQ6, 1, 2, 1,
                                "MX-3348E Series Settings Program\n"
                                "Base Address: 3F0; Jumpers: A4 off, A5 off, A6 off, A7 off, A8 off, A9 off\n"
                                "IRQ Level: IRQ12; Jumpers: IRQ 12 on, all others off\n"
                                "Interrupt Enable Jumpers, Interrupt 0 Jumpers: Interrupts Gated; Jumper: on INP0\n"
                                "Interrupt Enable Jumpers, Interrupt 1 Jumpers: Interrupts Disabled; Jumper: off\n"
                                "I/O Buffer Jumper: I/O Buffers Enabled (RECOMMENDED); Jumper: on BEN\n",
                                "OOOOOO OOOOOOC OO OC OC"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
