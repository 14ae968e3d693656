// Whole runs over the inputs of fixtures with lines edited as damage edits
// them: values no weather gives, which each reader takes as missing and counts
// in one warning line for the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::RunResult;
using test::TempDir;
using test::write_file;

std::vector<std::string> lines_of_file(const fs::path& file) {
  RecordSource source = RecordSource::open_file(file.string());
  std::vector<std::string> lines;
  std::string_view record;
  while (source.next(record)) lines.emplace_back(record);
  return lines;
}

// The text of an edited line: `from` replaced by `to` at its first place.
std::function<void(std::string&)> replaced(std::string from, std::string to) {
  return [from = std::move(from), to = std::move(to)](std::string& line) {
    const std::size_t at = line.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    line.replace(at, from.size(), to);
  };
}

struct EditCase {
  const char* what;
  const char* fixture;     // of tests/fixtures, its input folder run
  const char* file;        // the input file edited
  std::size_t line;        // 1-based
  std::function<void(std::string&)> edit;
  std::string err;         // standard error
  const char* samson;      // the unfilled SAMSON file
  std::string hour_line;   // its data line of the edited hour, checked by hand
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

// A run of the fixture's input with one line edited, status 0.
struct EditedRun {
  RunResult result;
  std::string samson;
};

EditedRun run_edited(const EditCase& c) {
  const fs::path input = test::fixture_dir() / c.fixture / "input";
  std::vector<std::string> lines = lines_of_file(input / c.file);
  c.edit(lines.at(c.line - 1));
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(input / "FILELIST.INP"));
  write_file(dir / c.file, text);
  EditedRun run{test::run_program(dir.path()), ""};
  run.samson = read_file(dir / c.samson);
  return run;
}

std::string data_line_starting(const std::string& samson, const std::string& start) {
  const std::size_t at = samson.find("\n" + start);
  if (at == std::string::npos) return "";
  return samson.substr(at + 1, samson.find('\r', at + 1) - at - 1);
}

class ImpossibleValue : public testing::TestWithParam<EditCase> {};

// Hour 1 of 1 October 2008 (the 00:56 report of Groton) and hour 11 of 10 June
// 2005 of the abbreviated case, each with one value no weather gives.
TEST_P(ImpossibleValue, IsMissingAndCountedInOneWarning) {
  const EditCase& c = GetParam();
  const EditedRun run = run_edited(c);
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.result.err, c.err);
  EXPECT_EQ(data_line_starting(run.samson, c.hour_line.substr(0, 12)), c.hour_line);
}

// The warning, naming the column and the text of the value out of range.
std::string groton_warning(const std::string& value) {
  return "obs2samson: warning: 1 value out of range taken as missing in oct08.txt, the first in line 9 (" + value + ")\n";
}
std::string comma_warning(const std::string& value) {
  return "obs2samson: warning: 1 value out of range taken as missing in lcd.txt, the first in line 8 (" + value + ")\n";
}
// The fixture's own: its lines carry both pressures, which subslp does not keep.
const std::string comma_pressure_warning =
    "obs2samson: warning: the sea-level pressure is missing in every hour written; comma-delimited input gives a "
    "pressure only under the pressure keyword stnprs (the station pressure, in 5 of the 5 lines) or slpprs (the "
    "sea-level pressure, in 5 of the 5 lines)\n";
std::string atlanta_warning(const std::string& value) {
  return "obs2samson: warning: 1 value out of range taken as missing in atlanta.csv, the first in line 5 (" + value +
         ")\nobs2samson: warning: 1 value marked suspect (a letter after the number, as in 72s) taken as missing, "
         "the first in atlanta.csv, line 39\n";  // the fixture's own
}
std::string abbreviated_warning(const std::string& value) {
  return "obs2samson: warning: 1 value out of range taken as missing in obs.txt, the first in line 3 (" + value + ")\n";
}

