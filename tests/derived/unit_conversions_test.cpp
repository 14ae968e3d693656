// The unit conversions of pass 1 against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "derived/unit_conversions.h"

namespace obs {
namespace {

// Pins the numeric conversions on ordinary readings and on the edges where they switch to a
// missing mark. Real results are compared with gtest's float tolerance, integer results exactly.
// The tests share no state, so their order does not matter.
TEST(UnitConversions, FahrenheitToCelsiusAndInchesToMillibars) {
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(212.0f), 100.0f);
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(32.0f), 0.0f);
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(-40.0f), -40.0f);
  // The last input still converted; from 990 up the result is the missing mark 9999.
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(989.9f), 532.16667f);  // 957.9 * 5 / 9
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(990.0f), 9999.0f);
  EXPECT_FLOAT_EQ(celsius_from_fahrenheit(999.0f), 9999.0f);

  EXPECT_EQ(millibars_from_inches(29.92f), 1013);
  EXPECT_EQ(millibars_from_inches(30.00f), 1016);
  EXPECT_EQ(millibars_from_inches(0.0f), 0);
  EXPECT_EQ(millibars_from_inches(9990.0f), 9999);
  EXPECT_EQ(millibars_from_inches(9999.0f), 9999);
  EXPECT_EQ(millibars_from_inches(-1.0e10f), 9999);  // no int of millibars
  EXPECT_EQ(millibars_from_inches(-std::numeric_limits<float>::infinity()), 9999);
  // NaN compares false with everything, so an upper-limit test alone would not catch it.
  EXPECT_EQ(millibars_from_inches(std::nanf("")), 9999);
}

// Real to real: each conversion on values worked out by hand.
TEST(UnitConversions, KnotsToMetresPerSecondAndCelsiusToFahrenheit) {
  struct Case {
    float (*convert)(float);
    float from, to;
  };
  // 194 knots gives 99.80136, just under 99.9, which is also the result for a missing speed of 990
  // or more.
  const Case cases[] = {
      {metres_per_second_from_knots, 0.0f, 0.0f},      {metres_per_second_from_knots, 10.0f, 5.1444f},
      {metres_per_second_from_knots, 0.07f, 0.0360108f}, {metres_per_second_from_knots, 194.0f, 99.80136f},
      {metres_per_second_from_knots, 990.0f, 99.9f},   {metres_per_second_from_knots, 999.0f, 99.9f},
      {fahrenheit_from_celsius, 100.0f, 212.0f},       {fahrenheit_from_celsius, 0.0f, 32.0f},
      {fahrenheit_from_celsius, -40.0f, -40.0f},       {fahrenheit_from_celsius, 26.1f, 78.98f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.convert(c.from), c.to) << c.from;
}

TEST(UnitConversions, InchesToHundredthsHalvesAwayFromZero) {
  EXPECT_EQ(hundredths_from_inches(0.0f), 0);
  EXPECT_EQ(hundredths_from_inches(0.83f), 83);
  EXPECT_EQ(hundredths_from_inches(1.005f), 101);  // 1.00499999 × 100 is 100.5 in single precision
  // 0.125 is exact in binary, so 12.5 is a true tie: it goes to 13, and its negative to -13.
  EXPECT_EQ(hundredths_from_inches(0.125f), 13);   // exactly half a hundredth
  EXPECT_EQ(hundredths_from_inches(-0.125f), -13);
}

}  // namespace
}  // namespace obs
