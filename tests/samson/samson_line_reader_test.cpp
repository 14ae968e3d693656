// Reading SAMSON lines back: what the writer writes comes back as its values,
// and a line that breaks the layout is refused with its field and columns.
#include "samson/samson_line_reader.h"

#include <gtest/gtest.h>
#include "example_station.h"

#include <string>
#include <vector>

#include "samson/samson_layout.h"
#include "samson/samson_writer.h"
#include "records/record_io.h"

namespace obs {
namespace {

// One set of values serves both as input to the writer and as the expectation for the reader.
// There is a single sky cover because the writer puts it in the total and the opaque field alike.
struct HourValues {
  // The year has two digits (95, or 5 for 05) and hours run from 1 to 24, so midnight is hour 24
  // of the day that ends.
  int year, month, day, hour, sky_cover;
  float dry_bulb, dew_point;
  int relative_humidity, pressure, wind_direction;
  float wind_speed;
  int ceiling_height, precipitation;
};

// Uses format_samson_line, which applies neither the calm nor the precipitation rule, so the
// values read back can be compared with those given. The values are passed by position: two
// integers exchanged here would still compile.
std::string line_of(const HourValues& h) {
  return format_samson_line(SamsonHour{h.year, h.month, h.day, h.hour, h.sky_cover, h.dry_bulb, h.dew_point,
                                       h.relative_humidity, h.pressure, h.wind_direction, h.wind_speed,
                                       h.ceiling_height, h.precipitation});
}

// Compares field by field, so a failure names the field that went wrong. It reads values only;
// whether a field counts as valid or missing is checked in the tests themselves.
void expect_values(const SamsonDataLine& line, const HourValues& h) {
  EXPECT_EQ(line.integer(SamsonField::year), h.year);
  EXPECT_EQ(line.integer(SamsonField::month), h.month);
  EXPECT_EQ(line.integer(SamsonField::day), h.day);
  EXPECT_EQ(line.integer(SamsonField::hour), h.hour);
  EXPECT_EQ(line.integer(SamsonField::total_sky_cover), h.sky_cover);
  EXPECT_EQ(line.integer(SamsonField::opaque_sky_cover), h.sky_cover);
  // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, so a value parsed from
  // the text "-5.6" need not have exactly the bits of -5.6f.
  EXPECT_FLOAT_EQ(static_cast<float>(line.value(SamsonField::dry_bulb)), h.dry_bulb);
  EXPECT_FLOAT_EQ(static_cast<float>(line.value(SamsonField::dew_point)), h.dew_point);
  EXPECT_EQ(line.integer(SamsonField::relative_humidity), h.relative_humidity);
  EXPECT_EQ(line.integer(SamsonField::pressure), h.pressure);
  EXPECT_EQ(line.integer(SamsonField::wind_direction), h.wind_direction);
  EXPECT_FLOAT_EQ(static_cast<float>(line.value(SamsonField::wind_speed)), h.wind_speed);
  EXPECT_EQ(line.integer(SamsonField::ceiling_height), h.ceiling_height);
  EXPECT_EQ(line.integer(SamsonField::precipitation), h.precipitation);
}

const HourValues observed{95, 1, 1, 1, 10, -5.6f, -8.3f, 81, 1013, 270, 3.6f, 77777, 12};
// Each measured field holds the value that marks it missing, except precipitation: its 0 is an
// ordinary value.
const HourValues all_missing{5, 12, 31, 24, 99, 9999.0f, 9999.0f, 999, 9999, 999, 99.9f, 999999, 0};

TEST(SamsonLineReader, ReadsTheLayoutExamples) {
  // The line is spelled out instead of being made by line_of, so a mistake shared by writer and
  // reader cannot hide here.
  SamsonDataLine line = read_samson_data_line(
      " 95  1  1  1 0    0    0    0 ?0    0 ?0    0 ?0 10 10  -5.6  -8.3  81 1013 270   3.6  99999  77777 "
      "099999999 9999 99999. 9999 999 000012");
  expect_values(line, observed);
  for (const SamsonFieldLayout& field : samson_data_fields) EXPECT_TRUE(line.valid(field.field)) << field.name;

  // The trailing carriage return is what remains of a CR LF line end after reading up to the
  // newline. The reader must accept it, although any other 138th character, such as a blank, is
  // refused.
  SamsonDataLine missing = read_samson_data_line(
      "  5 12 31 24 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 999999 "
      "099999999 9999 99999. 9999 999 000000\r");
  expect_values(missing, all_missing);
  for (SamsonField field : {SamsonField::total_sky_cover, SamsonField::opaque_sky_cover, SamsonField::dry_bulb,
                            SamsonField::dew_point, SamsonField::relative_humidity, SamsonField::pressure,
                            SamsonField::wind_direction, SamsonField::wind_speed, SamsonField::ceiling_height})
    EXPECT_TRUE(missing.missing(field)) << samson_field_layout(field).name;
  // Precipitation 0 and hour 24 are real values and must not be taken for missing ones.
  EXPECT_TRUE(missing.valid(SamsonField::precipitation));
  EXPECT_TRUE(missing.valid(SamsonField::hour));
}

// The rows cover the edges of the layout: year 0, a leap day, hour 24, direction 0 and 360, and
// hours in which just one of the two temperatures is missing, so that "9999." stands beside a
// value with a decimal.
TEST(SamsonLineReader, GivesBackWhatTheWriterWrote) {
  const std::vector<HourValues> hours{
      observed,
      all_missing,
      {0, 2, 29, 5, 0, 0.0f, -0.1f, 100, 998, 0, 0.0f, 1524, 99998},     // calm, leap day, year 0
      {59, 7, 15, 24, 4, -45.3f, 9999.0f, 3, 1050, 360, 25.7f, 0, 1},    // dew point missing only
      {60, 10, 3, 12, 7, 9999.0f, 12.5f, 45, 870, 5, 0.1f, 300, 250},    // dry-bulb missing only
      {99, 3, 31, 1, 1, 41.2f, 30.0f, 999, 9999, 999, 99.9f, 999999, 0},
  };
  for (const HourValues& h : hours) {
    std::string text = line_of(h);
    SCOPED_TRACE(text);
    // Fatal on purpose: the reader throws on a line of any other length, which would hide the real
    // cause.
    ASSERT_EQ(text.size(), static_cast<std::size_t>(samson_line_length));
    expect_values(read_samson_data_line(text), h);
  }
  // Index 2 is the calm hour, so rows added to the list must go after it. Direction 0 with speed
  // 0.0 is an observation, not a missing wind.
  SamsonDataLine calm = read_samson_data_line(line_of(hours[2]));
  EXPECT_TRUE(calm.valid(SamsonField::wind_direction));
  EXPECT_TRUE(calm.valid(SamsonField::wind_speed));
}

// Columns in the layout table count from 1 and string positions from 0, hence the subtraction of 1
// for the fixed texts.
TEST(SamsonLineReader, LayoutTableAgreesWithTheWriter) {
  std::string text = line_of(observed);
  for (const SamsonFixedText& fixed : samson_fixed_texts)
    EXPECT_EQ(text.substr(static_cast<std::size_t>(fixed.first_column - 1), fixed.text.size()), fixed.text)
        << fixed.name;
  // The position is that of the column before the field: dry-bulb temperature starts at column 56,
  // so text[54], column 55, must be blank. This needs each field to start at column 2 or later.
  for (const SamsonFieldLayout& field : samson_data_fields)
    EXPECT_EQ(text[static_cast<std::size_t>(field.first_column - 2)], ' ') << field.name;
}

TEST(SamsonLineReader, AsterisksAreNeitherValidNorMissing) {
  // Lines of older files: this writer writes a value too wide for its field
  // as the field's missing value.
  std::string too_wide = line_of(observed);
  // Position 71 is column 72, so this fills the pressure field, columns 72-75; the next line fills
  // the dry-bulb field, columns 56-60. A third state besides valid and missing is expected for
  // them, and the wind speed between other fields stays readable.
  too_wide.replace(71, 4, "****");
  too_wide.replace(55, 5, "*****");
  SamsonDataLine line = read_samson_data_line(too_wide);
  EXPECT_TRUE(line.overflowed(SamsonField::pressure));
  EXPECT_TRUE(line.overflowed(SamsonField::dry_bulb));
  EXPECT_FALSE(line.valid(SamsonField::pressure));
  EXPECT_FALSE(line.missing(SamsonField::pressure));
  EXPECT_TRUE(line.valid(SamsonField::wind_speed));
}

TEST(SamsonLineReader, RefusesALineThatBreaksTheLayout) {
  const std::string good = line_of(observed);
  // Overwrites the good line from a column counted from 1. The text replaces as many characters as
  // it has, so the line keeps its 137 characters and the fault under test is the only one.
  auto with = [&](std::size_t column, std::string_view text) {
    std::string line = good;
    line.replace(column - 1, text.size(), text);
    return line;
  };
  struct Case {
    std::string line;
    std::string message;
    int column;
  };
  // A wrong length is reported at the column after the last character (120 gives 121, 138 gives
  // 139). A bad field is reported at its first column, not at the bad character: the x stands in
  // column 83 but the error gives 81. Asterisks are refused in the day, though pressure and
  // temperature accept them.
  const std::vector<Case> cases{
      {good.substr(0, 120), "the line has 120 characters; a data line has 137", 121},
      {good + " ", "the line has 138 characters; a data line has 137", 139},
      {with(83, "x"), "wind speed, columns 81-85: \"  x.6\" is not a number", 81},
      {with(81, "     "), "wind speed, columns 81-85: \"     \" is not a number", 81},
      {with(55, "7"), "dry-bulb temperature, column 55: a blank is expected before the field", 55},
      {with(72, "10.3"), "pressure, columns 72-75: \"10.3\" is not a number", 72},
      {with(5, "13"), "month, columns 5-6: 13 is outside 1 to 12", 5},
      {with(11, " 0"), "hour, columns 11-12: 0 is outside 1 to 24", 11},
      {with(8, "**"), "day, columns 8-9: \"**\" is not a number", 8},
      {with(56, "-5-6"), "dry-bulb temperature, columns 56-60: \"-5-66\" is not a number", 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      read_samson_data_line(c.line);
      // Reached if no exception was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const SamsonLayoutError& error) {
      // The message is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.column(), c.column);
    }
  }
}

TEST(SamsonLineReader, ReadsTheStationHeaderTheWriterWrote) {
  StationDescription settings = test::example_station();
  StringSink sink;
  write_station_header(sink, settings);
  EXPECT_EQ(sink.text(), "~12345 ANYTOWN                ZZ  -6  N35 05  W097 30   366\r\n");

  // Removes just the newline; the carriage return stays, and the header reader has to accept it as
  // the data line reader does.
  StationHeader header = read_station_header(sink.text().substr(0, sink.text().size() - 1));
  EXPECT_EQ(header.station_number, 12345);
  // The blanks that fill the city up to its width are not part of the value read.
  EXPECT_EQ(header.city, "ANYTOWN");
  EXPECT_EQ(header.state, "ZZ");
  EXPECT_EQ(header.time_zone, -6);
  EXPECT_EQ(header.latitude_hemisphere, "N");
  EXPECT_EQ(header.latitude_degrees, 35);
  EXPECT_EQ(header.latitude_minutes, 5);
  EXPECT_EQ(header.longitude_hemisphere, "W");
  EXPECT_EQ(header.longitude_degrees, 97);
  EXPECT_EQ(header.longitude_minutes, 30);
  EXPECT_EQ(header.elevation, 366);

  // Six digits do not fit the five columns of the number. The reader then gives no number, but
  // still accepts the rest of the line.
  settings.station_number = 123456;  // written as asterisks
  StringSink wide;
  write_station_header(wide, settings);
  EXPECT_FALSE(read_station_header(wide.text().substr(0, 59)).station_number.has_value());
}

// In turn: no leading tilde, a line cut short, a letter in the elevation, and a data line where
// the header belongs.
TEST(SamsonLineReader, RefusesWhatIsNoHeaderLine) {
  const std::string header = "~12345 ANYTOWN                ZZ  -6  N35 05  W097 30   366";
  EXPECT_THROW(read_station_header("12345 ANYTOWN"), SamsonLayoutError);
  EXPECT_THROW(read_station_header(header.substr(0, 50)), SamsonLayoutError);
  EXPECT_THROW(read_station_header("~12345 ANYTOWN                ZZ  -6  N35 05  W097 30   3x6"), SamsonLayoutError);
  EXPECT_THROW(read_station_header(line_of(observed)), SamsonLayoutError);

  StringSink sink;
  write_column_header(sink);
  EXPECT_NO_THROW(check_column_header(sink.text()));
  // The station header also starts with a tilde, so that character alone must not be enough to
  // pass as the column header.
  EXPECT_THROW(check_column_header(header), SamsonLayoutError);
}

}  // namespace
}  // namespace obs
