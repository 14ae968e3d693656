// Relative humidity, ceiling height and wind-direction mean, as tables of cases.
#include "derived/derived.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace obs {
namespace {

struct HumidityCase {
  int humidity;
  float dry_bulb;
  float dew_point;
  int expected;
};

TEST(CompleteRelativeHumidity, ComputesOrKeepsTheHumidity) {
  const HumidityCase cases[] = {
      // computed from the temperatures
      {999, 20.0f, 10.0f, 53},
      {999, 25.0f, 25.0f, 100},
      {999, 30.0f, 20.0f, 55},
      {999, 0.0f, -10.0f, 47},
      {999, 35.0f, -5.0f, 8},
      {999, -5.6f, -8.3f, 81},
      {999, -40.0f, -45.0f, 58},
      {999, 10.0f, 12.0f, 114},  // dew point above dry-bulb: no limit at 100
      {900, 20.0f, 10.0f, 53},   // 900 counts as missing
      // a given humidity is kept, whatever the temperatures hold
      {85, 9999.0f, 9999.0f, 85},
      {899, 20.0f, 10.0f, 899},
      {0, 20.0f, 10.0f, 0},
      // cannot be computed
      {999, 9000.0f, 5.0f, 999},
      {999, 5.0f, 9999.0f, 999},
      {950, 9999.0f, 5.0f, 999},
      {999, 8999.9f, 5.0f, 0},  // just below the missing threshold still counts as a temperature
      // a result that is not a finite number fitting an int
      {999, -9.4f, 31.1f, 1502},     // impossible, but an int: the writer writes it missing
      {999, 20.0f, -237.7f, 0},      // the exponent's denominator 0: the power is 0
      {999, 20.0f, -237.8f, 999},    // dew point of -396 F: the power is infinite
      {999, -237.7f, 20.0f, 999},    // infinite the other way
      {999, 20.0f, 1000.0f, 30029946},  // 10^7.5 percent fits an int; ...
      {999, -100.0f, 5000.0f, 999},     // ... 10^14.6 does not
      {999, std::nanf(""), 5.0f, 999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(complete_relative_humidity(c.humidity, c.dry_bulb, c.dew_point), c.expected)
        << c.humidity << ", " << c.dry_bulb << ", " << c.dew_point;
  }
}

TEST(ConvertCeiling, HundredsOfFeetToMetres) {
  const int cases[][2] = {
      {0, 0},     {1, 30},        {5, 152},        {10, 305}, {50, 1524}, {120, 3658},
      {997, 30389}, {998, 77777}, {999, 999999}, {-1, -30}, {-5, -152}, {1000, 30480},
      {70455500, 2147483640}, {70455501, 999999}, {INT_MAX, 999999}, {INT_MIN, 999999},  // no int of metres
  };
  for (const auto& c : cases) {
    EXPECT_EQ(convert_ceiling(c[0]), c[1]) << c[0];
  }
}

TEST(WindDirectionMean, VectorMeanToTenDegrees) {
  const int cases[][5] = {
      // four equal right angles, north as 360
      {90, 90, 90, 90, 90},
      {0, 0, 0, 0, 360},
      {360, 360, 360, 360, 360},
      {180, 180, 180, 180, 180},
      {270, 270, 270, 270, 270},
      {720, -360, 0, 360, 360},  // reduced modulo 360
      // exact cancellation
      {90, 270, 90, 270, 0},
      {0, 180, 0, 180, 0},
      {0, 90, 180, 270, 0},
      // general means
      {10, 20, 20, 30, 20},
      {100, 110, 130, 140, 120},
      {250, 260, 280, 290, 270},
      {180, 190, 200, 210, 200},
      {170, 180, 190, 180, 180},
      {350, 10, 350, 10, 360},
      // exactly on 45 degrees: 4.5 rounds away from zero
      {45, 45, 45, 45, 50},
      {0, 90, 0, 90, 50},
      {315, 315, 315, 315, 310},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wind_direction_mean(c[0], c[1], c[2], c[3]), c[4])
        << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3];
  }
}

TEST(RoundHalfAway, HalvesGoAwayFromZero) {
  const double values[] = {2.5, -2.5, 0.5, -0.5, 2.4999, -2.4999, 0.0};
  const int expected[] = {3, -3, 1, -1, 2, -2, 0};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(round_half_away(values[k], 7777), expected[k]) << values[k];
  }
}

TEST(RoundHalfAway, ValuesWithoutAnIntGiveTheUnfitValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int expected;
  } cases[] = {
      {2147483647.0, INT_MAX},  {2147483647.49, INT_MAX}, {2147483647.5, 7777}, {-2147483648.0, INT_MIN},
      {-2147483648.49, INT_MIN}, {-2147483648.5, 7777},   {1e10, 7777},         {-1e10, 7777},
      {inf, 7777},              {-inf, 7777},             {std::nan(""), 7777},
  };
  for (const auto& c : cases) EXPECT_EQ(round_half_away(c.value, 7777), c.expected) << c.value;
  EXPECT_FALSE(nearest_int(inf).has_value());
  EXPECT_EQ(nearest_int(-0.4), 0);
}

}  // namespace
}  // namespace obs
