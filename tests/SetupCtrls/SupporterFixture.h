#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/SetupSupporter.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Menus.h"

// A plain main form (not shown) with a main menu whose "&File" menu holds one entry, and a setup
// supporter on it. Message boxes are recorded and answered with nextAnswer.
class SupporterFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Delivers one tick of the supporter's timer, as the system would.
  void Tick();
  // Adds a top-level menu with one entry to the form's main menu.
  TMenuItem* AddMenu(const std::string& caption);
  // Checks one of the supporter's windows: owned by the main form, named, captioned, stay-on-top.
  void ExpectWindow(TForm* window, const char* name, const char* caption, TPosition position) const;

  struct Box {
    std::string text, caption;
    unsigned flags;
  };
  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  TMainMenu* menu = nullptr;
  TMenuItem* fileMenu = nullptr;
  TSetupSupporter* sup = nullptr;
  std::vector<Box> boxes;
  int nextAnswer = IDOK;
};
