// Lines of real observation files decoded to the values that a reader of the
// line sees in it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "parsers/abbreviated/abbreviated_record.h"
#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_fields.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

// The lines of a file as the line buffer holds them: 700 characters, blank padded.
std::vector<std::string> buffer_lines(const std::filesystem::path& path) {
  // Binary mode leaves carriage returns in place on every platform, so they are taken off by hand
  // below.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Pads a short line with blanks and cuts a longer one at 700 characters.
    line.resize(700, ' ');
    lines.push_back(line);
  }
  return lines;
}

// Counts from 1, as an editor does. Number 0 wraps round to a huge index, so at() throws for it
// just as for a number past the end. The reference is valid as long as the vector is unchanged.
const std::string& line_number(const std::vector<std::string>& lines, std::size_t number) {
  return lines.at(number - 1);
}

struct CommaResult {
  Observation obs;
  std::string report_type;
};

CommaResult parse_line(const std::string& line, const ColumnTable& table) {
  CommaResult result;
  // Not fatal, so a line that fails is printed and the caller goes on with whatever the result
  // holds.
  EXPECT_EQ(parse_comma_line(line, table, NameSet::newer, false, result.obs, result.report_type),
            ParseStatus::ok)
      << line;
  return result;
}

// The column-name line of the Groton file (its line 6).
ColumnTable groton_columns(const std::vector<std::string>& lines) {
  // Expects the lines of the Groton file itself; a shorter list makes at() throw.
  return locate_columns(line_number(lines, 6), NameSet::newer);
}

TEST(RealCommaLines, GrotonColumnNameLine) {
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NCDC-LCD.txt");
  const ColumnTable table = groton_columns(buffer_lines(path));
  // Columns count from 1, and 0 stands for a name that was not found. In the first data line
  // below, the 11th field is 64 (dry bulb), the 21st 17.0 (dew point in Celsius) and the 25th 8
  // (wind speed).
  EXPECT_EQ(table.count, 44);
  EXPECT_EQ(table[Column::date], 2);
  EXPECT_EQ(table[Column::time], 3);
  EXPECT_EQ(table[Column::sky_condition], 5);
  EXPECT_EQ(table[Column::dry_bulb_fahrenheit], 11);
  EXPECT_EQ(table[Column::dry_bulb_celsius], 0);  // "DryBulbCelsius" is not the name looked for
  EXPECT_EQ(table[Column::dew_point_fahrenheit], 19);
  EXPECT_EQ(table[Column::dew_point_celsius], 21);
  EXPECT_EQ(table[Column::relative_humidity], 23);
  EXPECT_EQ(table[Column::wind_speed], 25);
  EXPECT_EQ(table[Column::wind_direction], 27);
  EXPECT_EQ(table[Column::station_pressure], 31);
  EXPECT_EQ(table[Column::sea_level_pressure], 37);
  EXPECT_EQ(table[Column::report_type], 39);
  EXPECT_EQ(table[Column::precipitation], 41);
}

TEST(RealCommaLines, GrotonLines) {
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NCDC-LCD.txt");
  const std::vector<std::string> lines = buffer_lines(path);
  const ColumnTable table = groton_columns(lines);

  // 14707,20081001,0015,12,SCT011 BKN022 BKN030, ,10.00, , , ,64, ,18.0, ,63, ,17.4, ,63, ,17.0,
  //   , 97, , 8, ,190, ...,SP
  CommaResult r = parse_line(line_number(lines, 7), table);
  EXPECT_EQ(r.obs.day, 1);
  EXPECT_EQ(r.obs.hour, 0);
  EXPECT_EQ(r.obs.minute, 15);
  EXPECT_EQ(r.obs.sky_cover, 7);
  // The lowest broken layer gives the ceiling; the scattered layer at 011 does not count.
  EXPECT_EQ(r.obs.ceiling_text, "022");
  EXPECT_EQ(r.obs.dry_bulb, 64.0f);
  // The Celsius column wins over the Fahrenheit one: 17.0 × 1.8 + 32 = 62.6, where the Fahrenheit
  // field says 63.
  EXPECT_NEAR(r.obs.dew_point, 62.6f, 1e-4f);  // 17.0 degrees Celsius
  EXPECT_EQ(r.obs.relative_humidity, 97);
  // 8 × 0.86839 = 6.94712.
  EXPECT_NEAR(r.obs.wind_speed, 6.94712f, 1e-5f);  // 8 miles per hour in knots
  EXPECT_EQ(r.obs.wind_direction, 190);
  EXPECT_EQ(r.obs.pressure, 9999.0f);
  EXPECT_EQ(r.obs.precipitation, 0.0f);
  EXPECT_EQ(r.report_type, "SP");

  // 14707,20081001,0156,12,CLR, ,10.00, , , ,62, ,16.7, ,61, ,16.0, ,60, ,15.6, , 93, , 5, ,230, ...,AA
  r = parse_line(line_number(lines, 12), table);
  EXPECT_EQ(r.obs.hour, 1);
  EXPECT_EQ(r.obs.minute, 56);
  EXPECT_EQ(r.obs.sky_cover, 0);
  // Dashes mean a clear sky without a ceiling, unlike the blanks below, which mean that nothing is
  // known.
  EXPECT_EQ(r.obs.ceiling_text, "---");
  EXPECT_EQ(r.obs.dry_bulb, 62.0f);
  // 15.6 × 1.8 + 32 = 60.08.
  EXPECT_NEAR(r.obs.dew_point, 60.08f, 1e-4f);
  EXPECT_EQ(r.obs.relative_humidity, 93);
  EXPECT_EQ(r.report_type, "AA");

  // 14707,20081005,2056,12,M, , 0.50, , , ,M, ,M, ... ,M, , 5, ,350, ...,AA: hardly anything reported
  r = parse_line(line_number(lines, 144), table);
  EXPECT_EQ(r.obs.day, 5);
  EXPECT_EQ(r.obs.hour, 20);
  // An M for the sky gives cover 99 and a blank ceiling; missing temperatures and humidity become
  // 999.
  EXPECT_EQ(r.obs.sky_cover, 99);
  EXPECT_EQ(r.obs.ceiling_text, "   ");
  EXPECT_EQ(r.obs.dry_bulb, 999.0f);
  EXPECT_EQ(r.obs.dew_point, 999.0f);
  EXPECT_EQ(r.obs.relative_humidity, 999);
  EXPECT_NEAR(r.obs.wind_speed, 4.34195f, 1e-5f);  // 5 miles per hour
  EXPECT_EQ(r.obs.wind_direction, 350);
  EXPECT_EQ(r.report_type, "AA");
}

