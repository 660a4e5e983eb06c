// Wherever a real number becomes an integer: nearest integer, halves to even.
#include <gtest/gtest.h>

#include "toolkit/Types.h"

TEST(RoundingTest, HalvesGoToEven) {
  const struct {
    double value;
    int expected;
  } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {4.5, 4},   {5.5, 6},
               {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-4.5, -4}, {-5.5, -6}, {1e6 + 0.5, 1000000}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(RoundingTest, OtherValuesGoToTheNearest) {
  EXPECT_EQ(RoundHalfEven(0.0), 0);
  EXPECT_EQ(RoundHalfEven(4.25), 4);  // round(17 / 4): the IRQ jumpers' pin radius
  EXPECT_EQ(RoundHalfEven(4.75), 5);
  EXPECT_EQ(RoundHalfEven(2.4999999), 2);
  EXPECT_EQ(RoundHalfEven(2.5000001), 3);
  EXPECT_EQ(RoundHalfEven(-0.4), 0);
  EXPECT_EQ(RoundHalfEven(-0.6), -1);
  EXPECT_EQ(RoundHalfEven(34 / 3.5), 10);  // a = round(Dw / 3.5) of a 34-wide jumper
}

TEST(RoundingTest, DesignHeightOfTheBoardPicture) {
  // Width 499 times the photograph's aspect ratio 599 / 600 is 498.168...
  EXPECT_EQ(RoundHalfEven(499 * (599.0 / 600.0)), 498);
}
