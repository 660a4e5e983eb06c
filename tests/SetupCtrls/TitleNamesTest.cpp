/*
 * Runs a table of titles through StripAmpersands and MakeNameStem. Both take the raw title, so the
 * stem doesn't depend on stripping it first.
 */
#include "SetupCtrls/TitleNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TitleCase {
  std::string title, plain, stem;
};

// The board's seven titles, then the corners of stripping and stem making.
const std::vector<TitleCase> kTitles = {
    {"&Base Address", "Base Address", "BaseAddress"},
    {"&IRQ Level", "IRQ Level", "IRQLevel"},
    {"PPI &0 Connector", "PPI 0 Connector", "PPI0Connector"},
    {"PPI &1 Connector", "PPI 1 Connector", "PPI1Connector"},
    {"&Counter/Timer Connector", "Counter/Timer Connector", "CounterTimerConnector"},
    {"&Interrupt Enable Jumpers", "Interrupt Enable Jumpers", "InterruptEnableJumpers"},
    {"I/O Buffer Jumper", "I/O Buffer Jumper", "IOBufferJumper"},
    {"", "", ""},
    {"12 &Volts", "12 Volts", "Volts"},
    {"--_Ready!", "--_Ready!", "_Ready"},
    {"3 + 4 = 7", "3 + 4 = 7", ""},
    {"&&", "", ""},
    {"Base_Address2", "Base_Address2", "Base_Address2"},
    {"_x", "_x", "_x"},
    {"Gr\xC3\xBC\xC3\x9F"
     "e 2",
     "Gr\xC3\xBC\xC3\x9F"
     "e 2",
     "Gre2"},
    {"\xC3\x84rger", "\xC3\x84rger", "rger"},
};

// A stem keeps ASCII letters, digits and underscores but drops leading digits: "12 &Volts" gives
// "Volts", while "Base_Address2" keeps its 2. The bytes of non-ASCII letters vanish, and a stem
// can end up empty, as for "3 + 4 = 7".
TEST(TitleNames, StripAmpersandsAndMakeNameStem) {
  for (const TitleCase& c : kTitles) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(StripAmpersands(c.title), c.plain);
    EXPECT_EQ(MakeNameStem(c.title), c.stem);
  }
}

}  // namespace
