// The survey of a file before a run, through the drivers of the registry: one
// driver identifies each format's start, and its reader over the file's
// records gives the keyword that reads it, the station as the file states it,
// the span of its reports and, for LCD rows, the time zone of their METARs;
// a change of station between records is noted with its line; a
// comma-separated file of no format is told by the columns it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/comma/comma_driver.h"
#include "parsers/ghcnh/ghcnh_driver.h"
#include "parsers/isd/isd_driver.h"
#include "parsers/isd_csv/isd_csv_driver.h"
#include "parsers/lcd/lcd_driver.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

// The first `count` lines of a fixture's input file (gzip taken apart), each with its line end.
std::string fixture_lines(const std::string& fixture, const std::string& file, std::size_t count) {
  RecordSource input = RecordSource::open_file((test::fixture_dir() / fixture / "input" / file).string());
  std::string text;
  std::string_view line;
  for (std::size_t k = 0; k < count && input.next(line); ++k) text += std::string(line) + "\n";
  return text;
}

FileSurvey surveyed(const std::string& text, const std::string& name = "in.txt") {
  test::TempDir dir;
  test::write_file(dir / name, name.ends_with(".gz") ? test::gzip_bytes(text) : text);
  return survey_input_file(name, (dir / name).string(), SurveyDepth{0, true});
}

struct SurveyCase {
  const char* name;
  std::string text;
  std::string file_name;
  std::string keyword;  // the one --init writes
  std::string station_id;
  std::string usaf;
  std::string wban;
  std::string station_name;
  std::optional<float> latitude;
  std::optional<float> longitude;
  std::optional<float> elevation;
  std::string first_time;
  std::string last_time;
  std::optional<int> shown_time_zone;
};

void PrintTo(const SurveyCase& c, std::ostream* os) { *os << c.name; }

class SurveyByDriver : public testing::TestWithParam<SurveyCase> {};

TEST_P(SurveyByDriver, TheReaderGivesTheKeywordStationAndSpan) {
  const SurveyCase& c = GetParam();
  const FileSurvey survey = surveyed(c.text, c.file_name);
  ASSERT_NE(survey.format.keyword, nullptr);
  EXPECT_EQ(survey.format.keyword->spelling, c.keyword);
  // The keyword it names reads the file: the registry chooses the same driver for it.
  EXPECT_EQ(evaluate_format_keyword(c.keyword)->driver, survey.format.driver);
  EXPECT_EQ(survey.station_id, c.station_id);
  EXPECT_EQ(survey.usaf, c.usaf);
  EXPECT_EQ(survey.wban, c.wban);
  EXPECT_EQ(survey.station_name, c.station_name);
  EXPECT_EQ(survey.latitude, c.latitude);
  EXPECT_EQ(survey.longitude, c.longitude);
  EXPECT_EQ(survey.elevation, c.elevation);
  EXPECT_EQ(survey.first_time, c.first_time);
  EXPECT_EQ(survey.last_time, c.last_time);
  EXPECT_EQ(survey.shown_time_zone ? std::optional<int>(survey.shown_time_zone->hours) : std::nullopt,
            c.shown_time_zone);
  EXPECT_EQ(survey.station_change, "");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SurveyByDriver,
    testing::Values(
        // Of the 115 O'Hare records 105 give +41995-087934, the ten synoptic ones +41983-087900 (the first among them).
        SurveyCase{"isd", fixture_lines("isd_ohare_month_end", "725300-94846-2014-02-28.gz", 115),
                   "ord.gz", "td3505", "725300 94846", "725300", "94846", "", 41.995f, -87.934f, 205.0f,
                   "201402280000", "201403020600", std::nullopt},
        // Hectopascals: lcdmet. The rows' METARs are at 06:54Z for 00:54 local, six hours behind.
        SurveyCase{"lcd_metric", fixture_lines("lcd_metric_lincoln_day", "lincoln.csv", 59), "lincoln.csv",
                   "lcdmet", "USW00014939", "", "14939", "LINCOLN AIRPORT, NE US", 40.8508f, -96.7475f, 362.7f,
                   "202301010000", "202301021554", -6},
        // A summary row first; the METAR of 00:52 local is 05:52Z; no position columns.
        SurveyCase{"lcd_standard", fixture_lines("lcd_standard_atlanta_day", "atlanta.csv", 3), "atlanta.csv",
                   "lcdstd", "72219013874", "722190", "13874", "", std::nullopt, std::nullopt, std::nullopt,
                   "202001020052", "202001020052", -5},
        // The heading's station and position, 5 ft as metres; the AA lines' times (the SP lines are not read).
        SurveyCase{"qclcd", fixture_lines("comma_station_pressure_stnprs", "oct08.txt", 16), "oct08.txt", "newcsv",
                   "14707", "", "14707", "GROTON-NEW LONDON AIRPORT", 41.328f, -72.049f, 5 * 0.3048f,
                   "200810010056", "200810010556", std::nullopt},
        SurveyCase{"qclcd_older_names", fixture_lines("comma_older_column_names_oldcsv", "lcd.txt", 11), "lcd.txt",
                   "oldcsv", "14707", "", "14707", "ANYTOWN MUNICIPAL AP", 41.328f, -72.049f, 5 * 0.3048f,
                   "199507040950", "199507041350", std::nullopt},
        // Without its heading and column names: the station of its first line, no position.
        SurveyCase{"qclcd_without_heading", fixture_lines("no_hours_comma_without_heading", "austin.txt", 8),
                   "austin.txt", "newcsv", "13904", "", "13904", "", std::nullopt, std::nullopt, std::nullopt,
                   "201101010653", "201101011353", std::nullopt},
        SurveyCase{"ghcnh", fixture_lines("ghcnh_san_antonio_drizzle", "GHCNh_USW00012921_2025.psv", 47),
                   "GHCNh_USW00012921_2025.psv", "ghcnhp", "USW00012921", "", "12921", "SAN ANTONIO INTL AP",
                   29.5442f, -98.4839f, 243.5f, "202501030451", "202501040351", std::nullopt},
        SurveyCase{"isd_csv", fixture_lines("isd_csv_ohare_synoptic_hour", "725300-94846-2014-01-01.csv", 6),
                   "725300-94846-2014-01-01.csv", "isdcsv", "72530094846", "725300", "94846", "", 41.995f, -87.934f,
                   205.0f, "201401011051", "201401011251", std::nullopt},
        SurveyCase{"abbreviated", fixture_lines("abbreviated_gap_several_hours", "obs.txt", 6), "obs.txt", "ish",
                   "488260 99999", "488260", "99999", "", std::nullopt, std::nullopt, std::nullopt, "200506101000",
                   "200506101700", std::nullopt}),
    [](const testing::TestParamInfo<SurveyCase>& param) { return std::string(param.param.name); });

