#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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
  StandInLoader& loader = UseStandInDriver(c.library);
  EXPECT_NO_THROW(BindDriver());
  EXPECT_EQ(loader.Loaded, std::vector<std::string>{"libZENKWDM.so"}) << "by its bare name, once";
  EXPECT_EQ(loader.Resolved.size(), c.loads ? 33u : 0u);
  if (c.loads) {
    EXPECT_EQ(loader.Resolved.front(), "GetNumCards");
    EXPECT_EQ(loader.Resolved.back(), "RelOutPortDWord");
  }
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
        // The library here is a good one: a load that names the current directory takes it.
        const std::string inCurrentDirectory = std::string("./") + DriverLibraryName();
        std::_Exit(dlopen(inCurrentDirectory.c_str(), RTLD_NOW | RTLD_LOCAL) ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DriverBindingTest, AFailedBindingIsTriedAgainInFull) {
  StandInLoader& loader = UseStandInDriver(StandInLibrary::Absent);
  BindDriver();
  loader.Library = StandInLibrary::MissingOneEntry;
  BindDriver();
  ASSERT_FALSE(DriverBound);
  loader.Library = StandInLibrary::Complete;
  BindDriver();
  EXPECT_TRUE(DriverBound);
  EXPECT_NE(RelOutPortDWord, nullptr);
  EXPECT_EQ(loader.Loaded.size(), 3u);
  EXPECT_EQ(loader.Resolved.size(), 66u) << "every entry point again at each try";
}

TEST_F(DriverBindingTest, ACompleteBindingIsFinal) {
  StandInLoader& loader = UseStandInDriver(StandInLibrary::Complete);
  BindDriver();
  const TGetNumCards bound = GetNumCards;
  loader.Library = StandInLibrary::MissingOneEntry;
  BindDriver();
  EXPECT_EQ(loader.Loaded.size(), 1u) << "nothing is loaded again";
  EXPECT_TRUE(DriverBound);
  EXPECT_EQ(GetNumCards, bound);
}

}  // namespace
