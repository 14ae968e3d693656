// Metric values of ISD records through the observation's units and pass 1:
// every value a record can hold gives the SAMSON line that the metric value
// itself gives, to the last digit of each field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "derived/derived.h"
#include "derived/missing_values.h"
#include "parsers/isd_groups/isd_units.h"
#include "pass1/pass1_record.h"
#include "samson/samson_writer.h"

namespace obs {
namespace {

// The SAMSON line of pass-1 values, the calm rule applied as the writer applies it.
std::string samson_line(const Pass1Values& v) {
  SamsonHour hour = v;
  hour.year = 14;
  hour.month = 1;
  hour.day = 2;
  hour.hour = 3;
  if (is_calm(hour.wind_speed)) hour.wind_direction = calm_direction;
  return format_samson_line(hour);
}

// An observation whose other elements are fixed and valid.
Observation base_observation() {
  Observation o;
  o.year = 14;
  o.month = 1;
  o.day = 2;
  o.hour = 3;
  o.sky_cover = 4;
  o.ceiling_text = "019";
  o.dry_bulb = fahrenheit_from_tenths_celsius(-6);
  o.dew_point = fahrenheit_from_tenths_celsius(-17);
  o.wind_direction = 250;
  o.wind_speed = knots_from_tenths_metres_per_second(26);
  o.pressure = inches_from_tenths_hectopascals(10136);
  o.precipitation = 0.0f;
  o.relative_humidity = 999;
  return o;
}

Pass1Values converted(const Observation& observation) {
  Pass1Values values;
  EXPECT_EQ(convert_observation(observation, values), FieldStatus::ok);
  return values;
}

TEST(IsdUnits, EveryTemperatureGivesItsOwnTenths) {
  const Observation base = base_observation();
  const Pass1Values base_values = converted(base);
  for (int tenths = -999; tenths <= 999; ++tenths) {
    Observation o = base;
    o.dry_bulb = fahrenheit_from_tenths_celsius(tenths);
    o.dew_point = fahrenheit_from_tenths_celsius(-tenths);
    const Pass1Values through = converted(o);
    Pass1Values direct = base_values;
    direct.dry_bulb = static_cast<float>(tenths) / 10.0f;
    direct.dew_point = static_cast<float>(-tenths) / 10.0f;
    // The humidity is the one computed from the temperatures as pass 1 holds them.
    direct.relative_humidity = through.relative_humidity;
    ASSERT_EQ(samson_line(through), samson_line(direct)) << tenths;
  }
}

TEST(IsdUnits, EverySpeedGivesItsOwnTenths) {
  const Observation base = base_observation();
  for (int tenths = 0; tenths <= 900; ++tenths) {
    Observation o = base;
    o.wind_speed = knots_from_tenths_metres_per_second(tenths);
    const Pass1Values through = converted(o);
    Pass1Values direct = converted(base);
    direct.wind_speed = static_cast<float>(tenths) / 10.0f;
    direct.wind_direction = tenths == 0 ? 0 : base.wind_direction;
    ASSERT_EQ(samson_line(through), samson_line(direct)) << tenths;
    ASSERT_EQ(through.wind_direction, direct.wind_direction) << tenths;  // the calm rule on knots too
  }
}

TEST(IsdUnits, EveryPressureGivesItsWholeMillibars) {
  const Observation base = base_observation();
  int halves = 0;
  for (int tenths = 8000; tenths <= 11000; ++tenths) {
    Observation o = base;
    o.pressure = inches_from_tenths_hectopascals(tenths);
    const Pass1Values through = converted(o);
    Pass1Values direct = converted(base);
    direct.pressure = round_half_away(static_cast<float>(tenths) / 10.0f, pressure_missing);  // 1013.5 gives 1014
    ASSERT_EQ(samson_line(through), samson_line(direct)) << tenths;
    if (tenths % 10 == 5) ++halves;
  }
  EXPECT_EQ(halves, 300);
}

TEST(IsdUnits, EveryPrecipitationGivesItsNearestHundredth) {
  for (int tenths = 0; tenths <= 9998; ++tenths) {
    const int hundredths = hundredths_from_inches(inches_from_tenths_millimetres(tenths));
    const double exact = tenths / 2.54;  // hundredths of an inch
    ASSERT_LT(std::abs(hundredths - exact), 0.5) << tenths;
  }
}

TEST(IsdUnits, Examples) {
  EXPECT_EQ(celsius_from_fahrenheit(fahrenheit_from_tenths_celsius(0)), 0.0f);  // never -0.0
  EXPECT_EQ(millibars_from_inches(inches_from_tenths_hectopascals(10136)), 1014);
  EXPECT_EQ(millibars_from_inches(inches_from_tenths_hectopascals(10135)), 1014);
  EXPECT_EQ(millibars_from_inches(inches_from_tenths_hectopascals(10134)), 1013);
  EXPECT_EQ(hundredths_from_inches(inches_from_tenths_millimetres(254)), 100);
  EXPECT_EQ(hundredths_from_inches(inches_from_tenths_millimetres(3)), 1);  // 0.3 mm is 0.0118 inches
}

}  // namespace
}  // namespace obs
