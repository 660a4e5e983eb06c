#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "SetupCtrls/SupportForms.h"
#include "StandInDriver.h"
#include "SupporterFixture.h"
#include "support/MouseHarness.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Win32.h"

namespace {

// A board form that describes its installed cards, with the stand-in driver library.
class InstalledCardsTest : public SupporterFixture {
 protected:
  void SetUp() override {
    SupporterFixture::SetUp();
    UseStandInDriver(StandInLibrary::Complete);
    sup->OnGetCardString = [this](TObject* sender, int cardIndex) {
      EXPECT_EQ(sender, sup);
      asked.push_back(cardIndex);
      // An index beyond the prepared strings gives an empty line, so a test can report many cards
      // and describe only a few.
      return cardIndex < static_cast<int>(cardStrings.size()) ? cardStrings[cardIndex] : std::string();
    };
  }
  void TearDown() override {
    RestoreDriverBinding();
    SupporterFixture::TearDown();
  }
  std::vector<std::string> MemoLines() const { return sup->FPCIForm->PCIMemo->Lines().Items(); }

  std::vector<std::string> cardStrings;
  std::vector<int> asked;
};

// One library and card count with the expected window lines, queried indices and header. The
// header follows the lines, not the count: two silent cards still count as none found.
struct CardsCase {
  const char* name;
  StandInLibrary library;
  int count;
  std::vector<std::string> cardStrings;
  std::vector<std::string> memo;
  std::vector<int> asked;
  bool found;
};

class CardListTest : public InstalledCardsTest, public ::testing::WithParamInterface<CardsCase> {};

TEST_P(CardListTest, ListsTheCardsThatGiveALine) {
  const CardsCase& c = GetParam();
  // Replaces the complete library that SetUp has chosen.
  UseStandInDriver(c.library);
  SetStandInCardCount(c.count);
  cardStrings = c.cardStrings;
  sup->Prepare();
  EXPECT_EQ(MemoLines(), c.memo);
  // Shows that silent cards are still asked, while a zero or negative count asks nothing.
  EXPECT_EQ(asked, c.asked);
  EXPECT_EQ(sup->HeaderLabel()->Caption(),
            c.found ? "MX-3348E Series Settings Program" : "No MX-3348E Series Card Found");
}

const std::vector<std::string> kNoCard{"No Card Found"};

// In the first case three cards answer "A", "" and "C", which leaves two lines. A library lacking
// one entry still lists its cards, because the count function is there.
INSTANTIATE_TEST_SUITE_P(
    Counts, CardListTest,
    ::testing::Values(
        CardsCase{"ThreeCardsOneSilent", StandInLibrary::Complete, 3, {"A", "", "C"}, {"A", "C"}, {0, 1, 2}, true},
        CardsCase{"NoCard", StandInLibrary::Complete, 0, {"A"}, kNoCard, {}, false},
        CardsCase{"NegativeCount", StandInLibrary::Complete, -2, {"A"}, kNoCard, {}, false},
        CardsCase{"AllSilent", StandInLibrary::Complete, 2, {"", ""}, kNoCard, {0, 1}, false},
        CardsCase{"LibraryMissingAnEntry", StandInLibrary::MissingOneEntry, 2, {"A", "B"}, {"A", "B"}, {0, 1}, true},
        CardsCase{"NoLibrary", StandInLibrary::Absent, 3, {"A"}, kNoCard, {}, false}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(InstalledCardsTest, AnImplausibleCardCountIsCutAndTheWindowSaysSo) {
  // The largest 32-bit count would keep the loop busy for ages if it were not limited.
  SetStandInCardCount(std::numeric_limits<std::int32_t>::max());
  cardStrings = {"A"};
  sup->Prepare();
  // Indices 0 to 255 are asked. Only index 0 has a string, so the list is "A" followed by the
  // notice with the full count.
  ASSERT_EQ(asked.size(), 256u);
  EXPECT_EQ(asked.back(), 255);
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"A", "Only the first 256 of 2147483647 cards are listed."}));
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "MX-3348E Series Settings Program");
}

// The two name switches combined with both outcomes. The first drops the "E" from the card name,
// the second adds the word "Series".
struct HeaderCase {
  const char* name;
  bool useCardNameB, series, cardFound;
  const char* header;
};

