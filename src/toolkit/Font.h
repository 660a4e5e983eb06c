#pragma once
#include <cstdint>
#include <string>

#include "toolkit/Colors.h"
#include "toolkit/Types.h"

class QFont;

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

// A font as the toolkit describes it: Height < 0 is the character height in pixels at 96 dpi.
class TFont {
 public:
  const std::string& Name() const { return FName; }
  void SetName(const std::string& name) {
    FName = name;
    Changed();
  }
  int Height() const { return FHeight; }
  void SetHeight(int height) {
    FHeight = height;
    Changed();
  }
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style) {
    FStyle = style;
    Changed();
  }
  TColor Color() const { return FColor; }
  void SetColor(TColor color) {
    FColor = color;
    Changed();
  }
  void Assign(const TFont& other);
  bool operator==(const TFont& o) const {
    return FName == o.FName && FHeight == o.FHeight && FStyle == o.FStyle && FColor == o.FColor;
  }

  QFont ToQFont() const;
  TNotifyEvent OnChange;

 private:
  void Changed() {
    if (OnChange) Raise(OnChange, nullptr);
  }
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle = 0;
  TColor FColor = clWindowText;
};

// A font of the given face, size in points, style and colour, for assigning in one change.
TFont MakeFont(const std::string& name, int points, TFontStyles style, TColor color);

// Maps the design's font names onto fonts the system has; called once at start-up.
void InstallFontSubstitutions();

// Starts reading the system's font configuration on a start-up thread, so that the first text
// measured waits less for it. For the program's start, before the Qt application exists.
void ReadFontConfigurationAhead();
