#include "SetupCtrls/RingShading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Intermediate results carry extended precision and are rounded to single precision where the
// shading stores a single; this keeps every pixel identical to the reference looks.
float Single(long double value) { return static_cast<float>(value); }

std::uint8_t Blend(std::uint8_t pixel, int colour, float m, float l) {
  const long double value = static_cast<long double>(pixel) * m + static_cast<long double>(colour) * l;
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::nearbyint(value)), 0, 255));
}

}  // namespace

void ShadeRing(TBitmap& bitmap, int lastX, int lastY, bool glow, TColor colour, float strength) {
  if (lastX < 1 || lastY < 1) return;  // too small to carry a ring
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  const float sx = Single(2.0L / lastX), sy = Single(2.0L / lastY);
  constexpr long double kInnerDisc = 0.5929L;  // 0.77 squared, compared unrounded
  for (int y = 0; y <= lastY; ++y) {
    std::uint8_t* row = bitmap.ScanLine(y);
    const float v = Single(static_cast<long double>(y) * sy - 1);
    for (int x = 0; x <= lastX; ++x) {
      const float u = Single(static_cast<long double>(x) * sx - 1);
      const float d = Single(static_cast<long double>(u) * u + static_cast<long double>(v) * v);
      if (d >= 1) continue;
      std::uint8_t* pixel = row + 4 * x;  // blue, green, red, unused
      float h;
      if (d < kInnerDisc) {
        h = 0.16f;
      } else {
        const float r = Single(std::sqrt(static_cast<long double>(d)));
        h = Single(1 - std::fabs(static_cast<long double>(r) - 0.875L) * 8);
        if (glow) {
          h = Single(2.0L * h);
          if (h > 1) {
            pixel[0] = pixel[1] = pixel[2] = 255;
            h = Single(2 - static_cast<long double>(h));
          }
        }
      }
      const float l = Single(static_cast<long double>(h) * strength);
      const float m = Single(1 - static_cast<long double>(l));
      pixel[0] = Blend(pixel[0], blue, m, l);
      pixel[1] = Blend(pixel[1], green, m, l);
      pixel[2] = Blend(pixel[2], red, m, l);
    }
  }
}
