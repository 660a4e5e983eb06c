#include "toolkit/Canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "toolkit/Graphic.h"

namespace {

QRgb ToQRgb(TColor color) {
  TColor rgb = ColorToRGB(color);
  return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void Normalize(int& x1, int& y1, int& x2, int& y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
}

// Whether the centre of pixel (x, y) lies in the ellipse inscribed in the box.
bool InEllipse(double x, double y, double left, double top, double right, double bottom) {
  double rx = (right - left) / 2, ry = (bottom - top) / 2;
  if (rx <= 0 || ry <= 0) return false;
  double dx = (x + 0.5 - (left + rx)) / rx, dy = (y + 0.5 - (top + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

void TCanvas::SetTarget(QImage* image, TPoint origin, TRect clip) {
  FImage = image;
  FOrigin = origin;
  FClip = clip;
  if (image) {
    FClip.Left = std::max(FClip.Left, 0);
    FClip.Top = std::max(FClip.Top, 0);
    FClip.Right = std::min(FClip.Right, image->width());
    FClip.Bottom = std::min(FClip.Bottom, image->height());
  }
}

void TCanvas::PutPixel(int x, int y, TColor rgb) {
  int ix = x + FOrigin.X, iy = y + FOrigin.Y;
  if (ix < FClip.Left || ix >= FClip.Right || iy < FClip.Top || iy >= FClip.Bottom) return;
  reinterpret_cast<QRgb*>(FImage->scanLine(iy))[ix] =
      qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!FImage) return 0;
  int ix = x + FOrigin.X, iy = y + FOrigin.Y;
  if (ix < 0 || iy < 0 || ix >= FImage->width() || iy >= FImage->height()) return 0;
  QRgb p = reinterpret_cast<const QRgb*>(FImage->constScanLine(iy))[ix];
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (FImage) PutPixel(x, y, ColorToRGB(color));
}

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
        bool dashGap = FPen.Style == psDash && ((x + y) / 3) % 2 == 1;
        if (!dashGap) PutPixel(x, y, penColor);
        else if (fill) PutPixel(x, y, brushColor);
      } else if (fill) {
        PutPixel(x, y, brushColor);
      }
    }
  }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Normalize(x1, y1, x2, y2);
  DrawShape(x1, y1, x2, y2, [=](int x, int y) { return x >= x1 && x < x2 && y >= y1 && y < y2; });
}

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
  if (!FImage) return;
  QPainter painter(FImage);
  painter.setClipRect(QRect(FClip.Left, FClip.Top, FClip.Width(), FClip.Height()));
  painter.translate(FOrigin.X, FOrigin.Y);
  QFont font = FFont.ToQFont();
  painter.setFont(font);
  QFontMetrics metrics(font);
  if (FBrush.Style != bsClearBrush)
    painter.fillRect(x, y, metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height(),
                     QColor(ToQRgb(FBrush.Color)));
  painter.setPen(QColor(ToQRgb(FFont.Color())));
  painter.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
}

void TCanvas::TextRect(const TRect& r, const std::string& text, TAlignment alignment) {
  if (!FImage) return;
  QPainter painter(FImage);
  painter.setClipRect(QRect(FClip.Left, FClip.Top, FClip.Width(), FClip.Height()));
  painter.translate(FOrigin.X, FOrigin.Y);
  painter.setFont(FFont.ToQFont());
  painter.setPen(QColor(ToQRgb(FFont.Color())));
  int flags = Qt::AlignTop | Qt::TextShowMnemonic |
              (alignment == taCenter ? Qt::AlignHCenter
                                     : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  painter.drawText(QRect(r.Left, r.Top, r.Width(), r.Height()), flags, QString::fromStdString(text));
}

int TCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(FFont.ToQFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) { return QFontMetrics(FFont.ToQFont()).height(); }

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (FImage && graphic && !graphic->Empty()) graphic->Draw(*this, r);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (graphic) StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& src, const TRect& source) {
  if (!FImage || !src.FImage) return;
  const int w = std::min(dest.Width(), source.Width()), h = std::min(dest.Height(), source.Height());
  for (int y = 0; y < h; ++y) {
    int sy = source.Top + y + src.FOrigin.Y, dy = dest.Top + y + FOrigin.Y;
    if (sy < 0 || sy >= src.FImage->height() || dy < FClip.Top || dy >= FClip.Bottom) continue;
    const QRgb* from = reinterpret_cast<const QRgb*>(src.FImage->constScanLine(sy));
    QRgb* to = reinterpret_cast<QRgb*>(FImage->scanLine(dy));
    for (int x = 0; x < w; ++x) {
      int sx = source.Left + x + src.FOrigin.X, dx = dest.Left + x + FOrigin.X;
      if (sx < 0 || sx >= src.FImage->width() || dx < FClip.Left || dx >= FClip.Right) continue;
      to[dx] = from[sx];
    }
  }
}