INSTANTIATE_TEST_SUITE_P(
    Values, ImpossibleValue,
    testing::Values(
        EditCase{"qclcd_dry_bulb_900", "comma_station_pressure_stnprs", "oct08.txt", 9, replaced(",63, ,17.2,", ",900, ,17.2,"),
                 groton_warning("DryBulbFarenheit: 900"), "gro1.sam",
                 "  8 10  1  1 0    0    0    0 ?0    0 ?0    0 ?0  3  3 9999.  15.6  90 1008 210   3.1  99999  77777 "
                 "099999999 9999 99999. 9999 999 000000"},
        EditCase{"qclcd_wind_99999999999", "comma_station_pressure_stnprs", "oct08.txt", 9,
                 replaced(" 90, , 7, ,210,", " 90, ,99999999999, ,210,"), groton_warning("WindSpeed: 99999999999"), "gro1.sam",
                 "  8 10  1  1 0    0    0    0 ?0    0 ?0    0 ?0  3  3  17.2  15.6  90 1008 210  99.9  99999  77777 "
                 "099999999 9999 99999. 9999 999 000000"},
        EditCase{"qclcd_dry_bulb_and_dew_point_swapped", "comma_station_pressure_stnprs", "oct08.txt", 9,
                 replaced(",63, ,17.2, ,61, ,16.2, ,60, ,15.6,", ",60, ,15.6, ,61, ,16.2, ,63, ,17.2,"),
                 groton_warning("DewPointCelsius: 17.2"),
                 "gro1.sam",
                 "  8 10  1  1 0    0    0    0 ?0    0 ?0    0 ?0  3  3  15.6 9999.  90 1008 210   3.1  99999  77777 "
                 "099999999 9999 99999. 9999 999 000000"},
        // 0.02 inches once became the cap, 999.99, in silence: written as none.
        EditCase{"qclcd_precipitation_1e39", "comma_gap_several_hours", "lcd.txt", 8, replaced(",AA,0.02,", ",AA,1e39,"),
                 comma_pressure_warning + comma_warning("HourlyPrecip: 1e39"), "out1.sam",
                 "  8 10  1  2 0    0    0    0 ?0    0 ?0    0 ?0  0  0  16.7  15.6  93 9999 230   2.2  99999  77777 "
                 "099999999 9999 99999. 9999 999 000000"},
        // 3 mph (1.3 m/s) with a digit added: 250 mph is more than 90 m/s.
        EditCase{"lcd_wind_speed_250_mph", "lcd_standard_atlanta_day", "atlanta.csv", 5, replaced(",200,,3,", ",200,,250,"),
                 atlanta_warning("HourlyWindSpeed: 250"), "atl1.sam",
                 " 20  1  2  2 0    0    0    0 ?0    0 ?0    0 ?0 10 10   8.3  -1.7  50 1016 200  99.9  99999   3962 "
                 "099999999 9999 99999. 9999 999 000000"},
        EditCase{"abbreviated_temperature_900", "abbreviated_gap_several_hours", "obs.txt", 3, replaced("   79   73", "  900   73"),
                 abbreviated_warning("TEMP: 900"), "out1.sam",
                 "  5  6 10 11 0    0    0    0 ?0    0 ?0    0 ?0  7  7 9999.  22.8 999 1014  50   2.2  99999   3597 "
                 "099999999 9999 99999. 9999 999 000000"},
        EditCase{"abbreviated_temperature_990", "abbreviated_gap_several_hours", "obs.txt", 3, replaced("   79   73", "  990   73"),
                 abbreviated_warning("TEMP: 990"), "out1.sam",
                 "  5  6 10 11 0    0    0    0 ?0    0 ?0    0 ?0  7  7 9999.  22.8 999 1014  50   2.2  99999   3597 "
                 "099999999 9999 99999. 9999 999 000000"},
        EditCase{"abbreviated_temperature_and_dew_point_swapped", "abbreviated_gap_several_hours", "obs.txt", 3,
                 replaced("   79   73", "   73   79"), abbreviated_warning("DEWP: 79"), "out1.sam",
                 "  5  6 10 11 0    0    0    0 ?0    0 ?0    0 ?0  7  7  22.8 9999. 999 1014  50   2.2  99999   3597 "
                 "099999999 9999 99999. 9999 999 000000"}),
    [](const testing::TestParamInfo<EditCase>& case_info) { return std::string(case_info.param.what); });

