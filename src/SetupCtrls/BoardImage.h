#pragma once
#include <memory>

#include "toolkit/CustomPanel.h"
#include "toolkit/Graphic.h"
#include "toolkit/Picture.h"

class TBoardHighlight;
class TMainMenu;

// Asks the board picture to open and pin the popup of its First highlight.
constexpr unsigned WM_SHOWFIRSTHIGHLIGHT = 0x04A2;

// Shows the board photograph and carries the highlight circles. It centres itself in its parent
// at every paint and remembers where it stood before the first centring.
class TBoardImage : public TCustomPanel {
 public:
  explicit TBoardImage(TComponent* AOwner);
  ~TBoardImage() override;
  // A picture with the circles on it; the board form names it after the board.
  TAccessibleRole AccessibleRole() const override { return arGraphic; }

  TBoardHighlight* First() const { return FFirst; }
  void SetFirst(TBoardHighlight* value) { FFirst = value; }
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* value) { FMenu = value; }
  bool CenterOnForm() const { return FCenterOnForm; }
  void SetCenterOnForm(bool value) { FCenterOnForm = value; }
  bool Scale() const { return FScale; }
  void SetScale(bool value);
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(const TPicture& value) { FPicture->Assign(value); }

  double AspectRatio() const { return FAspectRatio; }
  int DesignLeft() const { return FDesignLeft; }
  int DesignTop() const { return FDesignTop; }
  bool DesignPosRecorded() const { return FDesignPosRecorded; }
  // Whether the control covers its whole area itself.
  bool Opaque() const { return FOpaque; }
  TRect PictureRect() const;
  HPALETTE GetPalette() const;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void WndProc(TMessage& message) override;

 protected:
  void PaintWindow(TCanvas& canvas) override;
  void ParentResized() override;

 private:
  void PlaceOnParent();
  void HandlePictureChange();
  bool CheckPalette();
  void ShowFirstHighlight(TMessage& message);

  TBoardHighlight* FFirst = nullptr;
  TMainMenu* FMenu = nullptr;
  bool FCenterOnForm = true;
  bool FScale = true;
  bool FCenter = false;
  bool FStretch = false;
  bool FTransparent = false;
  bool FOpaque = false;
  std::unique_ptr<TPicture> FPicture;
  double FAspectRatio = 1.0;
  bool FPainting = false;
  bool FDesignPosRecorded = false;
  int FDesignLeft = 0;
  int FDesignTop = 0;
};
