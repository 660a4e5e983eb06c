// The highlight's menu entry and stepping through the entries of its menu.
#include <algorithm>
#include <string>
#include <vector>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "toolkit/Menus.h"

namespace {

const char* TopCaption(THighlightType type) {
  switch (type) {
    case htOptions: return "&Options";
    case htCalibration: return "&Calibration";
    case htSettings:
    default: return "&Settings";
  }
}

const char* TopNameBase(THighlightType type) {
  switch (type) {
    case htOptions: return "Options";
    case htCalibration: return "Calibration";
    case htSettings:
    default: return "Settings";
  }
}

// The captions a new top-level menu of this type must stand before.
std::vector<std::string> CaptionsAfter(THighlightType type) {
  switch (type) {
    case htSettings: return {"&Calibration", "&Options", "&Help"};
    case htCalibration: return {"&Options", "&Help"};
    case htOptions:
    default: return {"&Help"};
  }
}

// The base followed by the smallest number from 1 up that no component of owner is named.
std::string FreeName(TComponent* owner, const std::string& base) {
  // With Options1 and Options2 taken the result is Options3; without an owner the first candidate
  // is returned at once.
  for (int number = 1;; ++number) {
    std::string candidate = base + std::to_string(number);
    if (!owner || !owner->FindComponent(candidate)) return candidate;
  }
}

// The entry captioned title in the top-level menus captioned caption, with its menu and index.
struct EntryPlace {
  TMenuItem* menu = nullptr;
  int index = -1;
};

EntryPlace FindEntry(TMainMenu* mainMenu, const std::string& caption, const std::string& title) {
  TMenuItem* bar = mainMenu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* top = bar->Items(i);
    if (top->Caption() != caption) continue;
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->Caption() == title) return {top, j};
  }
  return {};
}

}  // namespace

// Each linked circle calls this at its own first paint, and the caption search keeps the entry
// single. The entry's click goes to the circle that added it, which must therefore live as long as
// the entry.
void TBoardHighlight::AddMenuEntry() {
  if (!FMenu) return;
  TComponent* form = FMenu->Owner();
  auto createEntry = [&] {
    auto* entry = new TMenuItem(form);
    entry->SetCaption(FTitle);
    entry->SetName(FreeName(form, FNameStem));
    entry->OnClick = [this](TObject* sender) { MenuEntryClick(sender); };
    return entry;
  };
  const std::string caption = TopCaption(FHighlightType);
  TMenuItem* bar = FMenu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* top = bar->Items(i);
    if (top->Caption() != caption) continue;
    for (int j = 0; j < top->Count(); ++j)
      if (top->Items(j)->Caption() == FTitle) return;  // a linked highlight added the entry
    // An untitled circle gets no entry, though its top-level menu is still made below when absent.
    if (!FTitle.empty()) top->Add(createEntry());
    return;
  }
  auto* top = new TMenuItem(form);
  top->SetCaption(caption);
  top->SetName(FreeName(form, TopNameBase(FHighlightType)));
  // The end of the bar is the fallback. On a bar of Settings, Options, Help, a new Calibration
  // menu stops at Options and goes in at index 1.
  int position = bar->Count();
  const std::vector<std::string> after = CaptionsAfter(FHighlightType);
  for (int i = 0; i < bar->Count(); ++i) {
    if (std::find(after.begin(), after.end(), bar->Items(i)->Caption()) != after.end()) {
      position = i;
      break;
    }
  }
  bar->Insert(position, top);
  if (!FTitle.empty()) top->Add(createEntry());
}

int TBoardHighlight::MenuEntryIndex() const {
  return FMenu ? FindEntry(FMenu, TopCaption(FHighlightType), FTitle).index : -1;
}

void TBoardHighlight::CheckMenuEntry(bool checked) {
  // The circle shows itself pressed while its popup is pinned, as the entry shows its mark.
  AccessibleChanged();
  if (!FMenu) return;
  // The search goes by title, so any linked circle can mark the shared entry, whichever of them
  // added it.
  EntryPlace place = FindEntry(FMenu, TopCaption(FHighlightType), FTitle);
  if (place.menu) place.menu->Items(place.index)->SetChecked(checked);
}

void TBoardHighlight::MenuEntryClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (IsExactly<TMenuItem>(item) && item->Checked()) {
    if (FPopup) {
      FPopup->Close();
    } else if (IsExactly<TBoardImage>(Parent())) {
      // The window may belong to a linked circle rather than to the one the entry calls, so the
      // click is passed to whichever has it.
      ForEachLinked([&](TBoardHighlight* linked) {
        if (linked->FPopup) linked->MenuEntryClick(Sender);
      });
    }
    return;
  }
  // The order matters: entering shows the popup, pinning sets FPinned, and leaving then finds it
  // pinned and does not close it. Leaving first would treat it as a mere hover window.
  Perform(CM_MOUSEENTER, 0, 0);
  PinPopup();
  Perform(CM_MOUSELEAVE, 0, 0);
}

void TBoardHighlight::StepTo(bool forward) {
  if (!FMenu) return;
  EntryPlace place = FindEntry(FMenu, TopCaption(FHighlightType), FTitle);
  if (!place.menu) return;
  const int count = place.menu->Count();
  // Stepping wraps round: of three entries, forward from index 2 gives 0 and back from 0 gives 2.
  // A single entry steps to itself.
  const int target = forward ? (place.index == count - 1 ? 0 : place.index + 1)
                             : (place.index == 0 ? count - 1 : place.index - 1);
  if (FPopup) FPopup->Close();
  TMenuItem* entry = place.menu->Items(target);
  // The sender is this circle, not the menu item, so MenuEntryClick skips its closing branch and
  // opens the target even if its entry is already checked.
  if (entry->OnClick) Raise(entry->OnClick, this);
}

void TBoardHighlight::PreviousClick(TObject*) { StepTo(false); }
void TBoardHighlight::NextClick(TObject*) { StepTo(true); }
