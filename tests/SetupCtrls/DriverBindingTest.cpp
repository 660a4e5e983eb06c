#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "LLZENKWDM.h"
#include "StandInDriver.h"

namespace {

class DriverBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetStandInCardCount(3); }
  void TearDown() override { RestoreDriverBinding(); }
};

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

// Works in another directory for its lifetime, and comes back however the test ends.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& directory) : FPrevious(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(FPrevious, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path FPrevious;
};

TEST_F(DriverBindingTest, ALibraryInTheCurrentDirectoryIsNotBound) {
  RestoreDriverBinding();
  const WorkingDirectory inTheStandInsFolder(ZENKWDM_STANDIN_DIR);
  ASSERT_TRUE(std::filesystem::exists(DriverLibraryName())) << "a library under the program's name lies here";
  // In a fresh process: the stand-in carries the library's soname, so once any test has loaded it by
  // its path the bare name would find that copy wherever the search looked.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        BindDriver();
        if (DriverBound || GetNumCards) std::_Exit(1);
        // The library here is a good one: a load that names its folder takes it ...
        if (!dlopen(StandInPath(StandInLibrary::Complete), RTLD_NOW | RTLD_LOCAL)) std::_Exit(2);
        // ... and so would a binding that looked in the current directory.
        const std::string inCurrentDirectory = std::string("./") + DriverLibraryName();
        SetDriverLibraryNameForTesting(inCurrentDirectory.c_str());
        BindDriver();
        std::_Exit(DriverBound ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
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
