#pragma once
#include <string>
#include <typeinfo>

#include "toolkit/Colors.h"
#include "toolkit/Component.h"
#include "toolkit/Font.h"
#include "toolkit/Messages.h"
#include "toolkit/Types.h"

class TWinControl;
class TForm;

struct TSizeConstraints {
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;  // 0: no limit
};

// Anything that can sit on a window: position, size, visibility, colour, font, text, messages.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  virtual bool IsWindowed() const { return false; }
  // The form that directly or indirectly contains this control (or the control itself).
  TForm* ParentForm();

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
  void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  const TSizeConstraints& Constraints() const { return FConstraints; }
  // Takes the constraints and keeps the bounds within them.
  void SetConstraints(const TSizeConstraints& constraints);
  // The constraints changed (a form hands its smallest size to its window).
  virtual void ConstraintsChanged() {}

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible here and in every parent up to a shown window.
  bool Showing() const;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors value);
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);
  // Asked while auto-sizing: may change the proposed size; answers whether it may be taken.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  TFont& Font() { return FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  const std::string& Caption() const { return FText; }
  void SetCaption(const std::string& value) { SetText(value); }
  virtual std::string Text() const { return FText; }
  virtual void SetText(const std::string& value);

  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& value);
  // What assistive technology is told: the role, a name (the caption, else the hint; never the
  // component name, which users do not know), whether it is checked or pressed, and a value in
  // words.
  virtual TAccessibleRole AccessibleRole() const { return arClient; }
  virtual std::string AccessibleName() const;
  virtual bool AccessibleChecked() const { return false; }
  virtual std::string AccessibleValue() const { return {}; }
  // What the control's setting means beyond its name and value, in words (which jumpers it calls
  // for); assistive technology reads it with the control and hears each change.
  const std::string& AccessibleDescription() const { return FAccessibleDescription; }
  void SetAccessibleDescription(const std::string& value);
  // The press or toggle action of assistive technology.
  virtual void AccessiblePress() { Click(); }
  // The control that this one names, as a label beside a field does; none by default.
  virtual TWinControl* LabelledControl() const { return nullptr; }
  // Tells assistive technology that what it reads of the control (state, value, name) may have
  // changed; it hears of what did.
  virtual void AccessibleChanged();

  TNotifyEvent OnClick;
  // The click of a left button pressed and released over the control.
  virtual void Click();

  void Invalidate();
  // Paints the control now.
  void Repaint();
  LRESULT Perform(unsigned msg, WPARAM wParam, LPARAM lParam);
  virtual void WndProc(TMessage& message);
  virtual void BringToFront();
  void SendToBack();

  virtual TPoint ClientOrigin() const;  // screen position of the client area's top-left pixel
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  // Called by the parent when its client area resizes, to follow the anchors.
  void ApplyAnchors(int parentClientWidth, int parentClientHeight);
  // Ask the toolkit to recompute the control's auto size.
  void AdjustSize();

 protected:
  // Sets the bounds without recording them as the anchoring origin.
  void ChangeBounds(int left, int top, int width, int height);
  // Takes the constraints and tells of them, leaving the bounds as they are: a form whose frame
  // changed keeps its client area, and what took the frame sets the bounds.
  void ChangeConstraints(const TSizeConstraints& constraints);
  virtual void BoundsChanged() {}
  // The parent's client area has a new size (after the anchors are applied).
  virtual void ParentResized() {}
  virtual void VisibleChanged();
  virtual void EnabledChanged() {}
  virtual void TextChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  void ParentFontChanged();
  void ParentColorChanged();
  void RememberAnchorOrigin();
  bool FUpdatingBounds = false;

 private:
  friend class TWinControl;
  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TSizeConstraints FConstraints;
  bool FVisible = true;
  bool FEnabled = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors = akLeft | akTop;
  bool FAutoSize = false;
  TColor FColor = clBtnFace;
  bool FParentColor = false;
  TFont FFont;
  bool FParentFont = true;
  std::string FText;
  std::string FHint;
  std::string FAccessibleDescription;
  TRect FAnchorOrigin;
  int FAnchorParentWidth = 0, FAnchorParentHeight = 0;
};

// Where a control's type is checked exactly, as the platform's class tests do.
template <typename T, typename U>
bool IsExactly(const U* object) {
  return object && typeid(*object) == typeid(T);
}
