#pragma once
#include <string>
#include <vector>

class TBoardHighlight;
class TBoardImage;
class TForm;
class TPrinter;
class TRadioPanel;
class TSetupSupporter;

// A field of an explanation panel as the sheet records it: its name, its value as the field shows
// it, and the jumpers it calls for in the words a listener hears beside it.
struct TSheetField {
  std::string Name, Value, Words;
};

// What one setting circle puts on the sheet: its title and its panel's fields, in tab order.
struct TSheetSection {
  std::string Caption;
  TBoardHighlight* Circle = nullptr;
  std::vector<TSheetField> Fields;
};

// A board's settings on one page, to take to the board: the heading of the board form, a picture
// of the board with its setting circles numbered, and for each setting circle, in its menu's
// order, its panel's jumpers drawn as the popup draws them, with each field's value and words.
// Its settings as plain text too, a line for each field with its value and words, for the
// clipboard. A panel is entered before it is read, as its popup enters it: a panel that fills
// itself in at its first entry shows filled in, and its OnEnter runs at every entry anyway.
class TSettingsSheet {
 public:
  TSettingsSheet(TBoardImage* board, const TSetupSupporter& supporter);

  const std::vector<TSheetSection>& Sections() const { return FSections; }
  std::string Text() const;
  // Lays the sheet out on the printer's page and prints it.
  void Print(TPrinter& printer) const;
  // Asks for a printer (or a file) in the desktop's print dialog and prints the sheet there;
  // nothing when the user cancels.
  void PrintByUser(TForm* owner) const;
  void CopyToClipboard() const;

 private:
  TBoardImage* FBoard;
  std::string FHeading;
  std::vector<TSheetSection> FSections;
};
