#include "toolkit/Font.h"

#include <QFont>
#include <QStringList>

int TFont::Size() const { return -RoundHalfEven(FHeight * 72 / 96.0); }

void TFont::SetSize(int points) {
  FHeight = -RoundHalfEven(points * 96.0 / 72.0);
  Changed();
}

void TFont::Assign(const TFont& other) {
  FName = other.FName;
  FHeight = other.FHeight;
  FStyle = other.FStyle;
  FColor = other.FColor;
  Changed();
}

QFont TFont::ToQFont() const {
  QFont font(QString::fromStdString(FName));
  if (FHeight < 0) font.setPixelSize(-FHeight);
  else if (FHeight > 0) font.setPixelSize(FHeight * 3 / 4 > 0 ? FHeight * 3 / 4 : 1);
  font.setBold(FStyle & fsBold);
  font.setItalic(FStyle & fsItalic);
  font.setUnderline(FStyle & fsUnderline);
  font.setStrikeOut(FStyle & fsStrikeOut);
  return font;
}

TFont MakeFont(const std::string& name, int points, TFontStyles style, TColor color) {
  TFont font;
  font.SetName(name);
  font.SetSize(points);
  font.SetStyle(style);
  font.SetColor(color);
  return font;
}

void InstallFontSubstitutions() {
  QFont::insertSubstitutions("MS Sans Serif", QStringList() << "Liberation Sans"
                                                            << "Arial"
                                                            << "DejaVu Sans");
  QFont::insertSubstitutions("Tahoma", QStringList() << "DejaVu Sans"
                                                     << "Liberation Sans");
  QFont::insertSubstitutions("Verdana", QStringList() << "DejaVu Sans"
                                                      << "Liberation Sans");
}
