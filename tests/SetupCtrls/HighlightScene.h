#pragma once
// A small shown window with a board picture and a menu bar ("&File", "&Help"), on which tests
// place highlight circles and explanation panels as a board form would, and drive them with the
// simulated mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Menus.h"

class HighlightScene : public ::testing::Test {
 protected:
  // Where the board picture stands in the window's client area; it does not centre itself.
  static constexpr TRect kBoardBounds{40, 30, 440, 330};
  // A point of the screen outside the window and every popup window.
  static constexpr TPoint kOutside{1000, 700};

  void SetUp() override;
  void TearDown() override;

  // A 60 x 60 circle, placed right of the previous one on parent (by default the board picture),
  // and painted: its looks are rendered and its menu entry added before this returns.
  TBoardHighlight* AddHighlight(const std::string& title, THighlightType type = htSettings,
                                TRadioPanel* panel = nullptr, TWinControl* parent = nullptr);
  // A hidden explanation panel on the window, where a popup window will open.
  TRadioPanel* AddPanel(TRect bounds, const std::string& line = "An explanation.");

  std::vector<std::string> MenuBarCaptions() const;
  TMenuItem* TopMenu(const std::string& caption) const;
  // The captions of the entries of the top-level menu captioned menuCaption.
  std::vector<std::string> EntryCaptions(const std::string& menuCaption) const;

  static void Settle();

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  TBoardImage* board = nullptr;
  TMainMenu* menu = nullptr;

 private:
  int FNextLeft = 10;
};
