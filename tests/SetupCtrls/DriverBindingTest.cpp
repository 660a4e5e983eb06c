#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LLZENKWDM.h"
#include "StandInDriver.h"

namespace {

class DriverBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetStandInCardCount(3); }
  void TearDown() override { RestoreDriverBinding(); }
};

TEST_F(DriverBindingTest, TheProgramAsksTheStandardSearchForTheLibrary) {
  RestoreDriverBinding();
  // No directory part: the current directory is never searched.
  EXPECT_EQ(std::string(DriverLibraryName()), "libZENKWDM.so");
}

struct BindingCase {
  const char* name;
  StandInLibrary library;
  bool loads;     // the library is there
  bool complete;  // and exports all 33 names
};

class DriverBindingCases : public DriverBindingTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(DriverBindingCases, BindsWhatTheLibraryExports) {
  const BindingCase& c = GetParam();
  UseStandInDriver(c.library);
  EXPECT_NO_THROW(BindDriver());
  EXPECT_EQ(DriverBound, c.complete);
  EXPECT_EQ(RelOutPortDWord != nullptr, c.complete);
  // GetNumCards is usable whenever the library has it, whatever DriverBound says.
  ASSERT_EQ(GetNumCards != nullptr, c.loads);
  if (c.loads) {
    EXPECT_EQ(GetNumCards(), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, DriverBindingCases,
                         ::testing::Values(BindingCase{"Absent", StandInLibrary::Absent, false, false},
                                           BindingCase{"MissingOneEntry", StandInLibrary::MissingOneEntry, true,
                                                       false},
                                           BindingCase{"Complete", StandInLibrary::Complete, true, true}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(DriverBindingTest, ALibraryInTheCurrentDirectoryIsNotBound) {
  namespace fs = std::filesystem;
  const fs::path directory = fs::temp_directory_path() / ("zenkwdm-cwd-" + std::to_string(getpid()));
  fs::create_directories(directory);
  RestoreDriverBinding();
  fs::copy_file(StandInPath(StandInLibrary::Complete), directory / DriverLibraryName(),
                fs::copy_options::overwrite_existing);
  // In a fresh process, so that no stand-in loaded earlier by its path answers for the bare name.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        fs::current_path(directory);
        BindDriver();
        if (DriverBound || GetNumCards) std::_Exit(1);
        // The copy itself is a good library: named with its directory, it binds.
        SetDriverLibraryNameForTesting((directory / DriverLibraryName()).c_str());
        BindDriver();
        std::_Exit(DriverBound ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  fs::remove_all(directory);
}

TEST_F(DriverBindingTest, AFailedBindingIsTriedAgainInFull) {
  UseStandInDriver(StandInLibrary::Absent);
  BindDriver();
  SetDriverLibraryNameForTesting(StandInPath(StandInLibrary::MissingOneEntry));
  BindDriver();
  ASSERT_FALSE(DriverBound);
  SetDriverLibraryNameForTesting(StandInPath(StandInLibrary::Complete));
  BindDriver();
  EXPECT_TRUE(DriverBound);
  EXPECT_NE(RelOutPortDWord, nullptr);
}

TEST_F(DriverBindingTest, ACompleteBindingIsFinal) {
  UseStandInDriver(StandInLibrary::Complete);
  BindDriver();
  const TGetNumCards bound = GetNumCards;
  // Loading the partial library now would clear DriverBound and move GetNumCards.
  SetDriverLibraryNameForTesting(StandInPath(StandInLibrary::MissingOneEntry));
  BindDriver();
  EXPECT_TRUE(DriverBound);
  EXPECT_EQ(GetNumCards, bound);
}

}  // namespace
