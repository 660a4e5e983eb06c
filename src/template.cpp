/*
 * Keeps the board form's edit and combo boxes in step with the jumper drawings, in both
 * directions: a click on a jumper sets the box, and a change in a box sets the jumpers.
 * DescribeJumpers then renews the accessible descriptions from the jumpers' state. The address and
 * IRQ tables are shared by these handlers and stay null until their panel is first entered, so
 * code that may run earlier tests for null.
 */
#include "template.h"

#include "BaseAddressText.h"
#include "JumperWords.h"
#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/SupportForms.h"
#include "toolkit/Application.h"

// Entry k stands for address bit k + 4, so entry 0 is A4 and entry 5 is A9.
TTwoJumper* AddressJumpers[6];
TLabel* AddressLabels[6];
TTwoJumper* IRQJumpers[7];

// The tables outlive the form. Nulling them also resets the first-entry guards, which test entry
// 0.
TMainForm::~TMainForm() {
  // The tables point into this form's components, which go with it.
  for (auto& jumper : AddressJumpers) jumper = nullptr;
  for (auto& label : AddressLabels) label = nullptr;
  for (auto& jumper : IRQJumpers) jumper = nullptr;
}

void TMainForm::FormActivate(TObject*) {
  // Dropping the handler makes this a one-time setup; otherwise each later activation would run
  // Prepare again and put the three boxes back to their first row.
  OnActivate = nullptr;
  SetSup->Prepare();
  IN0Box->SetItemIndex(0);
  IN1Box->SetItemIndex(0);
  TriStateBox->SetItemIndex(0);
  DescribeJumpers();
}

void TMainForm::DescribeJumpers() {
  // Entry 0 stands for the whole table, because the panel-enter handlers fill all entries before
  // they call this method.
  if (AddressJumpers[0])
    BaseEdit->SetAccessibleDescription(EachCapWords({std::begin(AddressJumpers), std::end(AddressJumpers)}));
  if (IRQJumpers[0]) IRQBox->SetAccessibleDescription(OneCapWords({std::begin(IRQJumpers), std::end(IRQJumpers)}));
  IN0Box->SetAccessibleDescription(ThreePinWords(*IN0Jumper, Label2->Caption(), Label7->Caption()));
  IN1Box->SetAccessibleDescription(ThreePinWords(*IN1Jumper, Label1->Caption(), Label10->Caption()));
  TriStateBox->SetAccessibleDescription(ThreePinWords(*TriStateJumper, Label14->Caption(), Label13->Caption()));
}

void TMainForm::Exit2Click(TObject*) { Close(); }

void TMainForm::PrintSettings1Click(TObject*) { TSettingsSheet(BoardImage1, *SetSup).PrintByUser(this); }

void TMainForm::CopySettings1Click(TObject*) { TSettingsSheet(BoardImage1, *SetSup).CopyToClipboard(); }

void TMainForm::Howtousethisprogram1Click(TObject*) {
  if (SetSup->FHelpForm) SetSup->FHelpForm->Show();
}

void TMainForm::TechnicalSupport1Click(TObject*) {
  if (SetSup->FTechForm) SetSup->FTechForm->Show();
}

void TMainForm::BasePanelEnter(TObject*) {
  if (AddressJumpers[0]) return;
  // Kept before any edit, so that BaseEditChange has a text to go back to if the first input is
  // refused.
  FBaseAddressText = BaseEdit->Text();
  for (int bit = 4; bit <= 9; ++bit) {
    // Rows are 17 pixels apart: A4 lands at 7, A5 at 24 and A9 at 92.
    const int top = 17 * (bit - 5) + 24;
    auto* jumper = new TTwoJumper(this);
    AddressJumpers[bit - 4] = jumper;
    jumper->SetOrientation(otUp);
    // The tag is the address bit, from which JumpersToBaseAddress works out the jumper's weight.
    jumper->SetTag(bit);
    jumper->SetBounds(100, top, jumper->Width(), jumper->Height());
    jumper->SetParent(BasePanel);
    // Closed means 0, so A4 to A7 closed with A8 and A9 open shows address 300 hex.
    jumper->SetClosed(bit <= 7);
    jumper->SetHint("A" + std::to_string(bit));
    jumper->OnClick = [this](TObject* sender) { JumpersToBaseAddress(sender); };

    auto* label = new TLabel(this);
    AddressLabels[bit - 4] = label;
    label->SetAutoSize(true);
    label->Font().SetStyle(fsBold);
    label->SetAlignment(taCenter);
    label->SetBounds(140, top, label->Width(), label->Height());
    label->SetCaption("A" + std::to_string(bit));
    label->SetParent(BasePanel);
  }
  DescribeJumpers();
}

// An open jumper adds its bit's weight and a closed one adds nothing: A8 and A9 open give 256 +
// 512 = 768, or 300 hex. All six open give 3F0 hex. The entries are read without a null test, so
// BasePanelEnter must have filled the table first.
void TMainForm::JumpersToBaseAddress(TObject*) {
  int address = 0;
  for (TTwoJumper* jumper : AddressJumpers)
    if (!jumper->Closed()) address += 1 << jumper->Tag();
  BaseEdit->SetText(FormatHexAddress(address));
  BaseEdit->SetSelStart(0);
  BaseEdit->SetSelLength(3);
}

