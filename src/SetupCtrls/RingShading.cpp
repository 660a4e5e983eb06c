#include "SetupCtrls/RingShading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Every value the shading stores as a single is rounded to float. The operations in between are
// exact in double (products of a float and a small integer or of two floats scaled by powers of
// two), so double gives the same pixels as any wider type; only the sum of squares u² + v² can
// need more than 53 bits, and keeps extended precision before its rounding.
namespace {

float Single(double value) { return static_cast<float>(value); }

// The products and their sum are exact in double, so one rounding (halves to even) is exact.
std::uint8_t Blend(std::uint8_t pixel, int colour, float m, float l) {
  const double value = pixel * static_cast<double>(m) + colour * static_cast<double>(l);
  return static_cast<std::uint8_t>(std::clamp(std::lrint(value), 0L, 255L));
}

// The ring strength h at a point between the inner disc and the ellipse, d being its squared
// distance from the centre in units of the axes; with glow, the ring's middle turns the pixel
// white first.
struct Ring {
  float h;
  bool white;
};

constexpr double kInnerDisc = 0.5929;  // 0.77 squared; no float lies between it and its exact value
constexpr float kInnerStrength = 0.16f;

Ring RingStrength(float d, bool glow) {
  const float r = Single(std::sqrt(static_cast<double>(d)));
  float h = Single(1 - std::fabs(r - 0.875) * 8);
  if (!glow) return {h, false};
  h = Single(2.0 * h);
  if (h > 1) return {Single(2.0 - h), true};
  return {h, false};
}

}  // namespace

void ShadeRing(TCanvas& canvas, int lastX, int lastY, bool glow, TColor colour, float strength) {
  if (lastX < 1 || lastY < 1) return;  // too small to carry a ring
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  const float sx = Single(2.0 / lastX), sy = Single(2.0 / lastY);
  std::vector<long double> uSquared(lastX + 1);
  for (int x = 0; x <= lastX; ++x) {
    const float u = Single(x * static_cast<double>(sx) - 1);
    uSquared[x] = static_cast<long double>(u) * u;
  }
  // The inner disc blends every pixel with the same weights: one table per channel does it.
  const float innerL = Single(static_cast<double>(kInnerStrength) * strength), innerM = Single(1.0 - innerL);
  std::uint8_t inner[3][256];
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    inner[0][value] = Blend(byte, blue, innerM, innerL);
    inner[1][value] = Blend(byte, green, innerM, innerL);
    inner[2][value] = Blend(byte, red, innerM, innerL);
  }
  // Only the pixels within the clip are shaded; their blocks lie side by side along each row.
  const TRect clip = canvas.ClipRect();
  const TPoint origin = canvas.Origin();
  const int left = std::max(0, clip.Left - origin.X), right = std::min(lastX, clip.Right - 1 - origin.X);
  const int top = std::max(0, clip.Top - origin.Y), bottom = std::min(lastY, clip.Bottom - 1 - origin.Y);
  if (left > right || top > bottom || !canvas.HasTarget()) return;
  // Each pixel shades its whole block of device pixels alike; what lies under keeps its detail.
  const int scale = canvas.Scale();
  const std::ptrdiff_t rowBytes = canvas.DeviceRowBytes(), blockBytes = 4 * scale;
  auto shadeBlock = [&](std::uint8_t* block, auto shade) {
    for (int row = 0; row < scale; ++row, block += rowBytes) {
      std::uint8_t* pixel = block;  // blue, green, red, unused
      for (int column = 0; column < scale; ++column, pixel += 4) shade(pixel);
    }
  };
  for (int y = top; y <= bottom; ++y) {
    const float v = Single(y * static_cast<double>(sy) - 1);
    const long double vSquared = static_cast<long double>(v) * v;
    std::uint8_t* block = canvas.PixelBlock(left, y);
    for (int x = left; x <= right; ++x, block += blockBytes) {
      const float d = static_cast<float>(uSquared[x] + vSquared);
      if (d >= 1) continue;
      if (d < kInnerDisc) {
        shadeBlock(block, [&](std::uint8_t* pixel) {
          for (int channel = 0; channel < 3; ++channel) pixel[channel] = inner[channel][pixel[channel]];
        });
        continue;
      }
      const Ring ring = RingStrength(d, glow);
      const float l = Single(static_cast<double>(ring.h) * strength);
      const float m = Single(1.0 - l);
      shadeBlock(block, [&](std::uint8_t* pixel) {
        if (ring.white) pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[0] = Blend(pixel[0], blue, m, l);
        pixel[1] = Blend(pixel[1], green, m, l);
        pixel[2] = Blend(pixel[2], red, m, l);
      });
    }
  }
}
