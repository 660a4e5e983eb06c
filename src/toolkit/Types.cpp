#include "toolkit/Types.h"

#include <cmath>

bool PtInRect(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

int RoundHalfEven(double value) {
  // lrint follows the current rounding mode, which is round-to-nearest-even by default.
  return static_cast<int>(std::lrint(value));
}