// An abbreviated observation of 2060 or of year 0000 is dropped with one
// warning: no year of another century is written as two digits.
TEST(OutsideTheCalendar, AnAbbreviatedObservationOfAnotherCenturyIsDroppedWithOneWarning) {
  const struct {
    const char* timestamp;
    const char* hour;
  } cases[] = {{"206006101100", "2060-06-10 hour 11"}, {"000006101100", "0000-06-10 hour 11"}};
  for (const auto& c : cases) {
    const EditCase edit{"", "abbreviated_gap_several_hours", "obs.txt", 3, replaced("200506101100", c.timestamp),
                        "", "out1.sam", ""};
    const EditedRun run = run_edited(edit);
    EXPECT_EQ(run.result.status, 0) << c.timestamp;
    EXPECT_EQ(run.result.err, std::string("obs2samson: warning: 1 observation of obs.txt falls outside 1960 to 2059, "
                                          "the years a two-digit SAMSON year holds, and is not written; the first at "
                                          "line 3 (") + c.hour + ")\n")
        << c.timestamp;
    // Hour 11 has no observation now: all missing, as the hours of the gap after it.
    EXPECT_EQ(data_line_starting(run.samson, "  5  6 10 11"),
              "  5  6 10 11 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 999999 "
              "099999999 9999 99999. 9999 999 000000")
        << c.timestamp;
  }
}

// A QCLCD line whose own Date is of 2060 or of 1959 is dropped with one
// warning, not written as 1960 or 2059: its century is read with its year.
TEST(OutsideTheCalendar, AQclcdLineOfAnotherCenturyIsDroppedWithOneWarning) {
  const struct {
    const char* date;
    const char* hour;
  } cases[] = {{"20601001", "2060-10-01 hour 8"}, {"19591001", "1959-10-01 hour 8"}};
  for (const auto& c : cases) {
    const EditCase edit{"", "comma_gap_several_hours", "lcd.txt", 11,
                        replaced("14707,20081001,0756", std::string("14707,") + c.date + ",0756"), "", "out1.sam", ""};
    const EditedRun run = run_edited(edit);
    EXPECT_EQ(run.result.status, 0) << c.date;
    EXPECT_EQ(run.result.err, std::string("obs2samson: warning: 1 line of lcd.txt has a Date of another month than "
                                          "its heading (10/2008), the first line 11 (Date ") +
                                  c.date +
                                  "); each line is dated by its own Date\n"
                                  "obs2samson: warning: 1 observation of lcd.txt falls outside 1960 to 2059, the "
                                  "years a two-digit SAMSON year holds, and is not written; the first at line 11 (" +
                                  c.hour + ")\n" + comma_pressure_warning)
        << c.date;
    // The line was the file's last: the run ends with hour 7.
    EXPECT_EQ(data_line_starting(run.samson, "  8 10  1  8"), "") << c.date;
    EXPECT_NE(data_line_starting(run.samson, "  8 10  1  7"), "") << c.date;
  }
}

// Two months of Groton put one after the other in one file, each with its
// heading: the second heading is passed over and its lines dated by their own
// Date, so both months convert.
TEST(QclcdMonthsInOneFile, TheSecondHeadingIsPassedOverAndEveryLineConverts) {
  const fs::path input = test::fixture_dir() / "comma_gap_several_hours" / "input";
  const std::string october = read_file(input / "lcd.txt");
  std::string november = october;
  for (std::size_t at = 0; (at = november.find(",20081001,", at)) != std::string::npos;) november.replace(at, 10, ",20081101,");
  november.replace(november.find("10/2008"), 7, "11/2008");
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(input / "FILELIST.INP"));
  write_file(dir / "lcd.txt", october + november);
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "obs2samson: warning: 5 lines of lcd.txt have a Date of another month than its heading (10/2008), the "
            "first line 18 (Date 20081101); each line is dated by its own Date\n"
            "obs2samson: warning: the sea-level pressure is missing in every hour written; comma-delimited input "
            "gives a pressure only under the pressure keyword stnprs (the station pressure, in 10 of the 10 lines) or "
            "slpprs (the sea-level pressure, in 10 of the 10 lines)\n");
  const std::string samson = read_file(dir.path() / "out1.sam");
  const std::string october_first = data_line_starting(samson, "  8 10  1  1");
  ASSERT_NE(october_first, "");
  EXPECT_EQ(data_line_starting(samson, "  8 11  1  1"), "  8 11" + october_first.substr(6));
}

