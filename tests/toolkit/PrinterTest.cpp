#include <gtest/gtest.h>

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
// load it.
TEST(PrinterTest, QtsPrintSupportIsLoadedWithTheFirstPrinterAndNotBefore) {
  EXPECT_FALSE(PrintSupportLoaded());
  TPrinter printer;
  EXPECT_TRUE(PrintSupportLoaded());
  EXPECT_GT(printer.Resolution(), 0);
}

}  // namespace
