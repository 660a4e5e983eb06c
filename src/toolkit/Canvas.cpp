/*
 * Draws shapes, text and graphics either on a QImage or through a QPainter lent by the caller.
 * Shapes and pixel copies write the image's memory themselves, while text and anything passed to
 * Paint go through a painter. Coordinates are shifted by the origin, limited to the clip and then
 * multiplied by the scale to reach device pixels. Origin and clip are thus in unscaled pixels, and
 * a target must be set before drawing has an effect.
 */
#include "toolkit/Canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/Graphic.h"

namespace {

// ColorToRGB first turns symbolic colours into real ones. The channels are then passed singly,
// because TColor and QRgb store red and blue in opposite order.
QRgb ToQRgb(TColor color) {
  TColor rgb = ColorToRGB(color);
  return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void Normalize(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

// Whether pixel (x, y) of the box belongs to the ellipse inscribed in it: its centre lies in the
// ellipse, or it is of the box's middle column or row, which reach the box's edges however thin
// the ellipse (where no pixel centre of a narrow ellipse's end row lies inside it).
bool InEllipse(double x, double y, double left, double top, double right, double bottom) {
  double rx = (right - left) / 2, ry = (bottom - top) / 2;
  if (rx <= 0 || ry <= 0) return false;
  // Distances from the middle to the pixel's centre, as fractions of the radii. In a 4 by 4 box,
  // pixel (0, 1) gives -0.75 and -0.25, a sum of squares of 0.625, and is inside; pixel (0, 0)
  // gives 1.125 and is not.
  double dx = (x + 0.5 - (left + rx)) / rx, dy = (y + 0.5 - (top + ry)) / ry;
  // In half pixels, exactly: how far the pixel's centre lies from the box's middle.
  const bool middleColumn = std::fabs(2 * x + 1 - (left + right)) < 2 && std::fabs(dy) < 1;
  // The strict limit of 2 half pixels selects one middle row for an odd height and two for an even
  // one: row 2 of 5, but rows 1 and 2 of 4.
  const bool middleRow = std::fabs(2 * y + 1 - (top + bottom)) < 2 && std::fabs(dx) < 1;
  return middleColumn || middleRow || dx * dx + dy * dy <= 1.0;
}

}  // namespace

// The clip is given in the image's unscaled coordinates and is not shifted by the origin. It is
// trimmed to the image, so that the methods writing memory need to check only the clip: an image
// 200 device pixels wide at scale 2 limits it to 100.
void TCanvas::SetTarget(QImage* image, TPoint origin, TRect clip, int scale) {
  FImage = image;
  FOrigin = origin;
  FClip = clip;
  FScale = std::max(scale, 1);
  if (image) {
    FClip.Left = std::max(FClip.Left, 0);
    FClip.Top = std::max(FClip.Top, 0);
    FClip.Right = std::min(FClip.Right, image->width() / FScale);
    FClip.Bottom = std::min(FClip.Bottom, image->height() / FScale);
  }
}

// With no image set, the methods that write pixels, such as Rectangle and Ellipse, do nothing;
// text and graphics drawn through Paint still appear.
void TCanvas::SetPainterTarget(QPainter* painter, TRect clip) {
  FImage = nullptr;
  FPainter = painter;
  FOrigin = {0, 0};
  FClip = clip;
  FScale = 1;
}

void TCanvas::Paint(const std::function<void(QPainter&)>& draw) const {
  const QRect clip(FClip.Left, FClip.Top, FClip.Width(), FClip.Height());
  if (FPainter) {
    FPainter->save();
    // The clip is set before the translation because it does not include the origin. The
    // surrounding save and restore give the caller its painter back unchanged.
    FPainter->setClipRect(clip);
    FPainter->translate(FOrigin.X, FOrigin.Y);
    draw(*FPainter);
    FPainter->restore();
    return;
  }
  if (!FImage) return;
  QPainter painter(FImage);
  // A painter on an image of several device pixels per pixel scales by that ratio already.
  const double scale = FScale / FImage->devicePixelRatio();
  painter.scale(scale, scale);
  painter.setClipRect(clip);
  painter.translate(FOrigin.X, FOrigin.Y);
  draw(painter);
}

void TCanvas::PutPixel(int x, int y, TColor rgb) { FillSpan(x, y, x + 1, y + 1, rgb); }

// Reads the top left device pixel of the block that stands for (x, y). Outside the image, or
// without one, the answer is 0; the clip plays no part.
TColor TCanvas::Pixel(int x, int y) const {
  if (!FImage) return 0;
  int ix = x + FOrigin.X, iy = y + FOrigin.Y;
  if (ix < 0 || iy < 0 || ix >= FImage->width() / FScale || iy >= FImage->height() / FScale) return 0;
  QRgb p = reinterpret_cast<const QRgb*>(FImage->constScanLine(iy * FScale))[ix * FScale];
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (FImage) PutPixel(x, y, ColorToRGB(color));
}

// Asks the inside test about each pixel of the box. A pixel that is inside but has one of its four
// direct neighbours outside belongs to the outline, so the test must also answer for points just
// beyond the box.
template <typename InsideTest>
void TCanvas::DrawShape(int x1, int y1, int x2, int y2, InsideTest inside) {
  if (!FImage) return;
  Normalize(x1, y1, x2, y2);
  const bool outline = FPen.Style != psClear;
  const bool fill = FBrush.Style != bsClearBrush;
  const TColor penColor = ColorToRGB(FPen.Color), brushColor = ColorToRGB(FBrush.Color);
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      if (!inside(x, y)) continue;
      bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      if (outline && edge) {
        // Dashes run by the sum x + y in steps of three: sums 0 to 2 are drawn, 3 to 5 are a gap,
        // 6 to 8 are drawn again. A gap shows the brush colour if there is a brush.
        bool dashGap = FPen.Style == psDash && ((x + y) / 3) % 2 == 1;
        if (!dashGap) PutPixel(x, y, penColor);
        else if (fill) PutPixel(x, y, brushColor);
      } else if (fill) {
        PutPixel(x, y, brushColor);
      }
    }
  }
}

