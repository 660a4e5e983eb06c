#include "SetupCtrls/BoardHighlight.h"

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RingShading.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/TitleNames.h"
#include "toolkit/Application.h"
#include "toolkit/Win32.h"

namespace {

struct TypeValues {
  TColor ring;
  float idle, hover, glow;
};

TypeValues ValuesOf(THighlightType type) {
  switch (type) {
    case htOptions: return {0x00FF0000, 0.25f, 0.5f, 1.0f};
    case htCalibration: return {0x000000FF, 0.5f, 0.75f, 1.0f};
    case htSettings:
    default: return {0x0000FFFF, 0.5f, 0.75f, 1.0f};
  }
}

}  // namespace

TBoardHighlight::TBoardHighlight(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 65, 65);
  // FHighlightType starts as htOptions, so this call passes the setter's equality test and loads
  // the ring values. Were the field to start as htSettings, the setter would return early and
  // leave the strengths at 0.
  SetHighlightType(htSettings);
}

TBoardHighlight::~TBoardHighlight() = default;

void TBoardHighlight::SetHighlightType(THighlightType value) {
  if (value == FHighlightType) return;
  FHighlightType = value;
  LoadTypeValues();
  Invalidate();
}

void TBoardHighlight::LoadTypeValues() {
  const TypeValues values = ValuesOf(FHighlightType);
  FRingColor = values.ring;
  FIdleStrength = values.idle;
  FHoverStrength = values.hover;
  FGlowStrength = values.glow;
}

// The menu entry takes its caption from the title at the first paint and is later looked up by it,
// so the title belongs in place before then.
void TBoardHighlight::SetTitle(const std::string& value) {
  if (value == FTitle) return;
  FTitle = value;
  FPlainTitle = StripAmpersands(value);
  FNameStem = MakeNameStem(value);
}

void TBoardHighlight::Paint() {
  if (Designing()) {
    RenderStateBitmaps();
  } else if (!FPrepared) {
    PrepareFirstPaint();
    FPrepared = true;
  }
  const TypeValues values = ValuesOf(FShadedType);
  if (FHovered || FEmphasized) {
    const bool glow = FHovered && FEmphasized;
    if (TBitmap* look = KeptLook(glow)) {
      BitBlt(Canvas(), 0, 0, Width(), Height(), look->Canvas(), 0, 0, SRCCOPY);
      return;
    }
    ShadeRing(Canvas(), Width() - 1, Height() - 1, glow, values.ring, glow ? values.glow : values.hover);
    return;
  }
  // Most circles stay idle, and a kept idle look would be one more copy of what lies under each
  // circle (nearly a megabyte for the board's circles at two device pixels a pixel): it is
  // shaded afresh at each paint, over what the canvas holds there.
  ShadeRing(Canvas(), Width() - 1, Height() - 1, false, values.ring, values.idle);
}

void TBoardHighlight::RenderStateBitmaps() {
  FShadedType = FHighlightType;
  FGlowShaded = FHoverShaded = false;
}

TBitmap* TBoardHighlight::KeptLook(bool glow) {
  TBitmap& look = glow ? FGlowBitmap : FHoverBitmap;
  bool& kept = glow ? FGlowShaded : FHoverShaded;
  // During a paint the canvas holds what the parent and the lower siblings have just drawn under
  // the circle: the look is taken from there, once all of it is being painted, and again on a
  // canvas of another scale (another screen, or a printed page).
  const bool current = kept && look.Scale() == Canvas().Scale();
  if (!current && Canvas().ClipContains(Rect(0, 0, Width(), Height()))) {
    look.SetScale(Canvas().Scale());
    look.SetSize(Width(), Height());
    if (look.Empty()) return nullptr;
    look.Canvas().CopyRect(Rect(0, 0, Width(), Height()), Canvas(), Rect(0, 0, Width(), Height()));
    const TypeValues values = ValuesOf(FShadedType);
    ShadeRing(look.Canvas(), Width() - 1, Height() - 1, glow, values.ring, glow ? values.glow : values.hover);
    kept = true;
  }
  return kept && look.Scale() == Canvas().Scale() ? &look : nullptr;
}

void TBoardHighlight::PrepareFirstPaint() {
  RenderStateBitmaps();
  // A circle on any other parent gets no menu, and AddMenuEntry, which reads FMenu, is not called
  // for it.
  if (auto* board = dynamic_cast<TBoardImage*>(Parent()); IsExactly<TBoardImage>(board)) {
    FMenu = board->Menu();
    AddMenuEntry();
  } else {
    FMenu = nullptr;
  }
}

