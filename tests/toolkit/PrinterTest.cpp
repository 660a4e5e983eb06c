#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "toolkit/Printer.h"

namespace {

bool PrintSupportLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("libQt6PrintSupport") != std::string::npos) return true;
  return false;
}

// The program links what these tests link: were print support linked in, every start-up would
// load it. (ctest runs each test in a process of its own; run alone, this one comes first.)
TEST(PrinterTest, QtsPrintSupportIsLoadedWithTheFirstPrinterAndNotBefore) {
  EXPECT_FALSE(PrintSupportLoaded());
  TPrinter printer;
  EXPECT_TRUE(PrintSupportLoaded());
  EXPECT_GT(printer.Resolution(), 0);
}

// A document whose drawing failed half-way is dropped, not finished: nothing is left written.
TEST(PrinterTest, ADocumentLeftUnfinishedIsNotWritten) {
  QTemporaryDir folder;
  const QString path = folder.filePath("half.pdf");
  {
    TPrinter printer;
    printer.SetFileName(path.toStdString());
    printer.BeginDoc();
    printer.Canvas().TextOut(10, 10, "begun");
    ASSERT_TRUE(printer.Printing());
  }
  EXPECT_FALSE(QFile::exists(path));

  TPrinter printer;
  printer.SetFileName(path.toStdString());
  printer.BeginDoc();
  printer.Canvas().TextOut(10, 10, "finished");
  printer.EndDoc();
  EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
