// The survey of a file before a run, through the drivers of the registry: one
// driver claims each format's first line, its survey gives the keyword that
// reads the file and the station as the file states it, and a comma-separated
// file of no format is told by the columns it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "test_support.h"

namespace obs {
namespace {

const std::string isd_record =
    "0218725300948462014010100514+41995-087934FM-15+020599999V0202101N00215004575MN0160935N5-01115-01445102735\n";
const std::string lcd_metric =
    "STATION,DATE,LATITUDE,LONGITUDE,ELEVATION,NAME,REPORT_TYPE,HourlyDryBulbTemperature,HourlyStationPressure\n"
    "USW00014939,2023-01-01T00:52:00,40.8508,-96.7475,362.7,\"LINCOLN AIRPORT, NE US\",FM-15,-2.2,971.3\n";
const std::string qclcd_older =
    "Month/Year: 10/2008\nStation Location: GROTON-NEW LONDON AIRPORT (14707)\nLat: 41.328\nLon: -72.049\n"
    "Elev: 5 ft.\nWBAN,Date,Time,StationType,SkyConditions,Visibility,WeatherType,Dry Bulb Farenheit\n"
    "14707,20081002,0400,12,CLR,10,,50\n";
const std::string abbreviated =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n"
    "488260 99999 200501010100 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** 9   77   73 1013.6 ***** ******\n";

FileSurvey surveyed(const std::string& text) {
  test::TempDir dir;
  test::write_file(dir / "in.txt", text);
  return survey_input_file("in.txt", (dir / "in.txt").string(), SurveyDepth{0, true});
}

struct SurveyCase {
  const char* name;
  std::string text;
  std::string keyword;  // the one --init writes
  std::string station_id;
};

class SurveyByDriver : public testing::TestWithParam<SurveyCase> {};

TEST_P(SurveyByDriver, OneDriverClaimsTheFileAndNamesItsKeywordAndStation) {
  const std::string first_line = GetParam().text.substr(0, GetParam().text.find('\n'));
  int claimed = 0;
  for (const FormatDriver* driver : format_drivers()) {
    if (driver->claims_file != nullptr && driver->claims_file(first_line)) ++claimed;
  }
  EXPECT_EQ(claimed, 1);
  const FileSurvey survey = surveyed(GetParam().text);
  ASSERT_NE(survey.format.keyword, nullptr);
  EXPECT_EQ(survey.format.keyword->spelling, GetParam().keyword);
  EXPECT_EQ(survey.station_id, GetParam().station_id);
  EXPECT_FALSE(survey.first_time.empty());
  // The keyword it names reads the file: the registry chooses the same driver for it.
  EXPECT_EQ(evaluate_format_keyword(GetParam().keyword)->driver, survey.format.driver);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SurveyByDriver,
    testing::Values(SurveyCase{"isd", isd_record, "td3505", "725300 94846"},
                    SurveyCase{"lcd_metric", lcd_metric, "lcdmet", "USW00014939"},  // hectopascals
                    SurveyCase{"qclcd_older_names", qclcd_older, "oldcsv", "14707"},
                    SurveyCase{"abbreviated", abbreviated, "ish", "488260 99999"}),
    [](const testing::TestParamInfo<SurveyCase>& param) { return std::string(param.param.name); });

TEST(FileSurvey, CommaSeparatedColumnsOfNoFormatAreToldByTheirNames) {
  const FileSurvey global_hourly = surveyed(
      "\"STATION\",\"DATE\",\"SOURCE\",\"LATITUDE\",\"LONGITUDE\",\"REPORT_TYPE\",\"WND\",\"TMP\"\n"
      "\"72530094846\",\"2014-01-01T00:51:00\",\"7\",\"41.995\",\"-87.9336\",\"FM-15\",\"250,5,N,0046,5\",\"-0167,5\"\n");
  EXPECT_EQ(global_hourly.format.driver, nullptr);
  EXPECT_EQ(global_hourly.unread_layout, "its first line names the comma-separated columns STATION, DATE, SOURCE, "
                                         "LATITUDE, ..., of no format obs2samson reads");
  // LCD column names without an element column are no LCD file.
  const FileSurvey without_elements = surveyed("STATION,DATE,REPORT_TYPE\n72219013874,2020-01-01T00:52:00,FM-15\n");
  EXPECT_EQ(without_elements.format.driver, nullptr);
  EXPECT_FALSE(without_elements.unread_layout.empty());
  // Text that looks like nothing is of no format, and names nothing.
  const FileSurvey notes = surveyed("nothing to see\n");
  EXPECT_EQ(notes.format.driver, nullptr);
  EXPECT_EQ(notes.unread_layout, "");
  EXPECT_EQ(notes.files(), "a file of no known format");
}

}  // namespace
}  // namespace obs