bool TBoardHighlight::IsLinkedTo(const TBoardHighlight* other) const {
  return other && other->Parent() == Parent() && IsExactly<TBoardImage>(Parent()) &&
         IsExactly<TBoardHighlight>(this) && IsExactly<TBoardHighlight>(other) && other->FTitle == FTitle &&
         other->FHighlightType == FHighlightType;
}

// The child list is read by index while action runs, so action must not reorder the children;
// SetEmphasis, which does, has a walk of its own.
void TBoardHighlight::ForEachLinked(const std::function<void(TBoardHighlight*)>& action) {
  TWinControl* parent = Parent();
  if (!IsExactly<TBoardImage>(parent)) {
    action(this);
    return;
  }
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* other = dynamic_cast<TBoardHighlight*>(parent->Controls(i));
    // The test for this circle itself is needed for derived classes, which IsLinkedTo turns down.
    // A child that is no highlight arrives as null and fails both tests.
    if (other == this || IsLinkedTo(other)) action(other);
  }
}

void TBoardHighlight::SetEmphasis(bool value, bool propagate) {
  FEmphasized = value;
  BringToFront();
  Invalidate();
  TWinControl* parent = Parent();
  if (!propagate || !IsExactly<TBoardImage>(parent)) return;
  // Bringing a linked highlight to the top moves it to the end of the list: the next child
  // then stands at the same index, and the walk ends one place earlier.
  int index = 0, count = parent->ControlCount();
  // With children A, L1, B, L2, this and a count of 5, L1 moves to the end at index 1 and the
  // count drops to 4. B is then at index 1 and L2 at index 2; moving L2 leaves 3, and the walk
  // ends after this circle without meeting L1 or L2 again.
  while (index < count) {
    auto* other = dynamic_cast<TBoardHighlight*>(parent->Controls(index));
    if (other != this && IsLinkedTo(other)) {
      other->SetEmphasis(value, false);
      --count;
    } else {
      ++index;
    }
  }
}

// FPinned stays set when the window closes and is reset when ShowPopup next finds it hidden, so
// visibility has to be tested too.
bool TBoardHighlight::AccessibleChecked() const { return FPopup && FPopup->Visible() && FPinned; }

void TBoardHighlight::AccessiblePress() {
  // The sender is no menu item, so MenuEntryClick goes straight to opening and pinning.
  if (AccessibleChecked()) DoneClick(this);
  else MenuEntryClick(this);
}

void TBoardHighlight::ClearHover() {
  FHovered = false;
  Invalidate();
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* value) {
  if (value == FRadioPanel) return;
  if (!value) {
    FRadioPanel = nullptr;
    return;
  }
  TWinControl* parent = Parent();
  auto highlightsBeside = [&](const std::function<void(TBoardHighlight*)>& action) {
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
      auto* other = dynamic_cast<TBoardHighlight*>(parent->Controls(i));
      if (other != this && IsExactly<TBoardHighlight>(other)) action(other);
    }
  };
  // One panel serves one linked group only.
  TBoardHighlight* holder = nullptr;
  // A highlight of another title or type that already has this panel blocks the assignment, and
  // the first one in child order is named in the message. Outside design mode the refusal is
  // silent and the old panel stays.
  highlightsBeside([&](TBoardHighlight* other) {
    if (!holder && other->FRadioPanel == value &&
        (other->FTitle != FTitle || other->FHighlightType != FHighlightType))
      holder = other;
  });
  if (holder) {
    if (parent->Designing() && Application)
      Application->MessageBox(value->Name() + " has already been assigned to " + holder->Name() + ".", "Error",
                              MB_OK | MB_ICONERROR);
    return;
  }
  FRadioPanel = value;
  if (!Designing() || Loading() || !Application) return;
  highlightsBeside([&](TBoardHighlight* other) {
    if (other->FTitle != FTitle || other->FHighlightType != FHighlightType || other->FRadioPanel == value) return;
    const std::string question = Name() + "'s RadioPanel property changed. Synchronize linked component " +
                                 other->Name() + "?";
    // AssignRadioPanel stores the panel directly; going through SetRadioPanel would start the same
    // round of questions from the other circle.
    if (Application->MessageBox(question, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES)
      other->AssignRadioPanel(value);
  });
}

void TBoardHighlight::AssignRadioPanel(TRadioPanel* panel) {
  if (panel != FRadioPanel) FRadioPanel = panel;
}
