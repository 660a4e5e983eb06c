#include "toolkit/Colors.h"

TColor ColorToRGB(TColor color) {
  if ((color & 0xFF000000) != clSystemColor) return color & 0x00FFFFFF;
  switch (color & 0xFF) {
    case 5: return clWhite;                 // window
    case 8: return clBlack;                 // window text
    case 15: return RGB(0xF0, 0xF0, 0xF0);  // button face
    case 16: return RGB(0xA0, 0xA0, 0xA0);  // button shadow
    case 20: return clWhite;                // button highlight
    default: return RGB(0xF0, 0xF0, 0xF0);
  }
}