// Groton's column-name line moved below its first two rows: those rows have
// no columns to be read by. They were lost in silence; now one warning tells them.
TEST(QclcdRowsBeforeTheColumnNames, AreToldInOneWarning) {
  const fs::path input = test::fixture_dir() / "comma_gap_several_hours" / "input";
  std::vector<std::string> lines = lines_of_file(input / "lcd.txt");
  std::rotate(lines.begin() + 5, lines.begin() + 6, lines.begin() + 8);  // rows 7 and 8, then the names
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(input / "FILELIST.INP"));
  write_file(dir / "lcd.txt", text);
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
            "obs2samson: warning: 2 lines of lcd.txt come before its column-name line and are not read, the first at "
            "line 6\n");
}

// An older-names QCLCD file whose heading says July 2060: every line is of
// 2060, none is written as 1960, and the run converts nothing.
TEST(OutsideTheCalendar, AQclcdFileWhoseHeadingIsOfAnotherCenturyConvertsNothing) {
  const EditCase edit{"", "comma_older_column_names_oldcsv", "lcd.txt", 1, replaced("07/1995", "07/2060"), "",
                      "out1.sam", ""};
  const EditedRun run = run_edited(edit);
  EXPECT_EQ(run.result.status, 3);
  EXPECT_NE(run.result.err.find("obs2samson: warning: 5 observations of lcd.txt fall outside 1960 to 2059, the years "
                                "a two-digit SAMSON year holds, and are not written; the first at line 7 (2060-07-04 "
                                "hour 10)\n"),
            std::string::npos)
      << run.result.err;
  EXPECT_EQ(data_line_starting(run.samson, " 60"), "");
}

// The O'Hare records of 2014-02-28 to 2014-03-02 UTC dated 1959-12-31 to
// 1960-01-02 instead: at UTC-6 the 36 observations up to 06:00 UTC of 1
// January 1960 (the 05:51 and 06:00 reports of hour 24 of 31 December 1959
// among them) fall in 1959 and are dropped; the hours of 1 January 1960 are
// those of 1 March 2014, redated.
TEST(OutsideTheCalendar, IsdHoursBefore1960AtUtcMinusSixAreDroppedWithOneWarning) {
  const fs::path fixture = test::fixture_dir() / "isd_ohare_month_end";
  RecordSource source = RecordSource::open_file((fixture / "input" / "725300-94846-2014-02-28.gz").string());
  std::string text;
  std::string_view record;
  while (source.next(record)) {
    std::string line(record);
    const std::string date = line.substr(15, 8);
    line.replace(15, 8, date == "20140228" ? "19591231" : date == "20140301" ? "19600101" : "19600102");
    text += line + "\n";
  }
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(fixture / "input" / "FILELIST.INP"));
  write_file(dir / "725300-94846-2014-02-28.gz", test::gzip_bytes(text));
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "obs2samson: warning: 36 observations of 725300-94846-2014-02-28.gz fall outside 1960 to 2059, the years a "
            "two-digit SAMSON year holds, and are not written; the first at line 1 (1959-12-30 hour 18)\n");
  std::string expected;
  const std::string original = read_file(fixture / "expected" / "ord1.sam");
  for (std::size_t at = original.find("\n 14  3  1 "); at != std::string::npos; at = original.find("\n 14  3  1 ", at + 1)) {
    const std::size_t end = original.find('\n', at + 1);
    expected += " 60  1  1 " + original.substr(at + 11, end - at - 11) + "\n";
  }
  const std::string samson = read_file(dir / "ord1.sam");
  EXPECT_EQ(samson.substr(samson.find("\n 60") + 1), expected);
}

