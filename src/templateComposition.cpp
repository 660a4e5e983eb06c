// What the board form's description holds: its components in creation order, their stored
// properties and the event bindings.
#include <cstring>

#include "template.h"
#include "toolkit/Stream.h"

extern const unsigned char kBoardJpeg[];
extern const unsigned kBoardJpegSize;

// Builds the stored form of the board picture: one length byte, the class name, the data size in
// four bytes and then the JPEG bytes. CreateComponents hands the result to the picture's ReadData.
// With this class name the part before the image is 1 + 10 + 4 = 15 bytes long.
std::string BoardPictureRecord() {
  static const char kClassName[] = "TJPEGImage";
  std::string record;
  // The name is length-prefixed and stored without its terminator, which strlen does not count.
  // One byte holds the length, so a name may have at most 255 characters; "TJPEGImage" gives 10.
  record += static_cast<char>(std::strlen(kClassName));
  record += kClassName;
  // Lowest byte first: a size of 0x00012345 is written as 45 23 01 00.
  for (int shift = 0; shift < 32; shift += 8) record += static_cast<char>((kBoardJpegSize >> shift) & 0xFF);
  // The explicit length matters, since JPEG data contains zero bytes at which a plain C string
  // append would stop.
  record.append(reinterpret_cast<const char*>(kBoardJpeg), kBoardJpegSize);
  return record;
}

namespace {

// The owner goes to the constructor and the parent is the control the new one sits in; they differ
// for nested controls, which the form owns but a panel or the board holds. Bounds are set before
// the parent, so the control has its place by the time it joins it.
template <typename T>
T* Make(TComponent* owner, TWinControl* parent, const char* name, TRect bounds) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  control->SetParent(parent);
  return control;
}

// Labels keep auto-size on: the stored width fits the designer's font, ours may be wider.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, TRect bounds, const char* caption) {
  auto* label = Make<TLabel>(owner, parent, name, bounds);
  label->SetCaption(caption);
  return label;
}

// Takes the board itself as parent, so the bounds of a highlight count from the board's top left
// corner, not the form's. The panel belonging to it is not set here, because the panels are
// created later; CreateComponents links them at its end.
TBoardHighlight* MakeHighlight(TComponent* owner, TBoardImage* board, const char* name, TRect bounds,
                               THighlightType type, const char* title) {
  auto* highlight = Make<TBoardHighlight>(owner, board, name, bounds);
  highlight->SetHighlightType(type);
  highlight->SetTitle(title);
  return highlight;
}

// Each entry of lines becomes one entry of the panel's Lines. Adjacent string literals without a
// comma between them are joined by the compiler into a single entry, so a comma added or lost in a
// call changes the number of lines.
TRadioPanel* MakePanel(TComponent* owner, TWinControl* parent, const char* name, TRect bounds, int tabOrder,
                       std::initializer_list<const char*> lines) {
  auto* panel = Make<TRadioPanel>(owner, parent, name, bounds);
  panel->SetBevelOuter(bvNone);
  panel->SetTabOrder(tabOrder);
  for (const char* line : lines) panel->Lines().Add(line);
  return panel;
}

// Items are added in the order given, and that order fixes the index of each choice. Reordering a
// list in a call therefore changes what an index stands for.
TComboBox* MakeCombo(TComponent* owner, TWinControl* parent, const char* name, TRect bounds, TComboBoxStyle style,
                     int tabOrder, std::initializer_list<const char*> items) {
  auto* box = Make<TComboBox>(owner, parent, name, bounds);
  box->SetStyle(style);
  box->SetItemHeight(13);
  box->SetTabOrder(tabOrder);
  for (const char* item : items) box->Items().Add(item);
  return box;
}

// Menu items have no bounds and hang from another item instead of a control, so Make does not fit
// them. Items are added to the parent in the order of the calls.
TMenuItem* MakeMenuItem(TComponent* owner, TMenuItem* parent, const char* name, const char* caption) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

}  // namespace

