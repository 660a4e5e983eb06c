/*
 * Reads a board's settings once, at construction, into strings from which the text and the
 * clipboard copy are made; a later edit on a panel reaches them only through a new sheet. One
 * circle stands for each linked set, its panel is entered, and the panel's visible edit and combo
 * boxes become the fields of a section.
 */
#include "SetupCtrls/SettingsSheet.h"

#include <algorithm>
#include <limits>

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SetupSupporter.h"
#include "toolkit/Clipboard.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/Printer.h"

namespace {

// The setting circles with a panel, one for each linked set, in the order their menu lists them
// (the circles' own order until they have entries).
std::vector<TBoardHighlight*> SettingCircles(TBoardImage* board) {
  std::vector<TBoardHighlight*> circles;
  for (int i = 0; i < board->ControlCount(); ++i) {
    auto* circle = dynamic_cast<TBoardHighlight*>(board->Controls(i));
    if (!circle || circle->HighlightType() != htSettings || !circle->RadioPanel()) continue;
    // The first circle found of a linked set represents it; later ones are dropped, or the set
    // would fill several sections.
    if (std::none_of(circles.begin(), circles.end(),
                     [&](TBoardHighlight* taken) { return taken->IsLinkedTo(circle); }))
      circles.push_back(circle);
  }
  // A circle without a menu entry sorts last: indexes 2, -1, 0 come out as 0, 2, -1. The stable
  // sort keeps such circles in control order.
  auto menuPlace = [](const TBoardHighlight* circle) {
    const int index = circle->MenuEntryIndex();
    return index < 0 ? std::numeric_limits<int>::max() : index;
  };
  std::stable_sort(circles.begin(), circles.end(), [&](auto* a, auto* b) { return menuPlace(a) < menuPlace(b); });
  return circles;
}

// The panel's value fields, in tab order.
std::vector<TSheetField> PanelFields(TRadioPanel* panel) {
  std::vector<TWinControl*> fields;
  for (int i = 0; i < panel->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(panel->Controls(i));
    if (control && control->Visible() && (IsExactly<TEdit>(control) || IsExactly<TComboBox>(control)))
      fields.push_back(control);
  }
  std::stable_sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
  std::vector<TSheetField> sheetFields;
  for (TWinControl* field : fields)
    sheetFields.push_back({field->AccessibleName(), field->Text(), field->AccessibleDescription()});
  return sheetFields;
}

}  // namespace

// The supporter is read only here, but the board is kept by pointer and has to outlive the sheet
// for printing.
TSettingsSheet::TSettingsSheet(TBoardImage* board, const TSetupSupporter& supporter)
    : FBoard(board), FHeading(supporter.HeaderLabel() ? supporter.HeaderLabel()->Caption() : supporter.CardName()) {
  for (TBoardHighlight* circle : SettingCircles(board)) {
    // A panel may fill itself in when it is first entered, as its popup enters it; the sheet
    // shows it filled in.
    circle->RadioPanel()->DoEnter();
    FSections.push_back({circle->PlainTitle(), circle, PanelFields(circle->RadioPanel())});
  }
}

std::string TSettingsSheet::Text() const {
  std::string text = FHeading + "\n";
  for (const TSheetSection& section : FSections) {
    for (const TSheetField& field : section.Fields) {
      // The field's name is added only where the section has several fields: caption "Base", field
      // "Low", value "3" and words "on" give "Base, Low: 3; on", but "Base: 3; on" for a single
      // field.
      text += section.Caption + (section.Fields.size() > 1 ? ", " + field.Name : "") + ": " + field.Value;
      if (!field.Words.empty()) text += "; " + field.Words;
      text += "\n";
    }
  }
  return text;
}

void TSettingsSheet::PrintByUser(TForm* owner) const {
  TPrinter printer;
  printer.SetTitle(FHeading);
  if (printer.Execute(owner)) Print(printer);
}

void TSettingsSheet::CopyToClipboard() const { Clipboard().SetAsText(Text()); }