// Tells whether the whole rectangle may be written without clipping. PixelBlock checks one pixel
// only, so code that walks on from its pointer needs this answer first.
bool TCanvas::ClipContains(const TRect& r) const {
  return FImage && r.Left + FOrigin.X >= FClip.Left && r.Top + FOrigin.Y >= FClip.Top &&
         r.Right + FOrigin.X <= FClip.Right && r.Bottom + FOrigin.Y <= FClip.Bottom;
}

// Points to the first byte of the pixel's block of FScale by FScale device pixels, four bytes
// each; the block's next row lies DeviceRowBytes further on. With origin 0 and scale 2, pixel (3,
// 2) starts in device row 4 at byte 24. Null means outside the clip or no image.
std::uint8_t* TCanvas::PixelBlock(int x, int y) {
  const int ix = x + FOrigin.X, iy = y + FOrigin.Y;
  if (!FImage || ix < FClip.Left || ix >= FClip.Right || iy < FClip.Top || iy >= FClip.Bottom) return nullptr;
  return FImage->bits() + iy * FScale * FImage->bytesPerLine() + ix * FScale * 4;
}

std::ptrdiff_t TCanvas::DeviceRowBytes() const { return FImage ? FImage->bytesPerLine() : 0; }

// Expects an image to be set and a colour already resolved; right and bottom are exclusive. An
// empty height just skips the loop, but an empty width must return early, since std::fill needs
// its start not to lie past its end.
void TCanvas::FillSpan(int x1, int y1, int x2, int y2, TColor resolvedColor) {
  const int left = std::max(x1 + FOrigin.X, FClip.Left), right = std::min(x2 + FOrigin.X, FClip.Right);
  const int top = std::max(y1 + FOrigin.Y, FClip.Top), bottom = std::min(y2 + FOrigin.Y, FClip.Bottom);
  if (left >= right) return;
  const QRgb value = qRgb(GetRValue(resolvedColor), GetGValue(resolvedColor), GetBValue(resolvedColor));
  for (int y = top * FScale; y < bottom * FScale; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(FImage->scanLine(y));
    std::fill(row + left * FScale, row + right * FScale, value);
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Normalize(x1, y1, x2, y2);
  if (!FImage || x1 >= x2 || y1 >= y2) return;
  if (FPen.Style == psDash || FPen.Style == psDot) {
    DrawShape(x1, y1, x2, y2, [=](int x, int y) { return x >= x1 && x < x2 && y >= y1 && y < y2; });
    return;
  }
  // Whole rows at a time: windows fill their backgrounds with this.
  const bool outline = FPen.Style != psClear;
  if (FBrush.Style != bsClearBrush) {
    // Leaves the one-pixel frame to the pen: a box 10 wide is filled over 8. In a box 1 or 2 wide
    // nothing remains to fill, and FillSpan returns.
    const int inset = outline ? 1 : 0;
    FillSpan(x1 + inset, y1 + inset, x2 - inset, y2 - inset, ColorToRGB(FBrush.Color));
  }
  if (!outline) return;
  const TColor pen = ColorToRGB(FPen.Color);
  FillSpan(x1, y1, x2, y1 + 1, pen);
  FillSpan(x1, y2 - 1, x2, y2, pen);
  FillSpan(x1, y1, x1 + 1, y2, pen);
  FillSpan(x2 - 1, y1, x2, y2, pen);
}

// Without a pen the brush reaches the rectangle's edges; the caller's pen is put back afterwards.
void TCanvas::FillRect(const TRect& r) {
  TPen saved = FPen;
  FPen.Style = psClear;
  Rectangle(r);
  FPen = saved;
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight) {
  Normalize(x1, y1, x2, y2);
  const int ew = std::min(ellipseWidth, x2 - x1), eh = std::min(ellipseHeight, y2 - y1);
  auto inside = [=](int x, int y) {
    if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
    if (ew <= 0 || eh <= 0) return true;
    // In a corner box the pixel must lie in that corner's quarter of the ew x eh ellipse.
    int cornerLeft = x < x1 + ew / 2 ? x1 : (x >= x2 - ew / 2 ? x2 - ew : -1);
    // For a box from 0 to 20 with eh 8, rows 0 to 3 use the ellipse starting at 0, rows 16 to 19
    // the one starting at 12, and rows between get -1, the straight part of the side.
    int cornerTop = y < y1 + eh / 2 ? y1 : (y >= y2 - eh / 2 ? y2 - eh : -1);
    if (cornerLeft < 0 || cornerTop < 0) return true;
    return InEllipse(x, y, cornerLeft, cornerTop, cornerLeft + ew, cornerTop + eh);
  };
  DrawShape(x1, y1, x2, y2, inside);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Normalize(x1, y1, x2, y2);
  DrawShape(x1, y1, x2, y2, [=](int x, int y) { return InEllipse(x, y, x1, y1, x2, y2); });
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Paint([&](QPainter& painter) {
    QFont font = FFont.ToQFont();
    painter.setFont(font);
    QFontMetrics metrics(font);
    if (FBrush.Style != bsClearBrush)
      painter.fillRect(x, y, metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height(),
                       QColor(ToQRgb(FBrush.Color)));
    painter.setPen(QColor(ToQRgb(FFont.Color())));
    // Qt places text by its baseline, while y here is the top of the line, so the ascent is added.
    painter.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
  });
}

namespace {
// How TextRect lays text out, and TextExtent measures it: "&" marks a mnemonic, as in captions.
int TextFlags(TAlignment alignment, bool wordBreak) {
  return Qt::AlignTop | Qt::TextShowMnemonic | (wordBreak ? Qt::TextWordWrap : 0) |
         (alignment == taCenter         ? Qt::AlignHCenter
          : alignment == taRightJustify ? Qt::AlignRight
                                        : Qt::AlignLeft);
}
}  // namespace

void TCanvas::TextRect(const TRect& r, const std::string& text, TAlignment alignment, bool wordBreak) {
  Paint([&](QPainter& painter) {
    painter.setFont(FFont.ToQFont());
    painter.setPen(QColor(ToQRgb(FFont.Color())));
    painter.drawText(QRect(r.Left, r.Top, r.Width(), r.Height()), TextFlags(alignment, wordBreak),
                     QString::fromStdString(text));
  });
}

int TCanvas::TextHeight(const std::string&) { return QFontMetrics(FFont.ToQFont()).height(); }

TSize TCanvas::TextExtent(const std::string& text, int wrapWidth) {
  // Measured for the device drawn on: a printer's fonts are laid out at its resolution.
  const QFont font = FFont.ToQFont();
  const QFontMetrics metrics = FPainter ? QFontMetrics(font, FPainter->device()) : QFontMetrics(font);
  // The large box, 1 << 20 pixels, stands for no limit. A wrapWidth of 0 or less measures without
  // wrapping.
  const QRect box = metrics.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 1 << 20, 1 << 20),
                                         TextFlags(taLeftJustify, wrapWidth > 0), QString::fromStdString(text));
  return {box.width(), box.height()};
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (HasTarget() && graphic && !graphic->Empty()) graphic->Draw(*this, r);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic) StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

