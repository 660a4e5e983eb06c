// Wherever a real number becomes an integer: nearest integer, halves to even.
#include <gtest/gtest.h>

#include "toolkit/Types.h"

TEST(RoundingTest, GoesToTheNearestAndHalvesToEven) {
  const struct {
    double value;
    int expected;
  } cases[] = {
      // Halves go to the even neighbour, either side of zero and far from it.
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {4.5, 4},
      {5.5, 6},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {-4.5, -4},
      {-5.5, -6},
      {1e6 + 0.5, 1000000},
      // Everything else goes to the nearest, however close to a half.
      {0.0, 0},
      {4.75, 5},
      {2.4999999, 2},
      {2.5000001, 3},
      {-0.4, 0},
      {-0.6, -1},
      // Where the program rounds: the IRQ jumpers' pin radius round(17 / 4), the pin spacing
      // round(34 / 3.5) of a 34-wide jumper, and the board picture's height 499 * 599 / 600.
      {17 / 4.0, 4},
      {34 / 3.5, 10},
      {499 * (599.0 / 600.0), 498},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}
