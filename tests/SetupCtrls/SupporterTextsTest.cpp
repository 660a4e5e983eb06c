/*
 * Checks the supporter's texts and the help window's scale factor as plain values. The supporters
 * have no owner and are never prepared; they get a few properties and are asked for a string. The
 * expected help document is joined from a start, a title line, a middle part and an ending, and is
 * compared as a whole, so a changed space, RTF code or line break is a failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SetupCtrls/SetupSupporter.h"

namespace {

// The help document, word for word: what every board's document holds before its title line, the
// title line, what follows up to the optional paragraphs, and each case's own literal ending.
const std::string kHelpStart =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
    R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
    "\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n";
// Continues in the size that the title line sets at its end, fs24, which is 12 points because RTF
// counts in half points. The braces limit each change of colour, size and weight to its phrase;
// without them the text after it would change too.
const std::string kHelpMiddle =
    "This program will help you configure the option jumpers and settings associated with this product. "
    "You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and optional "
    "features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is installed. Repeat the "
    "{\\cf1 setup circles} (using the same settings) to configure this program, then perform the "
    "{\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
    "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
// Two spaces follow the emdash code because RTF takes the first as the end of the code and prints
// only the second.
const std::string kMultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the configuration options "
    "for each port are handled identically; this program only shows the setup once, but you need to perform "
    "this setup for each group of options on your device.\\par\\par\r\n";

// The four flags are fed to the supporter, while title and ending are literal results. Nothing
// here derives the expected text from the flags.
struct HelpCase {
  const char* name;
  bool useCardNameB, series, multiPort, listsCards;
  const char* title;   // the title line
  std::string ending;  // what follows the common paragraphs
};

class HelpDocumentTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpDocumentTest, FollowsTheProperties) {
  const HelpCase& c = GetParam();
  TSetupSupporter sup(nullptr);
  sup.CompanyName = "BRAXO";
  sup.CardNameA = "MX-3348E";
  sup.CardNameB = "MX-3348";
  sup.UseCardNameB = c.useCardNameB;
  sup.bSeries = c.series;
  sup.MultiPort = c.multiPort;
  // Setting the handler is what brings in the paragraph about the list of installed cards.
  if (c.listsCards) sup.OnGetCardString = [](TObject*, int) { return std::string(); };
  // The sum starts with a std::string, so the title, a plain character pointer, can be appended to
  // it.
  EXPECT_EQ(sup.HelpDocument(), kHelpStart + c.title + kHelpMiddle + c.ending);
}

// The first case is the base, and the next four each change one flag. The last sets the other
// three against the base at once: the title loses "Series", the name MX-3348 appears in the title
// and twice in the card paragraph, and the multi-port note comes before that paragraph.
INSTANTIATE_TEST_SUITE_P(
    Properties, HelpDocumentTest,
    ::testing::Values(
        HelpCase{"ThisBoard", false, true, false, false,
                 "{\\b BRAXO MX-3348E Series Settings Program}\\par\\par\\fs24\r\n", "}"},
        HelpCase{"CardNameB", true, true, false, false,
                 "{\\b BRAXO MX-3348 Series Settings Program}\\par\\par\\fs24\r\n", "}"},
        HelpCase{"WithoutSeries", false, false, false, false,
                 "{\\b BRAXO MX-3348E Settings Program}\\par\\par\\fs24\r\n", "}"},
        HelpCase{"MultiPort", false, true, true, false,
                 "{\\b BRAXO MX-3348E Series Settings Program}\\par\\par\\fs24\r\n", kMultiPortNote + "}"},
        HelpCase{"ListsCards", false, true, false, true,
                 "{\\b BRAXO MX-3348E Series Settings Program}\\par\\par\\fs24\r\n",
                 "To see a list of MX-3348E cards installed, click \"Display MX-3348E Cards Installed\" under the "
                 "File menu.\\par\\par\r\n}"},
        HelpCase{"NoteBeforeCardsParagraph", true, false, true, true,
                 "{\\b BRAXO MX-3348 Settings Program}\\par\\par\\fs24\r\n",
                 kMultiPortNote +
                     "To see a list of MX-3348 cards installed, click \"Display MX-3348 Cards Installed\" under the "
                     "File menu.\\par\\par\r\n}"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(SupportTextTest, NamesTheCompanyTwiceAndTheCallingHours) {
  TSetupSupporter sup(nullptr);
  sup.CompanyName = "BRAXO";
  // Inserted straight after "You can call us", so the value has to bring its own preposition.
  sup.CallHow = "on weekdays at 555 0100";
  EXPECT_EQ(sup.SupportText(),
            "There are several ways to get technical support. First and fastest is to skim the relevant sections "
            "of the manual. However, some questions require personal assistance, and BRAXO stands ready to "
            "provide that help. You can call us on weekdays at 555 0100 for any of your product questions.\r\n\r\n"
            "In order to provide the best and fastest support possible, we ask that you be at your computer when "
            "you call, and have the BRAXO product manual and Pellamar CD at hand.");
}

struct ScreenCase {
  int width, height;
  double factor;
};

class HelpWindowScaleTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(HelpWindowScaleTest, GrowsWithTheScreenButNeverShrinks) {
  const ScreenCase& c = GetParam();
  // The cases fit a base of 800 x 600. For 1024 x 768 both ratios are 1.28; for 1920 x 1080 the
  // width gives 2.4 and the height 1.8, and 2.4 is expected. At 640 x 480 both ratios are 0.8, and
  // the factor stays at 1.
  EXPECT_DOUBLE_EQ(HelpWindowScale(c.width, c.height), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpWindowScaleTest,
                         ::testing::Values(ScreenCase{1024, 768, 1.28}, ScreenCase{1920, 1080, 2.4},
                                           ScreenCase{800, 600, 1.0}, ScreenCase{640, 480, 1.0}),
                         [](const auto& instance) {
                           // Joins the size with a letter, as in 1024x768, because test names may
                           // hold only letters, digits and underscores.
                           return std::to_string(instance.param.width) + "x" + std::to_string(instance.param.height);
                         });

}  // namespace
