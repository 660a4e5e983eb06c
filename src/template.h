#pragma once
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Menus.h"

// The board form of the MX-3348E: the photograph with its circles, the explanation panels with
// their settings, the menus and the setup supporter.
class TMainForm : public TForm {
 public:
  explicit TMainForm(TComponent* AOwner);
  ~TMainForm() override;

  TBoardImage* BoardImage1;
  TBoardHighlight *BaseHighlight, *IRQHighlight, *PPI2Highlight, *BoardHighlight2, *ADHighlight,
      *InterruptControlHighlight, *BufferHighlight;
  TRadioPanel *BasePanel, *IRQPanel, *PPIPanel1, *PPIPanel2, *AD254CTRPanel, *InterruptControlPanel, *BufferControl;
  TEdit* BaseEdit;
  TLabel *Label32, *Label34, *Label35, *Label36, *Label3, *Label4, *Label5;
  TTwoJumper *IRQ0, *IRQ1, *IRQ3, *IRQ2, *IRQ6, *IRQ5, *IRQ4;
  TComboBox* IRQBox;
  TThreeJumper *IN0Jumper, *IN1Jumper;
  TLabel *Label1, *Label2, *Label7, *Label10, *Label11, *Label12;
  TComboBox *IN0Box, *IN1Box;
  TThreeJumper* TriStateJumper;
  TLabel *Label13, *Label14;
  TComboBox* TriStateBox;
  TMainMenu* MainMenu1;
  TMenuItem *File1, *PrintSettings1, *CopySettings1, *Exit2, *Help1, *Howtousethisprogram1, *TechnicalSupport1;
  TSetupSupporter* SetSup;

  void FormActivate(TObject* Sender);
  void Exit2Click(TObject* Sender);
  // The board's settings on paper or as a PDF, and as text on the clipboard.
  void PrintSettings1Click(TObject* Sender);
  void CopySettings1Click(TObject* Sender);
  void Howtousethisprogram1Click(TObject* Sender);
  void TechnicalSupport1Click(TObject* Sender);
  void BasePanelEnter(TObject* Sender);
  void JumpersToBaseAddress(TObject* Sender);
  void BaseEditKeyPress(TObject* Sender, char& Key);
  void BaseEditChange(TObject* Sender);
  void IRQPanelEnter(TObject* Sender);
  void IRQJumperClick(TObject* Sender);
  void IRQBoxChange(TObject* Sender);
  void IN0BoxChange(TObject* Sender);
  void IN1BoxChange(TObject* Sender);
  void IN0JumperClick(TObject* Sender);
  void IN1JumperClick(TObject* Sender);
  void TriStateBoxChange(TObject* Sender);
  void TriStateJumperClick(TObject* Sender);

 private:
  void CreateComponents();
  void BindEvents();
  // Tells each setting which jumpers it calls for, so that a listener hears it in the field.
  void DescribeJumpers();
  // The last address text the jumpers were set from.
  std::string FBaseAddressText;
};

// The address jumpers A4 to A9 and their labels, built when the base-address panel is first
// entered, and the IRQ jumpers in IRQ order, gathered when the IRQ panel is first entered.
extern TTwoJumper* AddressJumpers[6];
extern TLabel* AddressLabels[6];
extern TTwoJumper* IRQJumpers[7];

// The board photograph as the form stores it: class-name length, "TJPEGImage", the 4-byte
// little-endian length of the JPEG stream, the stream.
std::string BoardPictureRecord();
