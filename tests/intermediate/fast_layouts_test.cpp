// The records laid out in fixed buffers against the general editors: the
// intermediate record against the free-format writer, the SAMSON data line
// against the field-by-field fixed-width record.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "intermediate/intermediate_record.h"
#include "samson/samson_writer.h"
#include "records/fixed_width.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

// Builds the same record two ways and requires identical text: once through the writer under test,
// once through a slower reference made of the general editors. The intermediate record is run over
// combinations of edge-value reals and integers, with its fifteen values fed to the free-format
// writer in record order and the pressure rounded to an integer. The SAMSON line is run over
// chosen hours, and its reference tries each checked field on a scratch record before it goes into
// the line. Both references must keep the field order and widths of the writers they check.
std::string general_intermediate(const IntermediateRecord& r) {
  FreeFormatWriter writer;
  writer.integer(r.station).integer(r.year).integer(r.month).integer(r.day).integer(r.hour)
      .integer(r.wind_direction).real(r.wind_speed).integer(r.ceiling_code).integer(r.sky_cover)
      .real(r.opaque_cover).real(r.dry_bulb).real(r.dew_point).integer(static_cast<int>(std::lround(r.pressure)))
      .integer(r.precipitation).integer(r.relative_humidity);
  StringSink sink;
  writer.write(sink);
  return sink.text();
}

std::string laid_intermediate(const IntermediateRecord& r) {
  StringSink sink;
  write_intermediate_record(sink, r);
  return sink.text();
}

// Reals that are not finite are refused by the writer (intermediate_record_test).
TEST(IntermediateRecordLayout, IsWhatTheFreeFormatWriterBuilds) {
  // Both zeros, values just below 0.1 and 1, 1.0e7, and magnitudes near the ends of the float
  // range: places where rounding or the choice of edit can go wrong.
  const float reals[] = {0.0f, -0.0f, 99.9f, 9999.0f, -4.444445f, 0.099999994f, 0.99999997f, 1.0e7f,
                         -3.4e38f, 3.4e38f, 1.0e-45f};
  // INT_MIN is the widest integer: its eleven characters leave one blank in a field of twelve.
  const int integers[] = {0, -1, 999, 99999, 723530, INT_MAX, INT_MIN};
  for (const float real : reals) {
    for (const int integer : integers) {
      IntermediateRecord r;
      r.station = integer;
      r.year = 60;
      r.month = 12;
      r.day = 31;
      r.hour = 24;
      r.wind_direction = integer;
      r.wind_speed = real;
      r.ceiling_code = integer;
      r.sky_cover = 99;
      r.opaque_cover = real;
      r.dry_bulb = real;
      r.dew_point = -real;
      // The reference passes the pressure through lround and a cast to int, so only magnitudes
      // below 1.0e9 may reach it; 3.4e38 is replaced by 1013.
      r.pressure = std::isfinite(real) && std::fabs(real) < 1.0e9f ? real : 1013.0f;
      r.precipitation = integer;
      r.relative_humidity = integer;
      ASSERT_EQ(laid_intermediate(r), general_intermediate(r)) << real << " " << integer;
    }
  }
}

// The data line field by field, a value too wide for its field as the
// field's missing value (a precipitation as the zeros of a missing one).
std::string general_samson_line(const SamsonHour& h) {
  // From 9990 up the decimal is dropped, so that 9999.0 fits five characters as "9999.". 9989.96
  // keeps its decimal, rounds to the six characters of "9990.0" and so ends as the missing value.
  const auto decimals = [](float celsius) { return celsius >= 9990.0f ? 0 : 1; };
  // The edit runs on a scratch record first, because a field already added to the line could not
  // be replaced; an asterisk in the result marks a value too wide.
  const auto fits = [](auto edit) {
    FixedRecord field;
    edit(field);
    return field.str().find('*') == std::string::npos;
  };
  const auto integer = [&](FixedRecord& line, int value, int w, int missing, int m = 0) {
    if (!fits([&](FixedRecord& f) { f.i(value, w, m); })) value = missing;
    line.i(value, w, m);
  };
  const auto real = [&](FixedRecord& line, float value, int d, float missing) {
    if (!fits([&](FixedRecord& f) { f.f(value, 5, d); })) {
      value = missing;
      // The missing value needs its own number of decimals: 9999.0 would overflow again with the
      // one decimal of the value it replaces.
      d = decimals(missing);
    }
    line.f(value, 5, d);
  };
  FixedRecord line;
  // These four fields have no missing value to fall back on, so the cases below keep them within
  // two characters.
  line.x(1).i(h.year, 2).x(1).i(h.month, 2).x(1).i(h.day, 2).x(1).i(h.hour, 2);
  line.lit(" 0    0    0    0 ?0    0 ?0    0 ?0 ");
  integer(line, h.sky_cover, 2, 99);
  line.x(1);
  integer(line, h.sky_cover, 2, 99);
  line.x(1);
  real(line, h.dry_bulb, decimals(h.dry_bulb), 9999.0f);
  line.x(1);
  real(line, h.dew_point, decimals(h.dew_point), 9999.0f);
  line.x(1);
  integer(line, h.relative_humidity, 3, 999);
  line.x(1);
  integer(line, h.pressure, 4, 9999);
  line.x(1);
  integer(line, h.wind_direction, 3, 999);
  line.x(1);
  real(line, h.wind_speed, 1, 99.9f);
  line.lit("  99999 ");
  integer(line, h.ceiling_height, 6, 999999);
  line.lit(" 099999999").lit(" 9999 99999. 9999 999 0");
  // At least five digits are written, so 25 becomes 00025. Both 100000 and -1, which needs a sign
  // before its five digits, are too wide and become 00000.
  integer(line, h.precipitation, 5, 0, 5);
  return line.str();
}

TEST(SamsonDataLineLayout, IsWhatTheFieldByFieldRecordBuilds) {
  // The rows run from an ordinary hour and one of missing values to values one character too wide,
  // such as a sky cover of 100, then to reals that are not finite and the extremes of int.
  const SamsonHour cases[] = {
      {60, 1, 1, 1, 0, -4.444445f, -9.2f, 77, 1013, 178, 4.11552f, 77777, 0},
      {99, 12, 31, 24, 99, 9999.0f, 9999.0f, 999, 9999, 999, 99.9f, 999999, 99999},
      {5, 7, 4, 13, 10, 37.8f, 21.1f, 100, 998, 0, 0.0f, 152, 25},
      {0, 0, 0, 0, 0, -0.04f, -0.05f, 0, 0, 0, -0.0f, 0, 1},
      {99, -1, 12, -9, 100, -99.95f, 999.95f, 1000, -1000, 1000, 1000.0f, 1000000, 100000},
      {-5, 2, 29, 0, -1, 9990.0f, 9989.96f, -99, 12345, -9, -9.96f, -99999, -1},
      {60, 1, 1, 1, 0, std::numeric_limits<float>::infinity(), std::nanf(""), 50, 1000, 90, 1.0e9f, 30, 7},
      {60, 1, 1, 1, -10, 99999.0f, -1.0e30f, INT_MIN, INT_MAX, INT_MIN, -std::numeric_limits<float>::infinity(),
       INT_MAX, INT_MIN},
  };
  for (const SamsonHour& c : cases) {
    EXPECT_EQ(format_samson_line(c), general_samson_line(c)) << c.year << " " << c.dry_bulb;
  }
}

}  // namespace
}  // namespace obs
