// Every value an LCD file can hold reaches the SAMSON field with the file's
// own digits: metric values carried in the observation's units (°F, knots,
// inches of mercury, inches, hundreds of feet) and converted back by pass 1,
// standard wind speeds turned from miles per hour into metres per second.
// Each test runs over the whole range of its element with float arithmetic.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "derived/unit_conversions.h"
#include "intermediate/intermediate_record.h"
#include "parsers/lcd/lcd_units.h"
#include "pass1/pass1_record.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

// The value of a decimal text as the LCD reader reads it.
float read(const std::string& text) {
  float value = 0.0f;
  EXPECT_TRUE(read_plain_decimal(text, 0, value)) << text;
  return value;
}

// A count of tenths as the file writes it ("-3.3", "0.0", "12.8").
std::string tenths_text(int tenths) {
  const int magnitude = tenths < 0 ? -tenths : tenths;
  char text[16];
  std::snprintf(text, sizeof text, "%s%d.%d", tenths < 0 ? "-" : "", magnitude / 10, magnitude % 10);
  return text;
}

// The SAMSON field of one decimal, width 5, without its leading blanks.
std::string one_decimal(float value) {
  std::string field;
  edit_fixed(field, value, 5, 1);
  return field.substr(field.find_first_not_of(' '));
}

// The hour as pass 2 reads it back from HOURMILL.TMP for the filled file.
IntermediateRecord through_intermediate_file(float celsius, float metres_per_second) {
  IntermediateRecord record;
  record.dry_bulb = celsius;
  record.wind_speed = metres_per_second;
  StringSink sink;
  write_intermediate_record(sink, record);
  RecordSource source = RecordSource::from_text("HOURMILL.TMP", sink.text());
  ListReader reader(source);
  IntermediateRecord read_back;
  EXPECT_EQ(read_intermediate_record(reader, read_back), ListStatus::ok);
  return read_back;
}

TEST(LcdRoundTrip, MetricTemperaturesFromMinus99_9To99_9KeepTheirTenthsInBothFiles) {
  for (int tenths = -999; tenths <= 999; ++tenths) {
    const std::string text = tenths_text(tenths);
    const float celsius = celsius_from_fahrenheit(fahrenheit_from_celsius(read(text)));
    const std::string expected = tenths == 0 ? "0.0" : text;  // "-0.0" is not written
    ASSERT_EQ(one_decimal(celsius), expected) << text;
    ASSERT_EQ(one_decimal(through_intermediate_file(celsius, 0.0f).dry_bulb), expected) << text;
  }
}

TEST(LcdRoundTrip, MetricWindSpeedsFrom0To99_9KeepTheirTenthsInBothFiles) {
  for (int tenths = 0; tenths <= 999; ++tenths) {
    const std::string text = tenths_text(tenths);
    const float metres_per_second = knots_from_metres_per_second(read(text)) * 0.51444f;
    ASSERT_EQ(one_decimal(metres_per_second), text) << text;
    ASSERT_EQ(one_decimal(through_intermediate_file(0.0f, metres_per_second).wind_speed), text) << text;
  }
}

TEST(LcdRoundTrip, StandardWindSpeedsFrom0To300MphAreMphTimes0_44704Rounded) {
  for (int mph = 0; mph <= 300; ++mph) {
    const int tenths = (mph * 44704 + 5000) / 10000;  // exact: mph × 0.44704 m/s, halves up
    const float metres_per_second = knots_from_mph(static_cast<float>(mph)) * 0.51444f;
    ASSERT_EQ(one_decimal(metres_per_second), tenths_text(tenths)) << mph << " mph";
  }
  EXPECT_EQ(one_decimal(knots_from_mph(9.0f) * 0.51444f), "4.0");
}

// Whole hectopascals come back as themselves and tenths round halves away
// from zero (966.5 is 967), as pass 1 rounds its millibars.
TEST(LcdRoundTrip, MetricPressuresFrom0To2000HpaGiveTheirRoundedMillibars) {
  for (int tenths = 0; tenths <= 20000; ++tenths) {
    const std::string text = tenths_text(tenths);
    ASSERT_EQ(millibars_from_inches(inches_from_hectopascals(read(text))), (tenths + 5) / 10) << text;
  }
}

TEST(LcdRoundTrip, PrecipitationIsHundredthsOfAnInch) {
  for (int hundredths = 0; hundredths <= 9999; ++hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
    Observation observation;
    observation.precipitation = read(text);
    Pass1Values values;
    convert_observation(observation, values);
    ASSERT_EQ(values.precipitation, hundredths) << text << " in";
  }
  for (int tenths = 0; tenths <= 9999; ++tenths) {  // millimetres, one decimal
    const std::string text = tenths_text(tenths);
    Observation observation;
    observation.precipitation = inches_from_millimetres(read(text));
    Pass1Values values;
    convert_observation(observation, values);
    const int expected = (tenths * 100 * 2 + 254) / (2 * 254);  // exact: mm / 0.254, halves up
    ASSERT_EQ(values.precipitation, expected) << text << " mm";
  }
}

// Metric cloud heights are hundreds of feet written in hundreds of metres
// with two decimals (27 hundred feet is 8.23); each gives back its hundreds
// of feet, and the SAMSON ceiling height is the file's metres.
TEST(LcdRoundTrip, MetricCloudHeightsGiveBackTheirHundredsOfFeet) {
  for (int hundreds = 0; hundreds <= 999; ++hundreds) {
    const int metres = (hundreds * 3048 + 50) / 100;  // exact: hundreds × 30.48 m, halves up
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", metres / 100, metres % 100);
    const float feet = hundreds_of_feet_from_hundreds_of_metres(read(text));
    ASSERT_EQ(static_cast<int>(feet + 0.5f), hundreds) << text;
    char ceiling[4];
    std::snprintf(ceiling, sizeof ceiling, "%03d", hundreds);
    int code = 0;
    int height = 0;
    ASSERT_EQ(ceiling_from_text(ceiling, code, height), FieldStatus::ok);
    ASSERT_EQ(height, metres) << text;
  }
}

}  // namespace
}  // namespace obs
