#pragma once
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

class QImage;
class QWidget;
class TBitmap;

// A control with a window of its own (a Qt widget, its "peer", made when first needed). It holds
// child controls: windowless ones in one z-ordered list, painted into its buffer, and windowed ones.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  bool IsWindowed() const override { return true; }
  void SetParent(TWinControl* parent) override;

  // Windowless children first (in z-order), then windowed ones (in creation order).
  int ControlCount() const { return static_cast<int>(FControls.size() + FWinControls.size()); }
  TControl* Controls(int index) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void ChildToFront(TControl* control);
  void ChildToBack(TControl* control);
  // The deepest visible control at a point of this control's client area, or this control.
  TControl* ControlAtPos(TPoint clientPoint);

  int TabOrder() const;
  void SetTabOrder(int value);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value);
  void SetFocus();
  bool Focused() const;
  // The first control inside this one, in tab order and depth first, that takes the focus by Tab:
  // visible, enabled and a tab stop.
  TWinControl* FirstTabStop() const;
  virtual bool CanFocus() const;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  virtual void DoEnter();
  virtual void DoExit();

  // The peer widget, created (with its parents' and children's) when first asked for.
  QWidget* Handle();
  bool HandleAllocated() const { return FPeer != nullptr; }
  // The widget that holds the children and their painting.
  virtual QWidget* ClientWidget() { return Handle(); }
  bool PeerVisible() const;
  TPoint ClientOrigin() const override;

  // A label beside the control that names it (LabelledControl) comes before caption and hint.
  std::string AccessibleName() const override;
  // Qt's own widgets name themselves from their text; a naming label or a hint goes first.
  // Qt tells of a new name itself; a new description is told as a windowless control's news is.
  void AccessibleChanged() override;
  // The control on the same parent that names this one, if any.
  const TControl* NamingLabel() const;

  void InvalidateArea(const TRect& area);
  void RepaintArea(const TRect& area);
  void Realign();
  // How far the client area is scrolled to the right; 0 unless it scrolls.
  virtual int HorzScrollPosition() const { return 0; }
  // A child that is not aligned moved or changed its size.
  virtual void ControlBoundsChanged() {}
  // Paints the control's face and its windowless children into the buffer, within dirty (client
  // coordinates); the client origin lands on origin in the buffer, which has scale x scale device
  // pixels for each pixel.
  void PaintTo(QImage& buffer, const TRect& dirty, TPoint origin = {0, 0}, int scale = 1);
  // Paints the area (client coordinates) into bitmap, made its size with scale x scale device
  // pixels for each pixel.
  void PaintTo(TBitmap& bitmap, const TRect& area, int scale);
  // Runs a left-button click on the windowless child at a client point, or on this control.
  void ClickAt(TPoint clientPoint);

 protected:
  virtual QWidget* CreatePeer();
  // Pushes the stored properties into a new peer.
  virtual void InitializePeer();
  // Paints the control's own face, before its windowless children.
  virtual void PaintWindow(TCanvas& canvas);
  virtual void AlignControls(TRect& rect);
  void BoundsChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void ApplyTabOrder();
  QWidget* FPeer = nullptr;

 private:
  void DetachChildPeers();
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FWinControls;
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
  bool FAligning = false;
  int FLastClientWidth = 0, FLastClientHeight = 0;
  TCanvas FPaintCanvas;
};
