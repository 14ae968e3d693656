// The SAMSON data line, its calm and precipitation rules, and the two header lines.
#include "samson/samson_writer.h"

#include <gtest/gtest.h>
#include "example_station.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "record_lines.h"
#include "records/record_io.h"

namespace obs {
namespace {

// An observed hour, as the callers hold it.
SamsonHour observed() {
  // The values are given by position, so they must follow the order of the members: the date and
  // hour first, precipitation last. Each fits its field, and the tests below change one or a few
  // at a time.
  return SamsonHour{95, 1, 1, 1, 10, -5.6f, -8.3f, 81, 1013, 270, 3.6f, 77777, 12};
}

SamsonHour all_missing() {
  // The time has no missing form here and must be set, or the line would have no date.
  SamsonHour h;  // every value missing
  h.year = 5;
  h.month = 12;
  h.day = 31;
  h.hour = 24;
  return h;
}

// Writes the hour through the writer (which may change it); returns what the sink got.
std::string write(SamsonHour& h, UnfitValues& unfit) {
  StringSink sink;
  // The hour is passed on by reference, so a direction or precipitation that the writer changes is
  // changed in the caller's hour too.
  write_samson_record(sink, h, unfit);
  return sink.text();
}

// For tests that do not look at the count of unfit values.
std::string write(SamsonHour& h) {
  UnfitValues unfit;
  return write(h, unfit);
}

// The data line of the hour, without its line end.
std::string line_of(SamsonHour h) {
  // `h` is a copy, so the rules of the writer do not reach the caller's hour. Tests below rely on
  // this when they write the same hour again.
  std::string text = write(h);
  // Checked first because size() - 2 would wrap around for a shorter text.
  EXPECT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  return text.substr(0, text.size() - 2);
}

// Columns first..last (1-based, inclusive) of a line.
std::string cols(const std::string& line, std::size_t first, std::size_t last) {
  // Columns 56 to 66 are the 11 characters from offset 55.
  return line.substr(first - 1, last - first + 1);
}

TEST(SamsonRecord, WritesAnObservedHour) {
  SamsonHour h = observed();
  EXPECT_EQ(write(h),
            " 95  1  1  1 0    0    0    0 ?0    0 ?0    0 ?0 10 10  -5.6  -8.3  81 1013 270   3.6  99999  "
            "77777 099999999 9999 99999. 9999 999 000012\r\n");
  // A wind of 3.6 is not calm and a precipitation of 12 is not missing, so both stay as they were
  // given.
  EXPECT_EQ(h.wind_direction, 270);
  EXPECT_EQ(h.precipitation, 12);
}

TEST(SamsonRecord, WritesAnAllMissingHourAndZeroesItsPrecipitation) {
  SamsonHour h = all_missing();
  EXPECT_EQ(write(h),
            "  5 12 31 24 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 "
            "999999 099999999 9999 99999. 9999 999 000000\r\n");
  EXPECT_EQ(h.precipitation, 0);
  // A missing wind speed does not count as calm: the direction stays 999 and does not become 0.
  EXPECT_EQ(h.wind_direction, 999);
}

TEST(SamsonRecord, LineIsAlways137CharactersWithoutTrailingBlank) {
  SamsonHour overflowing = observed();
  // The three values are far too wide for their fields. If one were written in full, it would push
  // the rest of the line to the right.
  overflowing.dry_bulb = -1e9f;
  overflowing.ceiling_height = -9999999;
  overflowing.precipitation = 123456;
  for (const SamsonHour& h : {observed(), all_missing(), overflowing}) {
    const std::string line = line_of(h);
    EXPECT_EQ(line.size(), 137u) << line;
    EXPECT_NE(line.back(), ' ');
  }
}

// Either temperature may be given or missing, which makes four combinations. A given one has one
// decimal; a missing one is written "9999.", with the point in the last column.
TEST(SamsonRecord, FourTemperatureLayouts) {
  struct Case {
    float dry_bulb;
    float dew_point;
    const char* columns_56_to_66;
  };
  // Each field is five characters wide, and it is the rounded text that has to fit: 999.94 gives
  // "999.9", while 1000.0 needs six. 20.25 and 20.75 are exact in binary and so true ties: the
  // even last digit makes them 20.2 and 20.8.
  const Case cases[] = {
      {20.0f, 10.0f, " 20.0  10.0"},
      {9999.0f, 0.25f, "9999.   0.2"},  // the tie rounds to even
      {20.25f, 9999.0f, " 20.2 9999."},
      {9999.0f, 9999.0f, "9999. 9999."},
      {20.75f, 9990.0f, " 20.8 9990."},  // 9990 itself counts as missing
      {9989.0f, -0.04f, "9999.   0.0"},  // too wide for one decimal: missing; no minus sign on zero
      {999.94f, -0.5f, "999.9  -0.5"},
      {999.95f, 1000.0f, "9999. 9999."},  // 999.95 lies just above and rounds to 1000.0
      {-99.94f, -99.96f, "-99.9 9999."},  // -99.96 rounds to -100.0
      {99999.0f, 1e10f, "9999. 9999."},   // too wide without decimals too
  };
  for (const auto& c : cases) {
    SamsonHour h = observed();
    h.dry_bulb = c.dry_bulb;
    h.dew_point = c.dew_point;
    const std::string line = line_of(h);
    EXPECT_EQ(cols(line, 56, 66), c.columns_56_to_66) << c.dry_bulb << ", " << c.dew_point;
    EXPECT_EQ(line.size(), 137u);
  }
}

TEST(SamsonRecord, ValuesTooWideForTheirFieldsAreWrittenMissingAndCounted) {
  // Being constexpr, it can be read in the functions below without a capture. A capture would stop
  // them from converting to the plain function pointer in Case.
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    void (*change)(SamsonHour&);
    // Counted from 1 and inclusive, as in cols().
    std::size_t first_column, last_column;
    // Must be as long as the range of columns, because it also replaces that range in the expected
    // line.
    const char* written;
  };
  // Limits follow from the width, with the sign counted: -100 needs four characters where humidity
  // has three. Sky cover stands twice in the line, so its range spans both. Precipitation of
  // 100000 does not fit although columns 132-137 are six wide, and -1 is refused too; both end as
  // 000000, as a missing value does.
  const Case cases[] = {
      {"sky cover 100", [](SamsonHour& h) { h.sky_cover = 100; }, 50, 54, "99 99"},
      {"sky cover -10", [](SamsonHour& h) { h.sky_cover = -10; }, 50, 54, "99 99"},
      {"humidity 1000", [](SamsonHour& h) { h.relative_humidity = 1000; }, 68, 70, "999"},
      {"humidity -100", [](SamsonHour& h) { h.relative_humidity = -100; }, 68, 70, "999"},
      {"humidity INT_MIN", [](SamsonHour& h) { h.relative_humidity = INT_MIN; }, 68, 70, "999"},
      {"pressure 12345", [](SamsonHour& h) { h.pressure = 12345; }, 72, 75, "9999"},
      {"direction 1000", [](SamsonHour& h) { h.wind_direction = 1000; }, 77, 79, "999"},
      {"speed 1000.0", [](SamsonHour& h) { h.wind_speed = 1000.0f; }, 81, 85, " 99.9"},
      {"speed not a number", [](SamsonHour& h) { h.wind_speed = std::nanf(""); }, 81, 85, " 99.9"},
      {"dry bulb infinite", [](SamsonHour& h) { h.dry_bulb = inf; }, 56, 60, "9999."},
      {"dew point -inf", [](SamsonHour& h) { h.dew_point = -inf; }, 62, 66, "9999."},
      {"ceiling 1234567", [](SamsonHour& h) { h.ceiling_height = 1234567; }, 94, 99, "999999"},
      {"precipitation -1", [](SamsonHour& h) { h.precipitation = -1; }, 132, 137, "000000"},
      {"precipitation 100000", [](SamsonHour& h) { h.precipitation = 100000; }, 132, 137, "000000"},
  };
  const std::string fitting = line_of(observed());
  for (const Case& c : cases) {
    SamsonHour h = observed();
    c.change(h);
    // A day and hour other than those of observed(), so the check of unfit.first shows that the
    // time was taken from this hour.
    h.day = 17;
    h.hour = 5;
    UnfitValues unfit;
    std::string line = write(h, unfit);
    // Cuts off the "\r\n" and leaves the 137 characters of the line.
    line.resize(137);
    EXPECT_EQ(cols(line, c.first_column, c.last_column), c.written) << c.what;
    // No asterisks in a data line, unlike the station header, which fills a field that is too
    // narrow with them.
    EXPECT_EQ(line.find('*'), std::string::npos) << c.what;
    // the rest of the line is unaffected
    std::string expected = fitting;
    expected.replace(c.first_column - 1, c.last_column - c.first_column + 1, c.written);
    // Offsets 7 to 11 are the last two digits of the day and the whole field of the hour, so "17
    // 5" sets day 17 and hour 5.
    expected.replace(7, 5, "17  5");
    EXPECT_EQ(line, expected) << c.what;
    // One value counts once, also for sky cover, which is written in two places.
    EXPECT_EQ(unfit.count, 1) << c.what;
    EXPECT_EQ(unfit.first.day, 17);
    EXPECT_EQ(unfit.first.hour, 5);
  }
}

TEST(SamsonRecord, UnfitValuesCountEveryValueAndKeepTheFirstHour) {
  // One writer for all six hours: a value repeated from the hour before must be counted again even
  // if its text is the same.
  SamsonLineWriter writer;
  StringSink sink;
  UnfitValues unfit;
  // 1502 does not fit, at hours 2, 3 and 5. The 999 of hour 4 is written with the same characters
  // but is the missing value itself, so it is not counted.
  const int humidities[] = {50, 1502, 1502, 999, 1502, 60};
  for (int k = 0; k < 6; ++k) {
    SamsonHour h = observed();
    h.hour = k + 1;
    h.relative_humidity = humidities[k];
    // Hour 5 has a second unfit value, as -1000 needs five characters and pressure has four. Two
    // values of one hour count as two.
    h.pressure = k == 4 ? -1000 : 1013;
    writer.write(sink, h, unfit);
  }
  const std::vector<std::string> lines = test::lines_of(sink.text());
  ASSERT_EQ(lines.size(), 6u);
  const char* written[] = {" 50", "999", "999", "999", "999", " 60"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(cols(lines[k], 68, 75), std::string(written[k]) + (k == 4 ? " 9999" : " 1013"));
  EXPECT_EQ(unfit.count, 4);  // three humidities and a pressure
  // Index 1 is hour 2, the first with 1502. The two-digit year 95 is kept as 1995 here.
  EXPECT_EQ(unfit.first, (CalendarHour{1995, 1, 1, 2}));
  EXPECT_EQ(unfit_values_warning(unfit, "out1.sam"),
            "obs2samson: warning: out1.sam: 4 values written missing because they did not fit their fields, the "
            "first at 1995-01-01 hour 2");
  // Set by hand for the wording with a single value: "value", "it" and "its field", and no "the
  // first".
  unfit.count = 1;
  unfit.first.year = 2005;
  EXPECT_EQ(unfit_values_warning(unfit, "b.sam"),
            "obs2samson: warning: b.sam: 1 value written missing because it did not fit its field, at 2005-01-01 "
            "hour 2");
  // A count of zero gives an empty text, so there is nothing to print.
  EXPECT_EQ(unfit_values_warning(UnfitValues{}, "b.sam"), "");
}

TEST(SamsonRecord, IntegerFieldsAreRightAlignedWithoutLeadingZeros) {
  SamsonHour h = observed();
  h.year = 0;
  h.month = 12;
  h.day = 31;
  h.hour = 24;
  h.sky_cover = 0;
  h.ceiling_height = 1524;
  // The largest precipitation that is still a value, as 99999 means missing. It is also the one
  // field here filled with zeros: 099998.
  h.precipitation = 99998;
  const std::string line = line_of(h);
  EXPECT_EQ(cols(line, 1, 12), "  0 12 31 24");
  EXPECT_EQ(cols(line, 50, 54), " 0  0");
  EXPECT_EQ(cols(line, 94, 99), "  1524");
  EXPECT_EQ(cols(line, 132, 137), "099998");
}

// A wind is calm if its speed is 0 or more and is written as 0.0. The direction then becomes 0 in
// the line and in the caller's hour: 0.0499 is calm, 0.05 is not, and a negative speed leaves the
// direction alone.
TEST(SamsonRecord, CalmRuleChangesTheCallersDirection) {
  struct Case {
    float wind_speed;
    int direction_after;
    const char* columns_77_to_85;
  };
  const Case cases[] = {
      {0.0f, 0, "  0   0.0"},
      {0.036f, 0, "  0   0.0"},
      {0.0499f, 0, "  0   0.0"},
      {0.05f, 270, "270   0.1"},  // 0.05 lies just above and rounds up
      {99.9f, 270, "270  99.9"},
      {-1.0f, 270, "270  -1.0"},
      {-0.0f, 0, "  0   0.0"},  // negative zero is 0 or more; no minus sign
  };
  for (const auto& c : cases) {
    SamsonHour h = observed();
    h.wind_speed = c.wind_speed;
    const std::string line = line_of(h);
    // line_of worked on a copy, so `h` still has direction 270 and the change seen in `changed`
    // comes from the write below.
    SamsonHour changed = h;
    write(changed);
    EXPECT_EQ(changed.wind_direction, c.direction_after) << c.wind_speed;
    EXPECT_EQ(cols(line, 77, 85), c.columns_77_to_85) << c.wind_speed;
  }
}

TEST(SamsonRecord, OnlyAMissingPrecipitationIsChanged) {
  const int cases[][3] = {
      // given, after the call, columns 132-137
      {99999, 0, 0},
      {0, 0, 0},
      {99998, 99998, 99998},
      {12, 12, 12},
  };
  for (const auto& c : cases) {
    SamsonHour h = observed();
    h.precipitation = c[0];
    const std::string line = line_of(h);
    write(h);
    EXPECT_EQ(h.precipitation, c[1]) << c[0];
    // stoi reads base 10 by default, so the leading zeros do no harm: "000012" is 12.
    EXPECT_EQ(std::stoi(cols(line, 132, 137)), c[2]) << c[0];
  }
}

// The same values through the writer would give direction 0 and precipitation 000000. The
// formatting alone keeps 270 beside a speed of 0.0 and writes the missing precipitation as 099999,
// and it adds no line end.
TEST(SamsonRecord, FormatLineAppliesNeitherRule) {
  SamsonHour h = all_missing();
  h.wind_direction = 270;
  h.wind_speed = 0.0f;
  const std::string line = format_samson_line(h);
  EXPECT_EQ(line.size(), 137u);
  EXPECT_EQ(cols(line, 77, 79), "270");
  EXPECT_EQ(cols(line, 132, 137), "099999");
}

using test::example_station;

std::string station_header(const StationDescription& settings) {
  StringSink sink;
  write_station_header(sink, settings);
  return sink.text();
}

// Guards against state in a writer that is kept from hour to hour: the text, the changed hours and
// the count must be the same as from the one-hour calls of write().
TEST(SamsonRecord, OneWriterWritesWhatFreshWritersWrite) {
  // Values from small sets, so that fields repeat, change and come back as
  // they do from hour to hour; the sign of zero, a value too wide for its
  // field and the two temperature layouts among them.
  const float reals[] = {0.0f, -0.0f, 0.04f, -5.6f, 9999.0f, 123456.0f, 99.9f, 12345.0f};
  const int integers[] = {0, 1, 24, 99, 999, 99999, -5, 1234567, 9999, 0};
  unsigned state = 4321;
  // A simple generator with a fixed seed, so a failure comes back in the next run. Unsigned
  // arithmetic wraps around by definition, and the upper bits are taken because the low ones of
  // such a generator repeat quickly.
  auto pick = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  StringSink kept_sink;
  SamsonLineWriter kept;
  UnfitValues kept_unfit;
  UnfitValues fresh_unfit;
  std::string fresh;
  for (int k = 0; k < 600; ++k) {
    SamsonHour h = observed();
    // pick(3) reaches only 0, 1 and 24, which fit the fields of day and hour.
    h.day = integers[pick(3)];
    h.hour = integers[pick(3)];
    h.sky_cover = integers[pick(10)];
    h.dry_bulb = reals[pick(8)];
    h.dew_point = reals[pick(8)];
    h.relative_humidity = integers[pick(10)];
    h.pressure = integers[pick(10)];
    h.wind_direction = integers[pick(10)];
    h.wind_speed = reals[pick(8)];
    h.ceiling_height = integers[pick(10)];
    h.precipitation = integers[pick(10)];
    // Copied before either write, since both may change the hour they are given.
    SamsonHour same = h;
    fresh += write(same, fresh_unfit);
    kept.write(kept_sink, h, kept_unfit);
    EXPECT_EQ(h.wind_direction, same.wind_direction);
    EXPECT_EQ(h.precipitation, same.precipitation);
  }
  EXPECT_EQ(kept_sink.text(), fresh);
  EXPECT_EQ(kept_unfit.count, fresh_unfit.count);
  // Makes sure that the unfit values really came up, or the equal counts above would show little.
  EXPECT_GT(kept_unfit.count, 100);
  EXPECT_EQ(fresh.find('*'), std::string::npos);
}

TEST(StationHeader, WritesTheStationDescription) {
  EXPECT_EQ(station_header(example_station()),
            "~12345 ANYTOWN                ZZ  -6  N35 05  W097 30   366\r\n");
}

// Degrees and minutes are filled with zeros, 0 to "00" and 5 to "005", while the time zone is set
// to the right with blanks.
TEST(StationHeader, ShortTextsAreBlankFilledOnTheRight) {
  StationDescription settings = example_station();
  settings.city = "ANYTOWN";
  settings.state = "Z";
  settings.latitude_degrees = 0;
  settings.longitude_degrees = 5;
  settings.longitude_minutes = 0;
  settings.time_zone = 10;
  EXPECT_EQ(station_header(settings),
            "~12345 ANYTOWN                Z   10  N00 05  W005 00   366\r\n");
}

// 123456 has six digits for five columns, -5 needs a sign besides its two digits, 1000 has four
// for three and 12345 five for four. The asterisks fill exactly the width of the field, so what
// follows stays in place.
TEST(StationHeader, ValuesTooWideAreAsterisks) {
  StationDescription settings = example_station();
  settings.station_number = 123456;
  settings.latitude_degrees = -5;
  settings.longitude_degrees = 1000;
  settings.elevation = 12345;
  const std::string text = station_header(settings);
  EXPECT_EQ(text, "~***** ANYTOWN                ZZ  -6  N** 05  W*** 30  ****\r\n");
  EXPECT_EQ(text.size(), 59u + 2u);
}

TEST(ColumnHeader, IsTheFixedTextEndingInABlank) {
  StringSink sink;
  write_column_header(sink);
  const std::string expected =
      "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14     15"
      "        16   17     18   19  20     21 \r\n";
  EXPECT_EQ(sink.text(), expected);
  // The blank at the end makes this line one character longer than a data line of 137; the other 2
  // are the line end.
  EXPECT_EQ(sink.text().size(), 138u + 2u);
}

TEST(ColumnHeader, EachLabelEndsWhereItsFieldEndsInTheDataLine) {
  StringSink sink;
  write_column_header(sink);
  // Leaves out the "\r\n".
  const std::string header = sink.text().substr(0, 138);
  // The 26 columns, counted from 1, in which a field of the data line ends.
  const std::size_t label_ends[] = {3,  6,  9,  12, 14, 19, 24,  32,  40,  48,  51,  54,  60,
                                    66, 70, 75, 79, 85, 92, 99, 109, 114, 121, 126, 130, 137};
  for (std::size_t end : label_ends) {
    EXPECT_NE(header[end - 1], ' ') << "column " << end;
    // header[end] is the column after the label. For the last label, 137, it is the blank at the
    // end of the header, so that blank has to stay.
    EXPECT_EQ(header[end], ' ') << "column " << end + 1;
  }
  // and the data line has a value character in each of those columns
  const std::string line = line_of(observed());
  for (std::size_t end : label_ends) {
    EXPECT_NE(line[end - 1], ' ') << "column " << end;
  }
}

}  // namespace
}  // namespace obs
