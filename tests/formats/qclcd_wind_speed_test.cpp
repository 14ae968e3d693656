// The wind speeds of the real QCLCD files are whole miles per hour: each one,
// read by the comma-delimited parser and taken through pass 1, gives the SAMSON
// speed that the same whole value gives as the speed of an abbreviated record.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "parsers/abbreviated/abbreviated_record.h"
#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_fields.h"
#include "pass1/pass1_record.h"
#include "records/ascii_text.h"
#include "records/record_io.h"
#include "samson/samson_writer.h"
#include "test_support.h"

namespace obs {
namespace {

std::vector<std::string> file_lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Field `number` (1-based) of a line split at every comma, blanks trimmed.
std::string comma_field(const std::string& line, int number) {
  std::size_t start = 0;
  for (int k = 1; k < number; ++k) start = line.find(',', start) + 1;
  return std::string(trim_blanks(std::string_view(line).substr(start, line.find(',', start) - start)));
}

// The wind-speed field of a SAMSON line.
std::string samson_speed(const Observation& observation) {
  Pass1Values values;
  EXPECT_EQ(convert_observation(observation, values), FieldStatus::ok);
  values.year = 8;
  values.month = 10;
  values.day = 1;
  values.hour = 1;
  const SamsonFieldLayout& field = samson_field_layout(SamsonField::wind_speed);
  return format_samson_line(values).substr(static_cast<std::size_t>(field.first_column - 1),
                                           static_cast<std::size_t>(field.width));
}

Observation comma_observation(const std::string& line, const ColumnTable& table) {
  Observation obs;
  std::string report_type;
  EXPECT_EQ(parse_comma_line(line, table, NameSet::newer, false, obs, report_type), ParseStatus::ok) << line;
  return obs;
}

// An abbreviated record in layout A whose speed token is `speed` ("***" missing).
Observation abbreviated_observation(const std::string& speed) {
  const std::string line = "488260 99999 197409240000 050 " + std::string(3 - speed.size(), ' ') + speed +
                           " *** 118 BKN 2 4 8 12.5 02 ** ** 9   77   73 1013.6 ***** ****** ***  73 ***** "
                           "***** ***** ***** **";
  AbbreviatedState state;
  StringSink console, report, errors;
  Observation obs;
  EXPECT_EQ(decode_abbreviated(line, false, state, obs, MessageSinks{console, report, errors}), DecodeStatus::ok)
      << line;
  return obs;
}

// Every data line of a file under the Groton file's column names, from line
// `first_data_line` (1-based): the SAMSON speeds of both readers agree.
std::set<std::string> expect_speeds_as_abbreviated(const std::vector<std::string>& lines,
                                                   std::size_t first_data_line, const ColumnTable& table) {
  std::set<std::string> whole_values;
  for (std::size_t k = first_data_line - 1; k < lines.size(); ++k) {
    const std::string speed = comma_field(lines[k], table[Column::wind_speed]);
    const bool missing = speed.empty() || speed == "M";
    if (!missing) whole_values.insert(speed);
    EXPECT_EQ(samson_speed(comma_observation(lines[k], table)),
              samson_speed(abbreviated_observation(missing ? "***" : speed)))
        << "line " << k + 1 << ": " << lines[k];
  }
  return whole_values;
}

// Whole knots turned into whole miles per hour never give 4, 12, 19 or 27;
// every other value from 3 to 30 occurs in these files.
void expect_the_gaps_of_converted_knots(const std::set<std::string>& whole_values) {
  const std::set<std::string> gaps = {"4", "12", "19", "27"};
  for (int mph = 3; mph <= 30; ++mph) {
    const std::string value = std::to_string(mph);
    EXPECT_EQ(whole_values.count(value), gaps.count(value) == 0 ? 1u : 0u) << value;
  }
}

TEST(QclcdWindSpeed, GrotonSpeedsGiveTheAbbreviatedSpeedsOfTheSameWholeValues) {
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NCDC-LCD.txt");
  const std::vector<std::string> lines = file_lines(path);
  const ColumnTable table = locate_columns(lines.at(5), NameSet::newer);
  expect_the_gaps_of_converted_knots(expect_speeds_as_abbreviated(lines, 7, table));
}

TEST(QclcdWindSpeed, AustinSpeedsGiveTheAbbreviatedSpeedsOfTheSameWholeValues) {
  OBS_REQUIRE_REAL_DATA(names, "qclcd/NCDC-LCD.txt");
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NOAA_QCLCD_2011_hourly_13904.txt");
  const ColumnTable table = locate_columns(file_lines(names).at(5), NameSet::newer);
  expect_the_gaps_of_converted_knots(expect_speeds_as_abbreviated(file_lines(path), 1, table));
}

// Checked by hand: miles per hour × 0.86839 knots × 0.51444 m/s, to one decimal.
TEST(QclcdWindSpeed, WholeMilesPerHourInSamsonLines) {
  struct Case {
    const char* field;
    const char* samson;
  };
  const Case cases[] = {{"6", "  2.7"}, {"7", "  3.1"}, {"8", "  3.6"}, {"15", "  6.7"}, {"0", "  0.0"}, {"M", " 99.9"}};
  for (const Case& c : cases) {
    for (const NameSet names : {NameSet::newer, NameSet::older}) {
      const std::string column = names == NameSet::newer ? "WindSpeed" : "Wind Speed";
      Observation obs;
      std::string report_type;
      ASSERT_EQ(parse_comma_line(std::string("0100,") + c.field, locate_columns("Time," + column, names), names,
                                 false, obs, report_type),
                ParseStatus::ok);
      EXPECT_EQ(samson_speed(obs), c.samson) << column << " " << c.field;
    }
  }
}

}  // namespace
}  // namespace obs