void TMainForm::BaseEditKeyPress(TObject*, char& Key) { Key = FilterAddressKey(Key); }

void TMainForm::BaseEditChange(TObject*) {
  const std::string text = BaseEdit->Text();
  int value = 0;
  if (!ParseHexAddress(text, value)) {
    // Digits too many for any address (pasted, since typed ones are clamped one by one) are
    // refused, and the box goes back to the address the jumpers show. An emptied box is the user
    // on the way to a new address: it stays.
    if (!text.empty()) BaseEdit->SetText(FBaseAddressText);
    return;
  }
  // The clamped address, not the raw input, goes into the remembered text, the box and the
  // jumpers, so all three agree.
  const int address = ClampAddress(value);
  FBaseAddressText = FormatHexAddress(address);
  BaseEdit->SetText(FBaseAddressText);
  // A zero bit closes its jumper: for 300 hex, A9 and A8 open and A7 to A4 close. Before the panel
  // is first entered there are no jumpers to set.
  for (int bit = 9; bit >= 4; --bit)
    if (TTwoJumper* jumper = AddressJumpers[bit - 4]) jumper->SetClosed(((address >> bit) & 1) == 0);
  DescribeJumpers();
}

void TMainForm::IRQPanelEnter(TObject*) {
  if (IRQJumpers[0]) return;
  TTwoJumper* const inOrder[7] = {IRQ0, IRQ1, IRQ2, IRQ3, IRQ4, IRQ5, IRQ6};
  for (int k = 0; k < 7; ++k) {
    IRQJumpers[k] = inOrder[k];
    // Tags start at 1 because row 0 of the box means that no jumper is closed; IRQ5 gets tag 6.
    IRQJumpers[k]->SetTag(k + 1);
  }
  IRQBox->SetItemIndex(0);
  DescribeJumpers();
}

void TMainForm::IRQJumperClick(TObject* Sender) {
  auto* jumper = static_cast<TTwoJumper*>(Sender);
  // Closing IRQ5 selects row 6; taking its cap off selects row 0. IRQBoxChange then opens all the
  // other jumpers, so at most one stays closed.
  IRQBox->SetItemIndex(static_cast<int>(jumper->Tag()) * (jumper->Closed() ? 1 : 0));
  IRQBoxChange(Sender);
}

void TMainForm::IRQBoxChange(TObject*) {
  // Row i closes entry i - 1 and opens the rest. Row 0 matches no jumper, so it opens them all.
  for (int i = 1; i <= 7; ++i)
    if (IRQJumpers[i - 1]) IRQJumpers[i - 1]->SetClosed(i == IRQBox->ItemIndex());
  DescribeJumpers();
}

namespace {
// Combo index <-> jumper state of the interrupt-enable jumpers.
void InterruptBoxToJumper(TComboBox* box, TThreeJumper* jumper) {
  // The rows run left, right, open, while jsOpen is 0 in the enum, so an index can't simply be
  // cast to a state. An index outside 0 to 2 leaves the jumper alone.
  switch (box->ItemIndex()) {
    case 0: jumper->SetJumperState(jsLeft); break;
    case 1: jumper->SetJumperState(jsRight); break;
    case 2: jumper->SetJumperState(jsOpen); break;
    default: break;
  }
}

// Must stay the exact inverse of InterruptBoxToJumper, or a click would select a row that names
// another position.
void InterruptJumperToBox(TThreeJumper* jumper, TComboBox* box) {
  switch (jumper->JumperState()) {
    case jsOpen: box->SetItemIndex(2); break;
    case jsRight: box->SetItemIndex(1); break;
    case jsLeft: box->SetItemIndex(0); break;
  }
}
}  // namespace

void TMainForm::IN0BoxChange(TObject*) {
  InterruptBoxToJumper(IN0Box, IN0Jumper);
  DescribeJumpers();
}
void TMainForm::IN1BoxChange(TObject*) {
  InterruptBoxToJumper(IN1Box, IN1Jumper);
  DescribeJumpers();
}
void TMainForm::IN0JumperClick(TObject*) {
  InterruptJumperToBox(IN0Jumper, IN0Box);
  DescribeJumpers();
}
void TMainForm::IN1JumperClick(TObject*) {
  InterruptJumperToBox(IN1Jumper, IN1Box);
  DescribeJumpers();
}

void TMainForm::TriStateBoxChange(TObject*) {
  // Only row 0 means left; any other index puts the cap on the right pins.
  TriStateJumper->SetJumperState(TriStateBox->ItemIndex() == 0 ? jsLeft : jsRight);
  DescribeJumpers();
}

// Where the open state is allowed, a click on a right-hand cap takes it off. Turning that into
// left before the box is set makes the cycle left, right, left, and the box needs just two rows.
void TMainForm::TriStateJumperClick(TObject*) {
  // The buffer jumper is never shown off its posts.
  if (TriStateJumper->JumperState() == jsOpen) TriStateJumper->SetJumperState(jsLeft);
  TriStateBox->SetItemIndex(TriStateJumper->JumperState() == jsLeft ? 0 : 1);
  DescribeJumpers();
}