// The O'Hare records of 2014-02-28 to 2014-03-02 with every dry bulb missing
// (+9999): the 55 hours written warn once that the element is missing in all.
TEST(WholeElementMissing, IsdDryBulbsMissingInEveryRecordWarnOnce) {
  const fs::path fixture = test::fixture_dir() / "isd_ohare_month_end" / "input";
  std::string text;
  for (std::string line : lines_of_file(fixture / "725300-94846-2014-02-28.gz")) {
    line.replace(87, 5, "+9999");  // the dry bulb, columns 88-92
    text += line + "\n";
  }
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(fixture / "FILELIST.INP"));
  write_file(dir / "725300-94846-2014-02-28.gz", test::gzip_bytes(text));
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "obs2samson: warning: the dry-bulb temperature is missing in every hour written; the records carry none\n");
}

// The Atlanta rows from line 30 on given another STATION: one warning names
// the line of the first such row kept and both stations.
TEST(StationChange, AnLcdFileWhoseRowsChangeStationWarnsOnce) {
  std::vector<std::string> rows =
      lines_of_file(test::fixture_dir() / "lcd_standard_atlanta_day" / "input" / "atlanta.csv");
  for (std::size_t k = 29; k < rows.size(); ++k) rows[k].replace(0, 11, "72353013967");
  TempDir dir;
  const fs::path input = test::fixture_dir() / "lcd_standard_atlanta_day" / "input";
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  write_file(dir / "FILELIST.INP", read_file(input / "FILELIST.INP"));
  write_file(dir / "atlanta.csv", text);
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("obs2samson: warning: the records of atlanta.csv change station at line 30: 72353013967, "
                            "after 72219013874; FILELIST.INP is for one station\n"),
            std::string::npos)
      << result.err;
}

// The files a run leaves in its folder, the inputs left out, by name.
std::map<std::string, std::string> files_left(const fs::path& dir, const std::string& input) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != input && name != "FILELIST.INP") files[name] = read_file(entry.path());
  }
  return files;
}

struct OrderRun {
  RunResult result;
  std::map<std::string, std::string> files;
};

// A run of the fixture's input with its lines in this order.
OrderRun run_lines(const char* fixture, const char* file, const std::vector<std::string>& lines) {
  const fs::path input = test::fixture_dir() / fixture / "input";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(input / "FILELIST.INP"));
  write_file(dir / file, std::string(file).ends_with(".gz") ? test::gzip_bytes(text) : text);
  OrderRun run{test::run_program(dir.path()), {}};
  run.files = files_left(dir.path(), file);
  return run;
}

struct OrderCase {
  const char* what;
  const char* fixture;
  const char* file;
  std::size_t moved;  // the 1-based line moved to the end of the file
  std::string err;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class RecordOutOfOrder : public testing::TestWithParam<OrderCase> {};

// One ISD record or LCD row moved to the end of its file is dated before the
// hours written: it is dropped with one warning, and the run leaves the files
// of the run without it (its hour all-missing, or filled in pass 2).
TEST_P(RecordOutOfOrder, IsDroppedWithOneWarning) {
  const OrderCase& c = GetParam();
  std::vector<std::string> lines = lines_of_file(test::fixture_dir() / c.fixture / "input" / c.file);
  const std::string moved = lines.at(c.moved - 1);
  lines.erase(lines.begin() + static_cast<long>(c.moved - 1));
  const OrderRun without = run_lines(c.fixture, c.file, lines);
  lines.push_back(moved);
  const OrderRun run = run_lines(c.fixture, c.file, lines);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.result.err, c.err + without.result.err);  // the warnings of the run without it after its own
  EXPECT_EQ(run.result.out, without.result.out);
  EXPECT_EQ(run.files, without.files);
}

