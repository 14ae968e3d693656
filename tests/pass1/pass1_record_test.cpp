// An observation turned into the output units: ceiling text, calm rule,
// missing elements (the unit conversions themselves are tested in derived/).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pass1/pass1_record.h"

namespace obs {
namespace {

// Converts ceiling texts and whole observations and compares the results with fixed figures. The
// first test calls ceiling_from_text alone; the others fill an Observation and hand it to
// convert_observation, which returns a status and writes into a Pass1Values. The last test changes
// a few inputs between calls on the same Observation, so its later steps rely on fields set
// earlier.
TEST(Pass1Conversions, CeilingText) {
  struct Case {
    const char* text;
    // The code counts hundreds of feet and the height is in whole metres: 118 is 11800 ft, or
    // 3596.64 m, rounded to 3597.
    int code, height;
  };
  // The special heights come from the text, not from the number: "---" gives code 998 with 77777,
  // while the digits 998 give the ordinary height 30419. Blanks and the digits 999 differ in the
  // same way.
  const Case cases[] = {
      {" 50", 50, 1524}, {"050", 50, 1524}, {"---", 998, 77777}, {"   ", 999, 999999},
      {"999", 999, 30450}, {"998", 998, 30419}, {"000", 0, 0},   {"118", 118, 3597},
  };
  for (const Case& c : cases) {
    // No row expects -1, so an output that was left unwritten shows up.
    int code = -1, height = -1;
    ASSERT_EQ(ceiling_from_text(c.text, code, height), FieldStatus::ok) << c.text;
    EXPECT_EQ(code, c.code) << c.text;
    EXPECT_EQ(height, c.height) << c.text;
  }
  int code = -1, height = -1;
  // A text that cannot be read must leave both outputs as they were.
  EXPECT_EQ(ceiling_from_text("A12", code, height), FieldStatus::conversion_error);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(height, -1);
}

Observation observation_with_wind(float knots, int direction) {
  Observation observation;
  observation.wind_speed = knots;
  observation.wind_direction = direction;
  // Blanks are a valid ceiling text, so the ceiling cannot make the conversion fail in the wind
  // tests.
  observation.ceiling_text = "   ";
  return observation;
}

TEST(Pass1Conversions, CalmOnKnotsAndMissingSpeed) {
  Pass1Values values;
  ASSERT_EQ(convert_observation(observation_with_wind(0.0f, 270), values), FieldStatus::ok);
  EXPECT_EQ(values.wind_direction, 0);
  EXPECT_FLOAT_EQ(values.wind_speed, 0.0f);

  // 0.07 knots is not calm in knots; the SAMSON writer calms it later (0.036 m/s).
  ASSERT_EQ(convert_observation(observation_with_wind(0.07f, 270), values), FieldStatus::ok);
  EXPECT_EQ(values.wind_direction, 270);
  EXPECT_FLOAT_EQ(values.wind_speed, 0.0360108f);

  // 999 knots is the missing mark and turns into 99.9 instead of being multiplied by 0.51444. A
  // missing speed is not a calm, so the direction stays.
  ASSERT_EQ(convert_observation(observation_with_wind(999.0f, 270), values), FieldStatus::ok);
  EXPECT_EQ(values.wind_direction, 270);
  EXPECT_FLOAT_EQ(values.wind_speed, 99.9f);

  ASSERT_EQ(convert_observation(observation_with_wind(10.0f, 180), values), FieldStatus::ok);
  EXPECT_EQ(values.wind_direction, 180);
  EXPECT_FLOAT_EQ(values.wind_speed, 5.1444f);
}

TEST(Pass1Conversions, MissingElementsAndPrecipitation) {
  Observation observation;
  // Missing marks differ between input and output: temperatures go from 999 to 9999, and
  // precipitation from 999.99 to 99999.
  observation.sky_cover = 99;
  observation.ceiling_text = "---";
  observation.dry_bulb = 999.0f;
  observation.dew_point = 999.0f;
  observation.relative_humidity = 999;
  observation.wind_direction = 999;
  observation.wind_speed = 999.0f;
  observation.pressure = 9999.0f;
  observation.precipitation = 999.99f;
  Pass1Values values;
  ASSERT_EQ(convert_observation(observation, values), FieldStatus::ok);
  EXPECT_EQ(values.sky_cover, 99);
  EXPECT_FLOAT_EQ(values.dry_bulb, 9999.0f);
  EXPECT_FLOAT_EQ(values.dew_point, 9999.0f);
  EXPECT_EQ(values.relative_humidity, 999);
  EXPECT_EQ(values.pressure, 9999);
  EXPECT_EQ(values.wind_direction, 999);
  EXPECT_EQ(values.ceiling_code, 998);
  EXPECT_EQ(values.ceiling_height, 77777);
  EXPECT_EQ(values.precipitation, 99999);

  observation.precipitation = 0.05f;
  // The temperatures below would give 53, so a result of 57 shows that the given value was used.
  observation.relative_humidity = 57;
  observation.dry_bulb = 68.0f;
  observation.dew_point = 50.0f;
  ASSERT_EQ(convert_observation(observation, values), FieldStatus::ok);
  EXPECT_EQ(values.precipitation, 5);
  EXPECT_EQ(values.relative_humidity, 57);  // a given humidity is kept
  // Marking the humidity missing again makes the conversion compute it from the two temperatures.
  observation.relative_humidity = 999;
  ASSERT_EQ(convert_observation(observation, values), FieldStatus::ok);
  EXPECT_EQ(values.relative_humidity, 53);  // 20 C and 10 C

  // Values whose results do not fit an int become missing.
  observation.dew_point = -396.0f;  // -237.8 C: the humidity formula's power is infinite
  // Scaled by 100 this is -3.0e9, below the smallest 32-bit int.
  observation.precipitation = -3.0e7f;
  ASSERT_EQ(convert_observation(observation, values), FieldStatus::ok);
  EXPECT_EQ(values.relative_humidity, 999);
  EXPECT_EQ(values.precipitation, 99999);
}

}  // namespace
}  // namespace obs
