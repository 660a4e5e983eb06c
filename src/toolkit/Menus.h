#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Component.h"

// A menu entry's key, as the platform codes it: a virtual key (an upper-case letter, a digit, or
// VK_F1 to VK_F12) with any of scShift, scCtrl and scAlt added.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
constexpr TShortCut VK_F1 = 0x70;

class QAction;
class QMenu;
class QMenuBar;
class TForm;

// One item of a menu: a top-level menu of the menu bar, or an entry in one. An entry captioned
// "-" is a separator line.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  // The key that chooses the entry, shown beside it. It works in every window of the program, as
  // the main menu's keys do on the platform.
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int index) const { return FItems.at(index); }
  TMenuItem* Parent() const { return FParent; }
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);

  TNotifyEvent OnClick;
  virtual void Click();

  // The Qt side: an action for every item, a menu for items that hold entries.
  QAction* Action();
  QMenu* Submenu();

 private:
  void Changed();
  void SyncAction();
  std::string FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  TShortCut FShortCut = 0;
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
  QAction* FAction = nullptr;
  QMenu* FSubmenu = nullptr;
  friend class TMainMenu;
  class TMainMenu* FMenu = nullptr;  // the main menu whose bar shows this item, if any
};

// The menu bar of a form; its Items are the top-level menus.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;
  TMenuItem* Items() { return &FItems; }
  void SetWindow(TForm* form) { FWindow = form; }
  TForm* Window() const { return FWindow; }
  // Puts the top-level menus into a Qt menu bar, in order.
  void FillMenuBar(QMenuBar* bar);
  void Changed();

 private:
  TMenuItem FItems;
  TForm* FWindow = nullptr;
};