INSTANTIATE_TEST_SUITE_P(
    MergedFormats, RecordOutOfOrder,
    testing::Values(
        // 06:51 UTC of 28 February 2014 (hour 1 at UTC-6) after 06:00 UTC of 2 March (hour 24 of 1 March).
        OrderCase{"isd_metar_moved_to_the_end", "isd_ohare_month_end", "725300-94846-2014-02-28.gz", 10,
                  "obs2samson: warning: 1 record of 725300-94846-2014-02-28.gz is dated before an hour already "
                  "written, the first at line 115: 2014-02-28 hour 1, after 2014-03-01 hour 24; it is not written\n"},
        // 04:52 of 2 January 2020 (hour 5 under cutoff 50) after 01:52 of 3 January (hour 2).
        OrderCase{"lcd_row_moved_to_the_end", "lcd_standard_atlanta_day", "atlanta.csv", 8,
                  "obs2samson: warning: 1 record of atlanta.csv is dated before an hour already written, the first "
                  "at line 49: 2020-01-02 hour 5, after 2020-01-03 hour 2; it is not written\n"}),
    [](const testing::TestParamInfo<OrderCase>& case_info) { return std::string(case_info.param.what); });

// Of comma-delimited and abbreviated input such lines are written where they
// stand, as ever, and counted in one warning: a QCLCD line moved to the end,
// an abbreviated line whose year went from 2005 to 2006.
TEST(LinesOutOfOrder, AreWrittenWhereTheyStandWithOneWarning) {
  std::vector<std::string> groton = lines_of_file(test::fixture_dir() / "comma_station_pressure_stnprs" / "input" /
                                                  "oct08.txt");
  groton.push_back(groton[8]);  // 00:56 of 1 October 2008, hour 1
  groton.erase(groton.begin() + 8);
  const OrderRun comma = run_lines("comma_station_pressure_stnprs", "oct08.txt", groton);
  EXPECT_EQ(comma.result.status, 0);
  EXPECT_EQ(comma.result.err,
            "obs2samson: warning: 1 record of oct08.txt is dated before an hour already written, the first at line "
            "16: 2008-10-01 hour 1, after 2008-10-01 hour 6; it is written where it stands\n");
  const std::string& samson = comma.files.at("gro1.sam");
  EXPECT_EQ(samson.substr(samson.rfind("\n", samson.size() - 3) + 1, 13), "  8 10  1  1 ");  // the last line

  std::vector<std::string> abbreviated = lines_of_file(test::fixture_dir() / "abbreviated_gap_several_hours" /
                                                       "input" / "obs.txt");
  abbreviated[2].replace(abbreviated[2].find("200506101100"), 12, "200606101100");
  const OrderRun later = run_lines("abbreviated_gap_several_hours", "obs.txt", abbreviated);
  EXPECT_EQ(later.result.status, 0);
  EXPECT_EQ(later.result.err,
            "obs2samson: warning: 3 records of obs.txt are dated before an hour already written, the first at line 4: "
            "2005-06-10 hour 15, after 2006-06-10 hour 11; they are written where they stand\n");
}

// The O'Hare records from line 81 on rewritten as of Oklahoma City (USAF and
// WBAN 723530 13967, +35389-097601): one warning names the line of the first
// such record kept (lines 81 to 85 are specials the minute rules drop) and both.
TEST(StationChange, AnIsdFileWhoseRecordsChangeStationWarnsOnce) {
  const fs::path fixture = test::fixture_dir() / "isd_ohare_month_end" / "input";
  std::vector<std::string> lines = lines_of_file(fixture / "725300-94846-2014-02-28.gz");
  for (std::size_t k = 80; k < lines.size(); ++k) {
    lines[k].replace(4, 11, "72353013967");    // USAF and WBAN, columns 5-15
    lines[k].replace(28, 13, "+35389-097601");  // latitude and longitude, columns 29-41
  }
  const OrderRun run = run_lines("isd_ohare_month_end", "725300-94846-2014-02-28.gz", lines);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.result.err,
            "obs2samson: warning: the records of 725300-94846-2014-02-28.gz change station at line 86: 723530 13967 at "
            "35.389, -97.601, after 725300 94846 at 41.983, -87.900; FILELIST.INP is for one station\n");
}

