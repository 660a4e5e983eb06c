#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SetupCtrls/SetupSupporter.h"

namespace {

const std::string kCrLf = "\r\n";

// The help document put together from its pieces, in their order.
std::string ExpectedHelpDocument(const std::string& cardName, bool series, bool multiPort, bool listsCards) {
  std::string rtf =
      R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
      R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
      R"(\viewkind4\uc1\pard\f0\fs32\cf0)" + kCrLf;
  rtf += R"({\b BRAXO )" + cardName + (series ? " Series" : "") + R"( Settings Program}\par\par\fs24)" + kCrLf;
  rtf += "This program will help you configure the option jumpers and settings associated with this product. "
         R"(You should have the product in-hand when first using this program.\par\par)" + kCrLf;
  rtf += R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)" + kCrLf;
  rtf += R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard and )"
         R"(optional features of the product family.\par\par)" + kCrLf;
  rtf += R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually )"
         "controlling the hardware device. Run this settings program again once the card is installed. ";
  rtf += R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform )"
         R"(the {\cf3 calibration circles}.\par\par)" + kCrLf;
  rtf += R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, )"
         R"({\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. )";
  rtf += R"(You can have all or as many of these popups onscreen at the same time as you desire.\par\par)" + kCrLf;
  if (multiPort)
    rtf += R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration )"
           "options for each port are handled identically; this program only shows the setup once, but you "
           R"(need to perform this setup for each group of options on your device.\par\par)" + kCrLf;
  if (listsCards)
    rtf += "To see a list of " + cardName + " cards installed, click \"Display " + cardName +
           R"( Cards Installed" under the File menu.\par\par)" + kCrLf;
  return rtf + "}";
}

struct HelpCase {
  const char* name;
  bool useCardNameB, series, multiPort, listsCards;
  const char* cardName;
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
  if (c.listsCards) sup.OnGetCardString = [](TObject*, int) { return std::string(); };
  EXPECT_EQ(sup.HelpDocument(), ExpectedHelpDocument(c.cardName, c.series, c.multiPort, c.listsCards));
}

INSTANTIATE_TEST_SUITE_P(
    Properties, HelpDocumentTest,
    ::testing::Values(HelpCase{"ThisBoard", false, true, false, false, "MX-3348E"},
                      HelpCase{"CardNameB", true, true, false, false, "MX-3348"},
                      HelpCase{"WithoutSeries", false, false, false, false, "MX-3348E"},
                      HelpCase{"MultiPort", false, true, true, false, "MX-3348E"},
                      HelpCase{"ListsCards", false, true, false, true, "MX-3348E"},
                      HelpCase{"NoteBeforeCardsParagraph", true, false, true, true, "MX-3348"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SupportTextTest, NamesTheCompanyTwiceAndTheCallingHours) {
  TSetupSupporter sup(nullptr);
  sup.CompanyName = "BRAXO";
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
  EXPECT_DOUBLE_EQ(HelpWindowScale(c.width, c.height), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpWindowScaleTest,
                         ::testing::Values(ScreenCase{1024, 768, 1.28}, ScreenCase{1920, 1080, 2.4},
                                           ScreenCase{800, 600, 1.0}, ScreenCase{640, 480, 1.0}));

}  // namespace