// Copies without stretching: where the two rectangles differ in size, the smaller width and height
// count.
void TCanvas::CopyRect(const TRect& dest, TCanvas& src, const TRect& source) {
  if (!FImage || !src.FImage) return;
  // Clip the destination to this canvas and the source to its image, then copy whole rows.
  int left = dest.Left + FOrigin.X, top = dest.Top + FOrigin.Y;
  int sourceLeft = source.Left + src.FOrigin.X, sourceTop = source.Top + src.FOrigin.Y;
  int width = std::min(dest.Width(), source.Width()), height = std::min(dest.Height(), source.Height());
  auto clipStart = [&](int& start, int& sourceStart, int& length, int limitStart, int sourceLimitStart) {
    // The larger of the two overhangs is cut from both sides, which keeps them aligned. A start of
    // -5 with limit 0 and a source start of 0 moves to 0 and 5, and the length shrinks by 5.
    const int cut = std::max(limitStart - start, sourceLimitStart - sourceStart);
    if (cut > 0) {
      start += cut;
      sourceStart += cut;
      length -= cut;
    }
  };
  clipStart(left, sourceLeft, width, FClip.Left, 0);
  clipStart(top, sourceTop, height, FClip.Top, 0);
  // The starts are settled by now, so this limits the far ends, to the clip on one side and the
  // source image on the other.
  width = std::min({width, FClip.Right - left, src.FImage->width() / src.FScale - sourceLeft});
  height = std::min({height, FClip.Bottom - top, src.FImage->height() / src.FScale - sourceTop});
  if (width <= 0 || height <= 0) return;
  // In device pixels; between canvases of different scales each device pixel takes the nearest.
  const int scale = FScale, sourceScale = src.FScale;
  for (int y = 0; y < height * scale; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(
                           src.FImage->constScanLine(sourceTop * sourceScale + y * sourceScale / scale)) +
                       sourceLeft * sourceScale;
    QRgb* to = reinterpret_cast<QRgb*>(FImage->scanLine(top * scale + y)) + left * scale;
    if (scale == sourceScale) {
      std::copy(from, from + width * scale, to);
    } else {
      // From scale 2 to scale 1, x reads source pixel 2x, skipping every second one; from 1 to 2,
      // pixels 0 and 1 both read source pixel 0.
      for (int x = 0; x < width * scale; ++x) to[x] = from[x * sourceScale / scale];
    }
  }
}