// One row of a delimited file given another station and position.
struct RowStationCase {
  const char* what;
  const char* fixture;  // of tests/fixtures, its input run with the row edited
  const char* file;
  std::size_t line;     // 1-based, a row the minute rules keep
  std::function<void(std::string&)> edit;
  std::string err;
};

void PrintTo(const RowStationCase& c, std::ostream* os) { *os << c.what; }

class RowStationChange : public testing::TestWithParam<RowStationCase> {};

// The row's station and position differ from the file's first: one warning
// names its line and both stations, and the files the run leaves are the
// fixture's, as the check only warns.
TEST_P(RowStationChange, WarnsOnceAndLeavesTheFixturesFiles) {
  const RowStationCase& c = GetParam();
  const fs::path fixture = test::fixture_dir() / c.fixture;
  std::vector<std::string> lines = lines_of_file(fixture / "input" / c.file);
  c.edit(lines.at(c.line - 1));
  const OrderRun run = run_lines(c.fixture, c.file, lines);
  EXPECT_EQ(run.result.err, c.err);  // the fixture's run warns of nothing
  std::map<std::string, std::string> expected;
  for (const auto& entry : fs::directory_iterator(fixture / "expected")) {
    expected[entry.path().filename().string()] = read_file(entry.path());
  }
  EXPECT_EQ(std::to_string(run.result.status) + "\n", expected.at(".status"));
  EXPECT_EQ(run.result.out, expected.at(".stdout"));
  expected.erase(".status");
  expected.erase(".stdout");
  EXPECT_EQ(run.files, expected);
}

INSTANTIATE_TEST_SUITE_P(
    DelimitedFormats, RowStationChange,
    testing::Values(
        // The 12:51 UTC San Antonio row of 3 January 2025 as of Oklahoma City.
        RowStationCase{"ghcnh_row_of_another_station", "ghcnh_san_antonio_drizzle", "GHCNh_USW00012921_2025.psv", 20,
                       [](std::string& line) {
                         replaced("USW00012921|", "USW00013967|")(line);
                         replaced("|29.5442|-98.4839|", "|35.3889|-97.6009|")(line);
                       },
                       "obs2samson: warning: the records of GHCNh_USW00012921_2025.psv change station at line 20: "
                       "USW00013967 at 35.389, -97.601, after USW00012921 at 29.544, -98.484; FILELIST.INP is for one "
                       "station\n"},
        // The Groton line of 01:56 on 1 October 2008 of Austin's WBAN number, against its heading's.
        RowStationCase{"qclcd_line_of_another_station", "comma_station_pressure_stnprs", "oct08.txt", 12,
                       replaced("14707,", "13904,"),
                       "obs2samson: warning: the records of oct08.txt change station at line 12: 13904, after 14707 "
                       "at 41.328, -72.049; FILELIST.INP is for one station\n"},
        // The Lincoln row of 02:54 on 1 January 2023 at Oklahoma City's position, its STATION kept.
        RowStationCase{"lcd_row_at_another_position", "lcd_metric_lincoln_day", "lincoln.csv", 7,
                       replaced("40.8508,-96.7475", "35.3889,-97.6009"),
                       "obs2samson: warning: the records of lincoln.csv change station at line 7: USW00014939 at "
                       "35.389, -97.601, after USW00014939 at 40.851, -96.747; FILELIST.INP is for one station\n"},
        // The 11:51 UTC O'Hare row of 1 January 2014 as of Oklahoma City.
        RowStationCase{"isd_csv_row_of_another_station", "isd_csv_ohare_synoptic_hour", "725300-94846-2014-01-01.csv", 3,
                       [](std::string& line) {
                         replaced("\"72530094846\"", "\"72353013967\"")(line);
                         replaced("\"41.995\",\"-87.934\"", "\"35.389\",\"-97.601\"")(line);
                       },
                       "obs2samson: warning: the records of 725300-94846-2014-01-01.csv change station at line 3: "
                       "72353013967 at 35.389, -97.601, after 72530094846 at 41.995, -87.934; FILELIST.INP is for one "
                       "station\n"}),
    [](const testing::TestParamInfo<RowStationCase>& case_info) { return std::string(case_info.param.what); });

}  // namespace
}  // namespace obs
