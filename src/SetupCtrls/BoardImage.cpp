#include "SetupCtrls/BoardImage.h"

#include <exception>

#include "SetupCtrls/BoardHighlight.h"
#include "toolkit/Form.h"

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
  FPicture->OnChange = [this](TObject*) { HandlePictureChange(); };
  SetHeight(105);
  SetWidth(105);
  SetAutoSize(true);
  SetStretch(false);
}

TBoardImage::~TBoardImage() {
  // The handler captures this, so it is detached first: a change reported while the picture is
  // torn down must not reach a control being destroyed.
  FPicture->OnChange = nullptr;
  FPicture.reset();
}

void TBoardImage::SetScale(bool value) {
  if (value == FScale) return;
  FScale = value;
  HandlePictureChange();
}

void TBoardImage::SetCenter(bool value) {
  if (value == FCenter) return;
  FCenter = value;
  HandlePictureChange();
}

void TBoardImage::SetStretch(bool value) {
  if (value == FStretch) return;
  FStretch = value;
  HandlePictureChange();
}

void TBoardImage::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  HandlePictureChange();
}

void TBoardImage::HandlePictureChange() {
  const int pictureWidth = FPicture->Width(), pictureHeight = FPicture->Height();
  if (pictureWidth > 0 && pictureHeight > 0) {
    FAspectRatio = static_cast<double>(static_cast<long double>(pictureHeight) / pictureWidth);
    if (AutoSize()) SetBounds(Left(), Top(), pictureWidth, pictureHeight);
  }
  if (TGraphic* graphic = FPicture->Graphic()) {
    graphic->SetTransparent(FTransparent);
    FOpaque = !graphic->Transparent() && (FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height()));
    if (CheckPalette() && FPainting) Repaint();
  } else {
    FOpaque = false;
  }
  if (!FPainting) Invalidate();
}

bool TBoardImage::CheckPalette() {
  TGraphic* graphic = FPicture->Graphic();
  if (!Visible() || Loading() || !graphic || !graphic->PaletteModified()) return false;
  if (graphic->Palette() == 0) {
    graphic->SetPaletteModified(false);
    return false;
  }
  TForm* form = ParentForm();
  // The modified flag stays set on this path, so a later call can try again once the form is
  // active.
  if (!form || !form->Active() || !form->HandleAllocated()) return false;
  form->Perform(WM_QUERYNEWPALETTE, 0, 0);
  graphic->SetPaletteModified(false);
  return true;
}

HPALETTE TBoardImage::GetPalette() const {
  TGraphic* graphic = FPicture->Graphic();
  return graphic ? graphic->Palette() : 0;
}

TRect TBoardImage::PictureRect() const {
  if (FStretch) return ClientRect();
  const int pictureWidth = FPicture->Width(), pictureHeight = FPicture->Height();
  if (FCenter)
    return Bounds((Width() - pictureWidth) / 2, (Height() - pictureHeight) / 2, pictureWidth, pictureHeight);
  return Bounds(0, 0, pictureWidth, pictureHeight);
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight) {
  const int pictureWidth = FPicture->Width(), pictureHeight = FPicture->Height();
  if (Designing() && (pictureWidth <= 0 || pictureHeight <= 0)) return true;
  // Only a dimension the alignment leaves free follows the picture: alTop takes its height, alLeft
  // its width, alNone both.
  if (Align() == alNone || Align() == alLeft || Align() == alRight) newWidth = pictureWidth;
  if (Align() == alNone || Align() == alTop || Align() == alBottom) newHeight = pictureHeight;
  return true;
}

void TBoardImage::PlaceOnParent() {
  // Recorded once, before the first move below, because afterwards Left and Top hold the centred
  // position. With a parent 800 wide, a board 300 wide and a scroll of 40, Left becomes 250 - 40 =
  // 210.
  if (!FDesignPosRecorded) {
    FDesignLeft = Left();
    FDesignTop = Top();
    FDesignPosRecorded = true;
  }
  if (FCenterOnForm && !Designing() && Parent()) {
    // Centred in the parent's unscrolled client area: a scrolled view keeps its place.
    SetLeft((Parent()->Width() - Width()) / 2 - Parent()->HorzScrollPosition());
    SetTop((Parent()->Height() - Height()) / 2);
  }
}

// Placed as the parent takes its size, the board is where it belongs at the window's first paint:
// moving at that paint would repaint the window once more.
void TBoardImage::ParentResized() { PlaceOnParent(); }

void TBoardImage::PaintWindow(TCanvas& canvas) {
  PlaceOnParent();
  if (!FOpaque) TWinControl::PaintWindow(canvas);  // the panel face, without bevels or caption
  if (Designing()) {
    if (FScale) SetHeight(RoundHalfEven(Width() * FAspectRatio));
    canvas.Pen().Style = psDash;
    canvas.Brush().Style = bsClearBrush;
    canvas.Rectangle(0, 0, Width(), Height());
    canvas.Pen().Style = psSolid;
    canvas.Brush().Style = bsSolidBrush;
  }
  const bool savedPainting = FPainting;
  FPainting = true;
  try {
    canvas.StretchDraw(PictureRect(), FPicture->Graphic());
  } catch (...) {
    FPainting = savedPainting;
    throw;
  }
  FPainting = savedPainting;
}

void TBoardImage::WndProc(TMessage& message) {
  if (message.Msg == WM_SHOWFIRSTHIGHLIGHT) {
    ShowFirstHighlight(message);
    return;
  }
  TCustomPanel::WndProc(message);
}

void TBoardImage::ShowFirstHighlight(TMessage& message) {
  if (!FFirst) return;
  FFirst->MouseEnter(message);
  FFirst->Click();
  FFirst->MouseLeave(message);
}