TEST(RealCommaLines, EveryGrotonDataLineIsRead) {
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NCDC-LCD.txt");
  const std::vector<std::string> lines = buffer_lines(path);
  const ColumnTable table = groton_columns(lines);
  int routine = 0;
  // Starts at index 6, the seventh line, just after the column names. Each line is checked inside
  // parse_line; the sum counts the routine reports among them.
  for (std::size_t k = 6; k < lines.size(); ++k) routine += parse_line(lines[k], table).report_type == "AA";
  EXPECT_EQ(routine, 626);
}

TEST(RealCommaLines, AustinLinesUnderTheGrotonColumnNames) {
  OBS_REQUIRE_REAL_DATA(names, "qclcd/NCDC-LCD.txt");
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NOAA_QCLCD_2011_hourly_13904.txt");
  // The Austin file has data from its first line on and no column names, so the table has to come
  // from the Groton file.
  const ColumnTable table = groton_columns(buffer_lines(names));
  const std::vector<std::string> lines = buffer_lines(path);

  int routine = 0;
  for (const std::string& line : lines) routine += parse_line(line, table).report_type == "AA";
  EXPECT_EQ(routine, 8750);

  // 13904,20110520,1853,12,SCT045CB BKN070, , 7.00, , , ,86, ,30.0, ,77, ,24.9, ,73, ,22.8,
  //   , 65, , 7, ,180, ...,AA
  CommaResult r = parse_line(line_number(lines, 4072), table);
  EXPECT_EQ(r.obs.day, 20);
  EXPECT_EQ(r.obs.hour, 18);
  EXPECT_EQ(r.obs.minute, 53);
  EXPECT_EQ(r.obs.sky_cover, 7);
  EXPECT_EQ(r.obs.ceiling_text, "070");
  EXPECT_EQ(r.obs.dry_bulb, 86.0f);
  // 22.8 × 1.8 + 32 = 73.04, again from the Celsius field.
  EXPECT_NEAR(r.obs.dew_point, 73.04f, 1e-4f);
  EXPECT_EQ(r.obs.relative_humidity, 65);
  EXPECT_NEAR(r.obs.wind_speed, 6.07873f, 1e-5f);  // 7 miles per hour
  EXPECT_EQ(r.obs.wind_direction, 180);

  // 13904,20110118,0653,12,VV002, , 0.25, ,-DZ FG, ,53, ,11.7, ,53, ,11.6, ,53, ,11.7,
  //   ,100, , 0, ,000, ...,AA, ,  T, ...
  r = parse_line(line_number(lines, 527), table);
  EXPECT_EQ(r.obs.sky_cover, 10);
  // A vertical visibility counts as an overcast sky with ceiling 000; the height 002 is not used.
  EXPECT_EQ(r.obs.ceiling_text, "000");
  EXPECT_EQ(r.obs.relative_humidity, 100);
  EXPECT_EQ(r.obs.wind_speed, 0.0f);
  EXPECT_EQ(r.obs.wind_direction, 0);
  // The T in the precipitation field, a trace, is read as zero.
  EXPECT_EQ(r.obs.precipitation, 0.0f);

  // 13904,20110104,1253,12,OVC008, , 2.50, ,-RA BR, ,56, ... ,AA, ,0.02, ,30.08,
  r = parse_line(line_number(lines, 97), table);
  EXPECT_EQ(r.obs.sky_cover, 10);
  EXPECT_EQ(r.obs.ceiling_text, "008");
  EXPECT_NEAR(r.obs.precipitation, 0.02f, 1e-6f);
  // The 30.08 stands in field 43, while the station pressure is read from field 31, so it must not
  // turn up here.
  EXPECT_EQ(r.obs.pressure, 9999.0f);
}

