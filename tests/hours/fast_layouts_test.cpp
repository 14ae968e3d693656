// The records laid out in fixed buffers against the general editors: the
// intermediate record against the free-format writer, the SAMSON data line
// against the field-by-field fixed-width record.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "hours/intermediate_record.h"
#include "samson/samson_writer.h"
#include "records/fixed_width.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

// Builds the same record by two routes, a slow one that edits field after field and the fixed
// layout under test, and requires equal text. The intermediate tests run every pairing of a list
// of reals with a list of integers; the SAMSON test runs a table of whole hours. Both routes write
// to strings, so a difference in one blank or sign fails.
std::string general_intermediate(const HourRecord& r) {
  FreeFormatWriter writer;
  writer.integer(r.station).integer(r.year).integer(r.month).integer(r.day).integer(r.hour)
      .integer(r.wind_direction).real(r.wind_speed).integer(r.ceiling_code).integer(r.sky_cover)
      .real(r.reserved).real(r.dry_bulb).real(r.dew_point).integer(static_cast<int>(std::lround(r.pressure)))
      .integer(r.precipitation).integer(r.relative_humidity);
  StringSink sink;
  writer.write(sink);
  return sink.text();
}

std::string laid_intermediate(const HourRecord& r) {
  StringSink sink;
  write_intermediate_record(sink, r);
  return sink.text();
}

TEST(IntermediateRecordLayout, IsWhatTheFreeFormatWriterBuilds) {
  const float inf = std::numeric_limits<float>::infinity();
  // Both zeros are listed because the sign shows in the text; 1.0e-45f is a denormal, and -3.4e38f
  // lies near the limit of float.
  const float reals[] = {0.0f, -0.0f, 99.9f, 9999.0f, -4.444445f, 0.099999994f, 0.99999997f, 1.0e7f,
                         -3.4e38f, 1.0e-45f, inf, -inf, std::nanf("")};
  // INT_MIN takes eleven characters, the longest text an int can have.
  const int integers[] = {0, -1, 999, 99999, 723530, INT_MAX, INT_MIN};
  for (const float real : reals) {
    for (const int integer : integers) {
      HourRecord r;
      r.station = integer;
      r.year = 60;
      r.month = 12;
      r.day = 31;
      r.hour = 24;
      r.wind_direction = integer;
      r.wind_speed = real;
      r.ceiling_code = integer;
      r.sky_cover = 99;
      r.reserved = real;
      r.dry_bulb = real;
      // The negated value gives both signs in one record: -4.444445 as the dry bulb comes with
      // 4.444445 as the dew point.
      r.dew_point = -real;
      // The pressure is rounded to an int, which has no defined result for NaN, an infinity or a
      // value like -3.4e38, so 1013 replaces those here.
      r.pressure = std::isfinite(real) && std::fabs(real) < 1.0e9f ? real : 1013.0f;
      r.precipitation = integer;
      r.relative_humidity = integer;
      ASSERT_EQ(laid_intermediate(r), general_intermediate(r)) << real << " " << integer;
    }
  }
}

std::string general_samson_line(int year, int month, int day, int hour, int sky_cover, float dry_bulb, float dew_point,
                                int relative_humidity, int pressure, int wind_direction, float wind_speed,
                                int ceiling_height, int precipitation) {
  // 9999.0 needs six characters and the field has five, so values from 9990 up drop their
  // decimals.
  const auto decimals = [](float celsius) { return celsius >= 9990.0f ? 0 : 1; };
  FixedRecord line;
  line.x(1).i(year, 2).x(1).i(month, 2).x(1).i(day, 2).x(1).i(hour, 2);
  line.lit(" 0    0    0    0 ?0    0 ?0    0 ?0 ");
  // The one sky cover fills two neighbouring fields.
  line.i(sky_cover, 2).x(1).i(sky_cover, 2).x(1);
  line.f(dry_bulb, 5, decimals(dry_bulb)).x(1);
  line.f(dew_point, 5, decimals(dew_point)).x(1);
  line.i(relative_humidity, 3).x(1).i(pressure, 4).x(1).i(wind_direction, 3).x(1);
  line.f(wind_speed, 5, 1).lit("  99999 ");
  line.i(ceiling_height, 6).lit(" 099999999").lit(" 9999 99999. 9999 999 0");
  // The second 5 asks for at least five digits, so 25 becomes 00025.
  line.i(precipitation, 5, 5);
  return line.str();
}

TEST(SamsonDataLineLayout, IsWhatTheFieldByFieldRecordBuilds) {
  // The second row holds missing marks throughout; later rows overrun their fields. 999.95f lies
  // just above 999.95 and rounds to 1000.0, six characters for five columns, while -99.95f lies
  // just inside -99.95 and fits as -99.9.
  const struct {
    int year, month, day, hour, sky_cover;
    float dry_bulb, dew_point;
    int humidity, pressure, direction;
    float speed;
    int ceiling, precipitation;
  } cases[] = {
      {60, 1, 1, 1, 0, -4.444445f, -9.2f, 77, 1013, 178, 4.11552f, 77777, 0},
      {99, 12, 31, 24, 99, 9999.0f, 9999.0f, 999, 9999, 999, 99.9f, 999999, 99999},
      {5, 7, 4, 13, 10, 37.8f, 21.1f, 100, 998, 0, 0.0f, 152, 25},
      {0, 0, 0, 0, 0, -0.04f, -0.05f, 0, 0, 0, -0.0f, 0, 1},
      {100, -1, 123, -10, 100, -99.95f, 999.95f, 1000, -1000, 1000, 1000.0f, 1000000, 100000},
      {-5, 2, 29, 0, -1, 9990.0f, 9989.96f, -99, 12345, -9, -9.96f, -99999, -1},
      {60, 1, 1, 1, 0, std::numeric_limits<float>::infinity(), std::nanf(""), 50, 1000, 90, 1.0e9f, 30, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_samson_line(c.year, c.month, c.day, c.hour, c.sky_cover, c.dry_bulb, c.dew_point, c.humidity,
                                 c.pressure, c.direction, c.speed, c.ceiling, c.precipitation),
              general_samson_line(c.year, c.month, c.day, c.hour, c.sky_cover, c.dry_bulb, c.dew_point, c.humidity,
                                  c.pressure, c.direction, c.speed, c.ceiling, c.precipitation))
        << c.year << " " << c.dry_bulb;
  }
}

}  // namespace
}  // namespace obs