class CardsHeaderTest : public InstalledCardsTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(CardsHeaderTest, SaysWhetherACardWasFound) {
  const HeaderCase& c = GetParam();
  sup->UseCardNameB = c.useCardNameB;
  sup->bSeries = c.series;
  // One card is enough, as its line "A" makes it count as found.
  SetStandInCardCount(c.cardFound ? 1 : 0);
  cardStrings = {"A"};
  sup->Prepare();
  EXPECT_EQ(sup->HeaderLabel()->Caption(), c.header);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CardsHeaderTest,
    ::testing::Values(HeaderCase{"Found", false, true, true, "MX-3348E Series Settings Program"},
                      HeaderCase{"FoundNoSeries", false, false, true, "MX-3348E Settings Program"},
                      HeaderCase{"FoundCardNameB", true, true, true, "MX-3348 Series Settings Program"},
                      HeaderCase{"NotFound", false, true, false, "No MX-3348E Series Card Found"},
                      HeaderCase{"NotFoundNoSeries", false, false, false, "No MX-3348E Found"},
                      HeaderCase{"NotFoundCardNameB", true, true, false, "No MX-3348 Series Card Found"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(InstalledCardsTest, TheWindowIsOnScreenAtOnceAndTheFileMenuShowsItAgain) {
  cardStrings = {"A"};
  // Fetched before Prepare, which inserts the new entry in front of it and so moves it to index 1.
  TMenuItem* exitEntry = fileMenu->Items(0);
  sup->Prepare();
  TPCIForm* window = sup->FPCIForm;
  ExpectWindow(window, "PCIForm", "MX-3348E Cards installed", poDefaultPosOnly);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->PCIMemo->Font().Name(), "Tahoma");
  EXPECT_EQ(window->PCIMemo->Font().Size(), 10);
  EXPECT_EQ(window->PCIMemo->Font().Style(), fsBold);
  EXPECT_TRUE(window->PCIMemo->ReadOnly());
  EXPECT_EQ(window->CloseButton->Left(), 123);
  EXPECT_TRUE(window->CloseButton->Cancel());
  EXPECT_EQ(window->CloseButton->Caption(), "Close");

  ASSERT_EQ(fileMenu->Count(), 2);
  TMenuItem* entry = fileMenu->Items(0);
  EXPECT_EQ(entry->Name(), "DisplayPCI");
  EXPECT_EQ(entry->Caption(), "Display MX-3348E Cards Installed");
  EXPECT_EQ(entry->Owner(), fileMenu);
  // The existing entry is kept and only pushed down.
  EXPECT_EQ(fileMenu->Items(1), exitEntry);

  // Closing only hides the window, so the menu entry can show the same one again.
  window->CloseButton->Click();
  EXPECT_FALSE(window->Visible());
  entry->Click();
  EXPECT_TRUE(window->Visible());
  // Lets the window become ready before it receives the key. Escape then works through the Close
  // button, which is the cancel button.
  MouseHarness::Settle();
  QTest::keyClick(window->Handle(), Qt::Key_Escape);
  EXPECT_FALSE(window->Visible());
}

struct MenuCase {
  const char* name;
  std::vector<std::string> captions;  // top-level menus; none: the form has no main menu
  int menuWithEntry;                  // -1: no entry anywhere
};

class CardsMenuTest : public InstalledCardsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(CardsMenuTest, TheEntryGoesIntoTheFirstFileMenuOnly) {
  const MenuCase& c = GetParam();
  std::vector<TMenuItem*> menus;
  if (c.captions.empty()) {
    form->SetMenu(nullptr);
  } else {
    // The fixture's own menu is renamed to be the first one, and further menus are added behind
    // it.
    fileMenu->SetCaption(c.captions[0]);
    menus.push_back(fileMenu);
    for (std::size_t i = 1; i < c.captions.size(); ++i) menus.push_back(AddMenu(c.captions[i]));
  }
  sup->Prepare();
  for (int i = 0; i < static_cast<int>(menus.size()); ++i) {
    // The entry goes to the top of its menu, so looking at the first item is enough.
    const bool hasEntry = menus[i]->Items(0)->Name() == "DisplayPCI";
    EXPECT_EQ(hasEntry, i == c.menuWithEntry) << "menu " << i;
  }
  // Even without a suitable menu the window has to appear; only the way to reopen it is lost.
  ASSERT_NE(sup->FPCIForm, nullptr);
  EXPECT_TRUE(sup->FPCIForm->Visible());
}

// The caption must match "&File" exactly, including the ampersand and the case. With two such
// menus, only the one at index 0 gets the entry.
INSTANTIATE_TEST_SUITE_P(Menus, CardsMenuTest,
                         ::testing::Values(MenuCase{"FileWithoutAmpersand", {"File"}, -1},
                                           MenuCase{"FileInOtherCase", {"&file"}, -1}, MenuCase{"NoMainMenu", {}, -1},
                                           MenuCase{"FileAfterAnother", {"&Edit", "&File"}, 1},
                                           MenuCase{"TwoFileMenus", {"&File", "&File"}, 0}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(InstalledCardsTest, AnErrorOfTheCardEventEndsPrepareAndReachesTheErrorHandler) {
  sup->OnGetCardString = [](TObject*, int) -> std::string { throw Exception("Card query failed"); };
  // As a board form's first activation does: unhook, then prepare.
  form->OnActivate = [this](TObject*) {
    TSetupSupporter* supporter = sup;  // read before the handler is dropped
    // This destroys the running lambda together with its captured pointer, so the next line may
    // use only the local copy.
    form->OnActivate = nullptr;
    supporter->Prepare();
  };
  form->Show();
  MouseHarness::Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Card query failed.");
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONERROR);
  // The error comes before the header is written, so the label stays empty, and the help window is
  // neither requested nor timed.
  EXPECT_EQ(sup->HeaderLabel()->Caption(), "");
  EXPECT_FALSE(sup->ShowHelpPending());
  EXPECT_FALSE(TimerIsSet(sup->TimerWindow(), 1));
}

}  // namespace