// Components must exist before BindEvents, which dereferences their fields. Binding last also
// means that values set during creation, such as the text of BaseEdit, cannot reach the form's
// handlers. The loading state spans all of it, from the first property to the last binding.
TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  SetLoading(true);
  SetName("MainForm");
  SetCaption("Setup");
  SetBounds(206, 87, 981, 682);
  SetWindowState(wsMaximized);
  SetAlign(alClient);
  SetColor(clWhite);
  Font().SetName("MS Sans Serif");
  // In the Windows convention a negative height measures the characters without the internal
  // leading. At 96 dots per inch, 8 points are 8 * 96 / 72 = 10.7, rounded to 11 pixels.
  Font().SetHeight(-11);
  Font().SetColor(clWindowText);
  Font().SetStyle(0);
  SetPosition(poDesigned);
  CreateComponents();
  BindEvents();
  SetLoading(false);
}

// Runs once, from the constructor, since each call would create a second set of components. Every
// parent is created ahead of its children because the children receive its pointer, while links
// between siblings wait until the end.
void TMainForm::CreateComponents() {
  BoardImage1 = Make<TBoardImage>(this, this, "BoardImage1", Bounds(238, 58, 499, 498));
  // The highlights are placed within this frame of 499 by 498 pixels: BoardHighlight2, for one,
  // ends at 427 + 71 = 498, the bottom edge. Auto-size is switched off before the picture is
  // loaded, so that the picture's own size does not decide the frame.
  BoardImage1->SetAutoSize(false);
  // The stream is a local object and ends with this method, so the picture has to be read from it
  // here.
  TMemoryStream pictureData(BoardPictureRecord());
  BoardImage1->Picture()->ReadData(pictureData);
  BoardImage1->SetStretch(true);
  BoardImage1->SetHint("MX-3348E board");

  BaseHighlight = MakeHighlight(this, BoardImage1, "BaseHighlight", Bounds(145, 260, 33, 84), htSettings,
                                "&Base Address");
  IRQHighlight = MakeHighlight(this, BoardImage1, "IRQHighlight", Bounds(68, 145, 36, 98), htSettings, "&IRQ Level");
  PPI2Highlight = MakeHighlight(this, BoardImage1, "PPI2Highlight", Bounds(89, 2, 312, 66), htOptions,
                                "PPI &0 Connector");
  BoardHighlight2 = MakeHighlight(this, BoardImage1, "BoardHighlight2", Bounds(88, 427, 313, 71), htOptions,
                                  "PPI &1 Connector");
  // The highlight is 313 by 71 pixels, already within 400 by 400, so these limits leave the bounds
  // given above as they are.
  TSizeConstraints limits;
  limits.MaxHeight = 400;
  limits.MaxWidth = 400;
  BoardHighlight2->SetConstraints(limits);
  ADHighlight = MakeHighlight(this, BoardImage1, "ADHighlight", Bounds(434, 310, 64, 65), htOptions,
                              "&Counter/Timer Connector");
  InterruptControlHighlight = MakeHighlight(this, BoardImage1, "InterruptControlHighlight", Bounds(187, 235, 39, 47),
                                            htSettings, "&Interrupt Enable Jumpers");
  BufferHighlight = MakeHighlight(this, BoardImage1, "BufferHighlight", Bounds(357, 192, 47, 21), htSettings,
                                  "I/O Buffer Jumper");

  BasePanel = MakePanel(this, this, "BasePanel", Bounds(64, 104, 177, 153), 1,
                        {"Enter the base address(in hex, from 00 to 3F0) on the left, then set the card's "
                         "address jumpers to match the ones on the right."});
  // Tab orders count within the parent: 0 here is the first place inside BasePanel, which itself
  // has place 1 on the form.
  BaseEdit = Make<TEdit>(this, BasePanel, "BaseEdit", Bounds(24, 60, 41, 21));
  BaseEdit->SetTabOrder(0);
  // Hexadecimal 300, which is 768 and lies within the 00 to 3F0 range named in the panel's text.
  BaseEdit->SetText("300");
  BaseEdit->SetHint("Base address (hexadecimal)");

  IRQPanel = MakePanel(this, this, "IRQPanel", Bounds(375, 10, 257, 135), 2,
                       {"Set these jumpers to specify what IRQ the card generates interrupts on. If set to "
                        "\"None\", no interrupts will be generated."});
  // The label names say nothing about their jumpers; the vertical position pairs them. Label32
  // with the caption "7" lies at 62, beside the jumper IRQ3 at 58. From top to bottom the captions
  // read 3, 4, 5, 7, 10, 11, 12.
  Label32 = MakeLabel(this, IRQPanel, "Label32", Bounds(190, 62, 6, 13), "7");
  Label34 = MakeLabel(this, IRQPanel, "Label34", Bounds(190, 44, 6, 13), "5");
  Label35 = MakeLabel(this, IRQPanel, "Label35", Bounds(190, 27, 6, 13), "4");
  Label36 = MakeLabel(this, IRQPanel, "Label36", Bounds(190, 10, 6, 13), "3");
  Label3 = MakeLabel(this, IRQPanel, "Label3", Bounds(187, 110, 12, 13), "12");
  Label4 = MakeLabel(this, IRQPanel, "Label4", Bounds(187, 95, 12, 13), "11");
  Label5 = MakeLabel(this, IRQPanel, "Label5", Bounds(186, 78, 12, 13), "10");
  // The number in the field name is the jumper's place from the top, counted from 0, and not its
  // interrupt: the field IRQ3 stands for IRQ 7. The bounds place the jumpers, so their creation
  // order need not follow their numbers.
  IRQ0 = Make<TTwoJumper>(this, IRQPanel, "IRQ0", Bounds(208, 7, 34, 18));
  IRQ1 = Make<TTwoJumper>(this, IRQPanel, "IRQ1", Bounds(208, 24, 34, 18));
  IRQ3 = Make<TTwoJumper>(this, IRQPanel, "IRQ3", Bounds(208, 58, 34, 18));
  IRQ2 = Make<TTwoJumper>(this, IRQPanel, "IRQ2", Bounds(208, 41, 34, 18));
  IRQ6 = Make<TTwoJumper>(this, IRQPanel, "IRQ6", Bounds(208, 108, 34, 18));
  IRQ5 = Make<TTwoJumper>(this, IRQPanel, "IRQ5", Bounds(208, 92, 34, 17));
  IRQ4 = Make<TTwoJumper>(this, IRQPanel, "IRQ4", Bounds(208, 75, 34, 18));
  // Names for screen readers: the IRQ each jumper stands for.
  const std::pair<TTwoJumper*, const char*> irqNames[] = {{IRQ0, "IRQ 3"}, {IRQ1, "IRQ 4"},  {IRQ2, "IRQ 5"},
                                                          {IRQ3, "IRQ 7"}, {IRQ4, "IRQ 10"}, {IRQ5, "IRQ 11"},
                                                          {IRQ6, "IRQ 12"}};
  for (const auto& [jumper, name] : irqNames) jumper->SetHint(name);
  // Index 0 is "None", and index n from 1 to 7 belongs to the jumper field with number n - 1.
  // Index 4, "IRQ7", thus goes with the field IRQ3. Keep this list and the jumper names above in
  // step.
  IRQBox = MakeCombo(this, IRQPanel, "IRQBox", Bounds(32, 53, 105, 21), csDropDown, 0,
                     {"None", "IRQ3", "IRQ4", "IRQ5", "IRQ7", "IRQ10", "IRQ11", "IRQ12"});
  IRQBox->SetHint("IRQ level");

  // The panel numbers run against the connector numbers: PPIPanel1 describes the second PPI and
  // PPIPanel2 the first.
  PPIPanel1 = MakePanel(this, this, "PPIPanel1", Bounds(752, 480, 194, 9), 3,
                        {"These pins are the connector for the second PPI."});
  PPIPanel2 = MakePanel(this, this, "PPIPanel2", Bounds(656, 24, 194, 9), 4,
                        {"These pins are the connector for the first PPI."});
  AD254CTRPanel = MakePanel(this, this, "AD254CTRPanel", Bounds(720, 248, 194, 9), 5,
                            {"These pins are the connector for the 82C54 counter/timer."});

  // Three separate lines, one for each jumper position, in the same order as the entries of IN0Box
  // and IN1Box: enabled, gated, disabled.
  InterruptControlPanel = MakePanel(
      this, this, "InterruptControlPanel", Bounds(56, 424, 249, 121), 6,
      {"Interrupts are always enabled if the jumper is installed in the IEN position.",
       "Interrupts are enabled if Port C bit 7 is low and the jumper is in the INP position.",
       "Interrupts are disabled if the jumper is off the posts. "});
  // Interrupt 0 is the right-hand jumper, at 60, and interrupt 1 the left-hand one, at 19. Both
  // are turned upright, hence 18 wide and 43 high, where TriStateJumper lies flat with 43 by 18.
  IN0Jumper = Make<TThreeJumper>(this, InterruptControlPanel, "IN0Jumper", Bounds(60, 40, 18, 43));
  IN0Jumper->SetJumperState(jsLeft);
  IN0Jumper->SetOrientation(otRight);
  IN1Jumper = Make<TThreeJumper>(this, InterruptControlPanel, "IN1Jumper", Bounds(19, 40, 18, 43));
  IN1Jumper->SetJumperState(jsLeft);
  IN1Jumper->SetOrientation(otRight);
  // Names for screen readers, with the labels at the ends that the position ("on the top pair") means.
  IN0Jumper->SetHint("Interrupt 0 jumper, IEN at the top, INP at the bottom");
  IN1Jumper->SetHint("Interrupt 1 jumper, IEN at the top, INP at the bottom");
  // The IEN labels at 24 lie above the jumpers, which span 40 to 83, and the INP labels at 88 lie
  // below them. Moving a jumper means moving its two labels as well.
  Label1 = MakeLabel(this, InterruptControlPanel, "Label1", Bounds(16, 24, 24, 13), "IEN1");
  Label2 = MakeLabel(this, InterruptControlPanel, "Label2", Bounds(56, 24, 24, 13), "IEN0");
  Label7 = MakeLabel(this, InterruptControlPanel, "Label7", Bounds(56, 88, 24, 13), "INP0");
  Label10 = MakeLabel(this, InterruptControlPanel, "Label10", Bounds(16, 88, 24, 13), "INP1");
  Label11 = MakeLabel(this, InterruptControlPanel, "Label11", Bounds(104, 16, 90, 13), "Interrupt 0 Jumpers");
  Label12 = MakeLabel(this, InterruptControlPanel, "Label12", Bounds(104, 64, 90, 13), "Interrupt 1 Jumpers");
  // Both interrupt boxes share one entry order, with enabled at index 0. TriStateBox differs:
  // there index 0 is gated and index 1 enabled.
  IN0Box = MakeCombo(this, InterruptControlPanel, "IN0Box", Bounds(104, 32, 137, 21), csDropDownList, 0,
                     {"Interrupts Enabled", "Interrupts Gated", "Interrupts Disabled"});
  IN1Box = MakeCombo(this, InterruptControlPanel, "IN1Box", Bounds(104, 80, 137, 21), csDropDownList, 1,
                     {"Interrupts Enabled", "Interrupts Gated", "Interrupts Disabled"});
  // Names for screen readers: the label above each box.
  Label11->SetFocusControl(IN0Box);
  Label12->SetFocusControl(IN1Box);

  // Four literals but two lines: only the comma after "always enabled. " separates entries.
  BufferControl = MakePanel(this, this, "BufferControl", Bounds(536, 384, 281, 100), 7,
                            {"When the jumper is in the BEN (Buffer Enable) position, the I/O buffers are "
                             "always enabled. ",
                             "When the jumper is in the TST (Tristate) position, the enabled/disabled state "
                             "is controlled by a register. "});
  TriStateJumper = Make<TThreeJumper>(this, BufferControl, "TriStateJumper", Bounds(115, 16, 43, 18));
  TriStateJumper->SetJumperState(jsLeft);
  TriStateJumper->SetHint("I/O buffer jumper, TST on the left, BEN on the right");
  Label13 = MakeLabel(this, BufferControl, "Label13", Bounds(155, 40, 22, 13), "BEN");
  Label14 = MakeLabel(this, BufferControl, "Label14", Bounds(99, 40, 21, 13), "TST");
  // The first two entries follow the jumper from left to right: gated for TST, enabled for BEN.
  TriStateBox = MakeCombo(this, BufferControl, "TriStateBox", Bounds(24, 72, 241, 21), csDropDownList, 0,
                          {"I/O Buffers Gated (ADVANCED)", "I/O Buffers Enabled (RECOMMENDED)", ""});
  TriStateBox->SetHint("I/O buffers");

  MainMenu1 = new TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  File1 = MakeMenuItem(this, MainMenu1->Items(), "File1", "&File");
  PrintSettings1 = MakeMenuItem(this, File1, "PrintSettings1", "&Print Settings...");
  // A shortcut is a key code combined with modifier bits. Letter keys have the code of their
  // capital, so the character must be upper case: a small 'p' is 0x70, which is the code of F1.
  PrintSettings1->SetShortCut(scCtrl | 'P');
  CopySettings1 = MakeMenuItem(this, File1, "CopySettings1", "&Copy Settings");
  // No field keeps this item, as no event is bound to it; it stays reachable through File1.
  MakeMenuItem(this, File1, "N1", "-");
  Exit2 = MakeMenuItem(this, File1, "Exit2", "&Exit");
  Exit2->SetShortCut(scCtrl | 'Q');
  Help1 = MakeMenuItem(this, MainMenu1->Items(), "Help1", "&Help");
  Howtousethisprogram1 = MakeMenuItem(this, Help1, "Howtousethisprogram1", "H&ow to use this program");
  Howtousethisprogram1->SetShortCut(VK_F1);
  TechnicalSupport1 = MakeMenuItem(this, Help1, "TechnicalSupport1", "&Technical Support");

  // Created without Make, since it gets neither bounds nor a parent, just the form as owner.
  SetSup = new TSetupSupporter(this);
  SetSup->SetName("SetSup");
  SetSup->CompanyName = "BRAXO";
  SetSup->CardNameA = "MX-3348E";
  SetSup->CardNameB = "MX-3348";
  SetSup->CallHow = "weekdays from 8 a.m. to 5 p.m. Central European Time at +49 30 5550 1234";
  SetSup->Channels = 0;
  SetSup->ChangeButtons = true;

  // References between components are resolved once everything exists.
  BaseHighlight->SetRadioPanel(BasePanel);
  IRQHighlight->SetRadioPanel(IRQPanel);
  // The names cross over here: PPI2Highlight, titled PPI 0, opens the text on the first PPI in
  // PPIPanel2, and BoardHighlight2, titled PPI 1, the text on the second in PPIPanel1. Matching
  // them by number would swap the explanations.
  PPI2Highlight->SetRadioPanel(PPIPanel2);
  BoardHighlight2->SetRadioPanel(PPIPanel1);
  ADHighlight->SetRadioPanel(AD254CTRPanel);
  InterruptControlHighlight->SetRadioPanel(InterruptControlPanel);
  BufferHighlight->SetRadioPanel(BufferControl);
  BoardImage1->SetFirst(BaseHighlight);
  BoardImage1->SetMenu(MainMenu1);
  SetMenu(MainMenu1);
}

