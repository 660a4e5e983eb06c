/*
 * Draws a shaded ring over a copy of whatever lies beneath it, and keeps circles of equal title
 * and type acting together. The first paint captures the background and, on a board picture, adds
 * the menu entry; later paints reuse the capture unless it was incomplete. The hovered and glowing
 * looks are built from that capture on demand and dropped when a new one is taken. Linked circles
 * are found by walking the parent's children each time, so no list of them has to be kept up to
 * date.
 */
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
  // A capture reads the window's own pixels, so it has to come before this paint draws the ring,
  // or the ring would become part of the background.
  if (Designing()) {
    RenderStateBitmaps();
  } else if (!FPrepared) {
    PrepareFirstPaint();
    FPrepared = true;
  } else if (!FLooksWhole) {
    RenderStateBitmaps();
  }
  // Hovered and emphasized together give the glow, either one alone the hover look, and neither
  // the idle ring shaded below.
  if (FHovered || FEmphasized) {
    const TBitmap& look = FHovered && FEmphasized ? GlowBitmap() : HoverBitmap();
    BitBlt(Canvas(), 0, 0, Width(), Height(), const_cast<TBitmap&>(look).Canvas(), 0, 0, SRCCOPY);
    return;
  }
  // Most circles stay idle, and a kept idle look would be one more copy of what lies under each
  // circle (nearly a megabyte for the board's circles at two device pixels a pixel): it is
  // shaded afresh on the window at each paint instead.
  BitBlt(Canvas(), 0, 0, Width(), Height(), FBackground.Canvas(), 0, 0, SRCCOPY);
  ShadeRing(Canvas(), FBackground.Width() - 1, FBackground.Height() - 1, false, ValuesOf(FShadedType).ring,
            ValuesOf(FShadedType).idle);
}

void TBoardHighlight::RenderStateBitmaps() {
  const int width = Width(), height = Height();
  // Where the circle reaches past the window there is no photograph to take: the looks are
  // taken again at a paint that finds all of it on the window (the board centres itself at its
  // first paint, and a window can be scrolled).
  FLooksWhole = Canvas().TargetContains(Rect(0, 0, width, height));
  FBackground.SetScale(Canvas().Scale());
  FBackground.SetSize(width, height);
  if (!FBackground.Empty())
    FBackground.Canvas().CopyRect(Rect(0, 0, width, height), Canvas(), Rect(0, 0, width, height));
  FShadedType = FHighlightType;
  // Both looks were shaded over the previous background; clearing the flags makes the next request
  // for each shade it again.
  FGlowShaded = FHoverShaded = false;
}

const TBitmap& TBoardHighlight::HoverBitmap() {
  // The strength comes from FShadedType, not from FHoverStrength, which already follows a type set
  // since the capture.
  if (!FHoverShaded) ShadeLook(FHoverBitmap, false, ValuesOf(FShadedType).hover);
  FHoverShaded = true;
  return FHoverBitmap;
}

const TBitmap& TBoardHighlight::GlowBitmap() {
  if (!FGlowShaded) ShadeLook(FGlowBitmap, true, ValuesOf(FShadedType).glow);
  FGlowShaded = true;
  return FGlowBitmap;
}

void TBoardHighlight::ShadeLook(TBitmap& look, bool glow, float strength) {
  const int width = FBackground.Width(), height = FBackground.Height();
  look.SetScale(FBackground.Scale());
  look.SetSize(width, height);
  if (look.Empty()) return;
  look.Canvas().CopyRect(Rect(0, 0, width, height), FBackground.Canvas(), Rect(0, 0, width, height));
  // Width and height go in less one: a circle of 65 by 65 passes 64 and 64.
  ShadeRing(look.Canvas(), width - 1, height - 1, glow, ValuesOf(FShadedType).ring, strength);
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