// The start of a file: its first lines.
FileStart start_of(const std::string& text) {
  FileStart start;
  for (std::size_t at = 0; at < text.size() && start.lines.size() < file_start_lines;) {
    const std::size_t end = text.find('\n', at);
    start.lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return start;
}

struct StartCase {
  const char* name;
  std::string text;
  const FormatDriver* driver;  // the one whose answer is not "not this format"; none for a start of no format
  FormatAnswer answer;
  std::string keyword;  // that the start shows; empty for none
  std::string hint;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class IdentifiedStart : public testing::TestWithParam<StartCase> {};

// Every driver looks at the start: one of them at most takes it for its
// format, "this format" or "this format, but" with the hint of how it
// differs, and names the keyword the start shows.
TEST_P(IdentifiedStart, OneDriverAtMostTakesItForItsFormat) {
  const StartCase& c = GetParam();
  const FileStart start = start_of(c.text);
  for (const FormatDriver* driver : format_drivers()) {
    const Identification identified = driver->identify(start);
    if (driver != c.driver) {
      EXPECT_EQ(identified.answer, FormatAnswer::not_this_format) << driver->help_text;
      continue;
    }
    EXPECT_EQ(identified.answer, c.answer);
    EXPECT_EQ(identified.keyword == nullptr ? "" : std::string(identified.keyword->spelling), c.keyword);
    EXPECT_EQ(identified.hint, c.hint);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, IdentifiedStart,
    testing::Values(
        StartCase{"isd", fixture_lines("isd_ohare_month_end", "725300-94846-2014-02-28.gz", 6), &isd_driver(),
                  FormatAnswer::this_format, "td3505", ""},
        // The units are the rows' station pressures', which the survey reads.
        StartCase{"lcd", fixture_lines("lcd_metric_lincoln_day", "lincoln.csv", 6), &lcd_driver(),
                  FormatAnswer::this_format, "", ""},
        StartCase{"qclcd", fixture_lines("comma_station_pressure_stnprs", "oct08.txt", 6), &comma_driver(),
                  FormatAnswer::this_format, "newcsv", ""},
        // "Dry Bulb Faren" in the column-name line, the sixth.
        StartCase{"qclcd_older_names", fixture_lines("comma_older_column_names_oldcsv", "lcd.txt", 6),
                  &comma_driver(), FormatAnswer::this_format, "oldcsv", ""},
        StartCase{"qclcd_without_heading", fixture_lines("no_hours_comma_without_heading", "austin.txt", 6),
                  &comma_driver(), FormatAnswer::this_format_but, "newcsv",
                  "it lacks the five heading lines of a QCLCD file (Month/Year, Station Location, Lat, Lon, Elev)"},
        StartCase{"abbreviated", fixture_lines("abbreviated_gap_several_hours", "obs.txt", 6), &abbreviated_driver(),
                  FormatAnswer::this_format, "ish", ""},
        StartCase{"ghcnh", fixture_lines("ghcnh_san_antonio_drizzle", "GHCNh_USW00012921_2025.psv", 6), &ghcnh_driver(),
                  FormatAnswer::this_format, "ghcnhp", ""},
        StartCase{"isd_csv", fixture_lines("isd_csv_ohare_synoptic_hour", "725300-94846-2014-01-01.csv", 6),
                  &isd_csv_driver(), FormatAnswer::this_format, "isdcsv", ""},
        // LCD column names without an element column are no LCD file.
        StartCase{"lcd_without_element_columns", "STATION,DATE,REPORT_TYPE\n72219013874,2020-01-01T00:52:00,FM-15\n",
                  nullptr, FormatAnswer::not_this_format, "", ""},
        StartCase{"notes", "nothing to see\n", nullptr, FormatAnswer::not_this_format, "", ""}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

// A run under another keyword is told of a file whose start is of a format
// with a keyword hint; not of a file a run cannot read as it is (QCLCD lines
// without their heading), nor of abbreviated records, which give no hint.
TEST(IdentifiedStart, TheKeywordHintsOfARunAreOfFilesOfTheFormat) {
  const auto first_line = [](const char* fixture, const char* file) {
    const std::string line = fixture_lines(fixture, file, 1);
    return line.substr(0, line.find('\n'));
  };
  EXPECT_EQ(other_format_of(first_line("comma_station_pressure_stnprs", "oct08.txt"), &isd_driver()), &comma_driver());
  EXPECT_EQ(other_format_of(first_line("no_hours_comma_without_heading", "austin.txt"), &isd_driver()), nullptr);
  EXPECT_EQ(other_format_of(first_line("abbreviated_gap_several_hours", "obs.txt"), &isd_driver()), nullptr);
}

struct ChangeCase {
  const char* name;
  std::string text;
  std::string file_name;
  std::string change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class SurveyStationChange : public testing::TestWithParam<ChangeCase> {};

// --init reads every record: the first that states another station, or a
// position more than 0.1 degree away, is noted with its line.
TEST_P(SurveyStationChange, TheFirstRecordOfAnotherStationIsNoted) {
  EXPECT_EQ(surveyed(GetParam().text, GetParam().file_name).station_change, GetParam().change);
}

// A text with line `line` (1-based) edited.
std::string with_line(std::string text, std::size_t line, const std::string& from, const std::string& to) {
  std::size_t at = 0;
  for (std::size_t k = 1; k < line; ++k) at = text.find('\n', at) + 1;
  at = text.find(from, at);
  return text.replace(at, from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SurveyStationChange,
    testing::Values(
        // The 02:51 UTC O'Hare record as of Oklahoma City (USAF and WBAN 723530 13967).
        ChangeCase{"isd_identity",
                   with_line(fixture_lines("isd_ohare_month_end", "725300-94846-2014-02-28.gz", 10), 4,
                             "725300948462014", "723530139672014"),
                   "ord.gz", "at line 4: 723530 13967 at 41.995, -87.934, after 725300 94846 at 41.983, -87.900"},
        // A Lincoln row at Oklahoma City's position: the same STATION, 5.5 degrees south.
        ChangeCase{"lcd_position",
                   with_line(fixture_lines("lcd_metric_lincoln_day", "lincoln.csv", 12), 7, "40.8508,-96.7475",
                             "35.3889,-97.6009"),
                   "lincoln.csv",
                   "at line 7: USW00014939 at 35.389, -97.601, after USW00014939 at 40.851, -96.747"},
        // A Groton line of Austin's WBAN number, against the heading's.
        ChangeCase{"qclcd_line_against_its_heading",
                   with_line(fixture_lines("comma_station_pressure_stnprs", "oct08.txt", 16), 12, "14707,", "13904,"),
                   "oct08.txt", "at line 12: 13904, after 14707 at 41.328, -72.049"}),
    [](const testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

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
  EXPECT_EQ(without_elements.unread_layout, "its first line names the comma-separated columns STATION, DATE, "
                                            "REPORT_TYPE, of no format obs2samson reads");
  // Text that looks like nothing is of no format, and names nothing.
  const FileSurvey notes = surveyed("nothing to see\n");
  EXPECT_EQ(notes.format.driver, nullptr);
  EXPECT_EQ(notes.unread_layout, "");
  EXPECT_EQ(notes.files(), "a file of no known format");
}

}  // namespace
}  // namespace obs
