#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/GraphicControl.h"

class TMainMenu;
class TPopupForm;
class TRadioPanel;

enum THighlightType : std::uint8_t { htOptions = 0, htSettings = 1, htCalibration = 2 };

// A coloured circle over a spot of the board photograph. Hovering it opens a popup window with its
// explanation panel; clicking it pins the popup. Circles on one board picture with equal titles
// and types are linked: they share one popup window and one menu entry.
class TBoardHighlight : public TGraphicControl {
 public:
  explicit TBoardHighlight(TComponent* AOwner);
  ~TBoardHighlight() override;

  bool CreatePopup() const { return FCreatePopup; }
  void SetCreatePopup(bool value) { FCreatePopup = value; }
  THighlightType HighlightType() const { return FHighlightType; }
  void SetHighlightType(THighlightType value);
  TRadioPanel* RadioPanel() const { return FRadioPanel; }
  void SetRadioPanel(TRadioPanel* value);
  // Stores the panel without any check or question.
  void AssignRadioPanel(TRadioPanel* panel);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value);
  const std::string& PlainTitle() const { return FPlainTitle; }
  const std::string& NameStem() const { return FNameStem; }

  bool Hovered() const { return FHovered; }
  bool Emphasized() const { return FEmphasized; }
  bool Pinned() const { return FPinned; }
  bool Prepared() const { return FPrepared; }
  TPopupForm* Popup() const { return FPopup; }
  TMainMenu* MenuRef() const { return FMenu; }
  TColor RingColor() const { return FRingColor; }
  float IdleStrength() const { return FIdleStrength; }
  float HoverStrength() const { return FHoverStrength; }
  float GlowStrength() const { return FGlowStrength; }
  // The hovered and glowing looks, kept from the first paint that showed each of them whole;
  // empty until then.
  const TBitmap& HoverBitmap() const { return FHoverBitmap; }
  const TBitmap& GlowBitmap() const { return FGlowBitmap; }

  void Paint() override;
  TAccessibleRole AccessibleRole() const override { return arPushButton; }
  std::string AccessibleName() const override { return FPlainTitle; }
  // Pressed while its popup is pinned on screen.
  bool AccessibleChecked() const override;
  // Opens and pins the popup as the menu entry does, or closes a pinned one.
  void AccessiblePress() override;
  // Takes the type whose colours the looks show, and forgets the looks kept so far: they are
  // taken afresh from what lies under the circle when next shown.
  void RenderStateBitmaps();
  void SetEmphasis(bool value, bool propagate);
  void ClearHover();
  // Whether other lies on the same board picture with the same title and type.
  bool IsLinkedTo(const TBoardHighlight* other) const;

  void WndProc(TMessage& message) override;
  void MouseEnter(TMessage& message);
  void MouseLeave(TMessage& message);
  void Click() override;
  void ShowPopup();
  void PinPopup();
  void PinLinkedPopup();
  void PopupClose(TObject* Sender, TCloseAction& Action);
  void DoneClick(TObject* Sender);

  void AddMenuEntry();
  // Where the circle's entry stands in its menu; -1 while it has none.
  int MenuEntryIndex() const;
  void CheckMenuEntry(bool checked);
  void MenuEntryClick(TObject* Sender);
  void PreviousClick(TObject* Sender);
  void NextClick(TObject* Sender);

 private:
  void PrepareFirstPaint();
  // The hovered (or glowing) look for this paint, taken now if it can be; null where it is shaded
  // on the canvas instead.
  TBitmap* KeptLook(bool glow);
  void LoadTypeValues();
  // Runs action on every linked highlight, this one included, in the parent's child order.
  void ForEachLinked(const std::function<void(TBoardHighlight*)>& action);
  void SendToLinked(unsigned msg);
  void BuildPopupWindow();
  void StepTo(bool forward);

  TBitmap FGlowBitmap;
  TBitmap FHoverBitmap;
  bool FGlowShaded = false, FHoverShaded = false;
  THighlightType FShadedType = htSettings;  // the looks keep the colours of the type at the capture
  float FIdleStrength = 0;
  float FGlowStrength = 0;
  float FHoverStrength = 0;
  TColor FRingColor = 0;
  THighlightType FHighlightType = htOptions;
  bool FHovered = false;
  TPopupForm* FPopup = nullptr;
  std::string FTitle, FPlainTitle, FNameStem;
  TMainMenu* FMenu = nullptr;
  bool FPrepared = false;
  bool FCreatePopup = true;
  bool FPinned = false;
  TRadioPanel* FRadioPanel = nullptr;
  bool FEmphasized = false;
};
