#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "template.h"
#include "toolkit/Application.h"

class FakeWindowManager;

// The real board form, shown and painted, with message boxes recorded instead of shown.
class BoardFormFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Lets the window system deliver pending events (activation, paints).
  void Settle();
  // Runs a first timer tick of the supporter, as 100 ms after start.
  void Tick();
  // Opens the circle's popup and pins it, with the mouse as the user does.
  void OpenPinned(TBoardHighlight* circle);

  struct Box {
    std::string text, caption;
    unsigned flags;
  };
  // The help window opens 100 ms after start and lies over the board; most tests close it first,
  // as a user would. Set to false in a constructor to keep it pending.
  bool dismissHelp = true;
  FakeWindowManager* wm = nullptr;
  std::unique_ptr<TApplication> application;
  TMainForm* form = nullptr;
  std::vector<Box> boxes;
  int nextAnswer = 1;
};