struct AbbreviatedRun {
  // Carried from one decode call to the next, so the layout found is still there after the last
  // record.
  AbbreviatedState state;
  StringSink console, report, errors;
  // Declared after the three sinks that it is built from.
  MessageSinks sinks{console, report, errors};

  Observation decode(const std::string& line, bool sea_level_switch = false) {
    Observation obs;
    EXPECT_EQ(decode_abbreviated(line, sea_level_switch, state, obs, sinks), DecodeStatus::ok) << line;
    return obs;
  }
};

TEST(RealAbbreviatedLines, EveryRecordIsReadInLayoutA) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/NGDC_test.txt");
  const std::vector<std::string> lines = buffer_lines(path);
  AbbreviatedRun run;
  // Index 0 is the heading line, so 99 of the 100 lines are decoded.
  for (std::size_t k = 1; k < lines.size(); ++k) run.decode(lines[k]);
  EXPECT_EQ(lines.size(), 100u);
  EXPECT_EQ(run.state.layout, AbbreviatedLayout::a);
  EXPECT_EQ(run.console.text() + run.errors.text(), "");
}

TEST(RealAbbreviatedLines, RecordsReadByHand) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/NGDC_test.txt");
  const std::vector<std::string> lines = buffer_lines(path);
  AbbreviatedRun run;

  // 488260 99999 197409240000 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** 9   77   73 1013.6 ***** ******
  Observation o = run.decode(line_number(lines, 2));
  EXPECT_EQ(o.year, 74);
  EXPECT_EQ(o.month, 9);
  EXPECT_EQ(o.day, 24);
  EXPECT_EQ(o.hour, 0);
  EXPECT_EQ(o.wind_direction, 50);
  EXPECT_NEAR(o.wind_speed, 4.342f, 0.001f);
  EXPECT_EQ(o.ceiling_text, "118");
  EXPECT_EQ(o.sky_cover, 7);
  EXPECT_EQ(o.dry_bulb, 77.0f);
  EXPECT_EQ(o.dew_point, 73.0f);
  EXPECT_EQ(o.pressure, 9999.0f);  // no station pressure
  // The same record with the sea-level switch on: its 1013.6 millibars stand in for the missing
  // station pressure and give about 29.93 inches.
  EXPECT_NEAR(run.decode(line_number(lines, 2), true).pressure, 29.93f, 0.005f);

  // 488260 99999 197409260000 360   3 ***  25 BKN ...: a ceiling of 2500 feet
  o = run.decode(line_number(lines, 12));
  EXPECT_EQ(o.wind_direction, 360);
  // The token is moved to the left and padded to three characters, so the blank ends up behind the
  // digits.
  EXPECT_EQ(o.ceiling_text, "25 ");

  // 488260 99999 197409270600 140   7 *** *** OVC * * *  0.3 95 ** ** 9   75   73 1011.4
  o = run.decode(line_number(lines, 17), true);
  // A ceiling of asterisks under an overcast sky is unknown, hence blanks and not dashes.
  EXPECT_EQ(o.ceiling_text, "   ");
  EXPECT_EQ(o.sky_cover, 10);
  EXPECT_EQ(o.hour, 6);
  // 1011.4 × 0.02953 = 29.866642.
  EXPECT_NEAR(o.pressure, 29.866642f, 1e-5f);  // 1011.4 millibars in inches of mercury

  // 488260 99999 197410051200 110   6 *** 722 CLR 0 0 0 12.5 01 ** ** 1   81   73 1011.3
  o = run.decode(line_number(lines, 51));
  EXPECT_EQ(o.month, 10);
  EXPECT_EQ(o.day, 5);
  EXPECT_EQ(o.hour, 12);
  // With CLR the 722 in the ceiling column is not taken as a height; the result is the same as for
  // a clear sky in the comma files.
  EXPECT_EQ(o.ceiling_text, "---");
  EXPECT_EQ(o.sky_cover, 0);
  EXPECT_EQ(o.dry_bulb, 81.0f);
  // 6 × 0.86839 = 5.21034, the same factor as for the comma lines.
  EXPECT_NEAR(o.wind_speed, 5.21034f, 1e-5f);  // 6 miles per hour in knots
}

}  // namespace
}  // namespace obs
