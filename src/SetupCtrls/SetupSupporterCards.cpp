// The supporter's installed-cards window and its File menu entry.
#include <algorithm>
#include <string>

#include "LLZENKWDM.h"
#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/SupportForms.h"
#include "toolkit/Application.h"
#include "toolkit/Menus.h"

namespace {
// The board family has a few cards at most; a driver that answers more is not believed beyond this.
constexpr int kMostCardsListed = 256;
}  // namespace

bool TSetupSupporter::BuildInstalledCards() {
  AddInstalledCardsEntry();
  BuildPCIForm();
  return ListInstalledCards();
}

void TSetupSupporter::AddInstalledCardsEntry() {
  TMainMenu* menu = Application->MainForm()->Menu();
  if (!menu) return;
  TMenuItem* bar = menu->Items();
  for (int i = 0; i < bar->Count(); ++i) {
    TMenuItem* file = bar->Items(i);
    if (file->Caption() != "&File") continue;
    auto* entry = new TMenuItem(file);
    entry->SetName("DisplayPCI");
    entry->SetCaption("Display " + CardName() + " Cards Installed");
    entry->OnClick = [this](TObject* sender) { ShowPCIForm(sender); };
    file->Insert(0, entry);
    return;
  }
}

void TSetupSupporter::BuildPCIForm() {
  auto* window = MakeSupporterWindow<TPCIForm>(Application->MainForm(), "PCIForm", CardName() + " Cards installed",
                                               poDefaultPosOnly);
  FPCIForm = window;
  // The Close button is placed by the width the window has as created, before the window system
  // adds a frame to it.
  const int widthAsCreated = window->Width();
  window->Show();

  window->PCIMemo = PlaceTextMemo(window, "PCIMemo");
  window->PCIMemo->Font().Assign(MakeFont("Tahoma", 10, fsBold, window->PCIMemo->Font().Color()));

  window->CloseButton = PlaceCloseButton(window, (widthAsCreated - 73) / 2,
                                         [this](TObject* sender) { HideParentForm(sender); });
  // Unlike the support window's, this button keeps its place after the fitting.
  FitAroundMemoAndButton(window, window->PCIMemo, window->CloseButton);
}

bool TSetupSupporter::ListInstalledCards() {
  TMemo* memo = FPCIForm->PCIMemo;
  BindDriver();
  bool found = false;
  int count = 0;
  if (GetNumCards) count = GetNumCards();
  if (count > 0) {
    memo->Lines().Clear();
    for (int i = 0; i < std::min(count, kMostCardsListed); ++i) {
      const std::string line = Raise(OnGetCardString, this, i);
      if (line.empty()) continue;
      memo->Lines().Add(line);
      found = true;
    }
  }
  if (!found) memo->SetText("No Card Found");
  if (count > kMostCardsListed)
    memo->Lines().Add("Only the first " + std::to_string(kMostCardsListed) + " of " + std::to_string(count) +
                      " cards are listed.");
  return found;
}

void TSetupSupporter::ShowPCIForm(TObject*) {
  if (!FPCIForm) return;
  FPCIForm->Show();
  FPCIForm->BringToFront();
}