// Forwards component events to the form's methods. The bindings capture the form as a plain
// pointer, so no event may fire after the form is gone. Of the panels, just BasePanel and IRQPanel
// report being entered.
void TMainForm::BindEvents() {
  OnActivate = [this](TObject* s) { FormActivate(s); };
  PrintSettings1->OnClick = [this](TObject* s) { PrintSettings1Click(s); };
  CopySettings1->OnClick = [this](TObject* s) { CopySettings1Click(s); };
  Exit2->OnClick = [this](TObject* s) { Exit2Click(s); };
  Howtousethisprogram1->OnClick = [this](TObject* s) { Howtousethisprogram1Click(s); };
  TechnicalSupport1->OnClick = [this](TObject* s) { TechnicalSupport1Click(s); };
  BasePanel->OnEnter = [this](TObject* s) { BasePanelEnter(s); };
  BaseEdit->OnChange = [this](TObject* s) { BaseEditChange(s); };
  // The key is passed on by reference, so a change the handler makes to it reaches the caller.
  BaseEdit->OnKeyPress = [this](TObject* s, char& key) { BaseEditKeyPress(s, key); };
  IRQPanel->OnEnter = [this](TObject* s) { IRQPanelEnter(s); };
  // One handler serves all seven jumpers; the sender passed along tells it which one was clicked.
  for (TTwoJumper* jumper : {IRQ0, IRQ1, IRQ2, IRQ3, IRQ4, IRQ5, IRQ6})
    jumper->OnClick = [this](TObject* s) { IRQJumperClick(s); };
  IRQBox->OnChange = [this](TObject* s) { IRQBoxChange(s); };
  IN0Box->OnChange = [this](TObject* s) { IN0BoxChange(s); };
  IN1Box->OnChange = [this](TObject* s) { IN1BoxChange(s); };
  IN0Jumper->OnClick = [this](TObject* s) { IN0JumperClick(s); };
  IN1Jumper->OnClick = [this](TObject* s) { IN1JumperClick(s); };
  TriStateBox->OnChange = [this](TObject* s) { TriStateBoxChange(s); };
  TriStateJumper->OnClick = [this](TObject* s) { TriStateJumperClick(s); };
}
