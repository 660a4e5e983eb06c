// Component names under a user's locale whose case rules differ from ASCII's.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "toolkit/Component.h"

namespace {

// Under the Turkish locale the C library pairs I with dotless i and dotted I with i, so 'I' and
// 'i' are no pair there. The system carries only the C locale: the test compiles the Turkish one
// from the system's locale sources into the build tree, once.
class TurkishLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("SETTINGS_BUILD_DIR");
    const std::string directory = std::string(build ? build : ".") + "/locales";
    if (!std::filesystem::exists(directory + "/tr_TR.UTF-8")) {
      std::filesystem::create_directories(directory);
      const std::string command = "localedef -i tr_TR -f UTF-8 " + directory + "/tr_TR.UTF-8 >/dev/null 2>&1";
      // A failure shows in the assertion below, which names the folder.
      if (std::system(command.c_str()) != 0) std::filesystem::remove_all(directory + "/tr_TR.UTF-8");
    }
    setenv("LOCPATH", directory.c_str(), 1);
    previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr) << "could not make the locale in " << directory;
  }
  void TearDown() override {
    std::setlocale(LC_ALL, previous.c_str());
    unsetenv("LOCPATH");
  }
  std::string previous;
};

TEST_F(TurkishLocaleTest, NamesMatchWithoutRegardToAsciiCase) {
  EXPECT_TRUE(SameText("IRQ1", "irq1"));
  EXPECT_TRUE(SameText("PCIForm", "pciform"));
  EXPECT_FALSE(SameText("IRQ1", "IRQ2"));
  TComponent owner(nullptr);
  auto* highlight = new TComponent(&owner);
  highlight->SetName("InterruptControl1");
  EXPECT_EQ(owner.FindComponent("interruptcontrol1"), highlight);
  EXPECT_EQ(owner.FindComponent("INTERRUPTCONTROL1"), highlight);
}

}  // namespace
