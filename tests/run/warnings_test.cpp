// Warnings of whole runs on standard error: input files listed out of calendar
// order and comma-delimited lines dated in another month than their heading
// warn without changing the exit status; real files that convert warn of
// nothing; the Austin file as it comes, and an LCD file whose rows the minute
// rules all drop, convert nothing and say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::run_program;
using test::RunResult;
using test::TempDir;
using test::write_file;

// The string has no line end. Its users add "\n", so a file of this heading alone counts as 1
// line, as the last warning on a.txt shows below.
const std::string abbreviated_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP";

// Abbreviated layout A lines of 2005-07-01, one per hour from `first` to `last`.
std::string july_file(int first, int last) {
  std::string text = abbreviated_heading + "\n";
  // Both ends are included: july_file(8, 10) writes three lines, for hours 8, 9 and 10. With
  // `first` above `last` the text is the heading alone.
  for (int hour = first; hour <= last; ++hour) {
    // The formatted line takes 132 characters and the closing null, so it fits with room to spare.
    // A longer format must stay below 160, because snprintf would cut the line without a word.
    char line[160];
    // %02d keeps the time stamp at twelve digits, so the values after it stay in their columns:
    // hour 8 gives 200507010800. The minute is 00, and the tests below take these lines with a
    // minute cutoff of 0.
    std::snprintf(line, sizeof line,
                  "488260 99999 20050701%02d00 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** 9   70   60 1013.6 ***** "
                  "****** ***  73 ***** ***** ***** ***** **",
                  hour);
    text += std::string(line) + "\n";
  }
  return text;
}

// The station values of the control record: number, time zone, position, elevation.
const std::string any_station = "12345 -6 N 35 05 W 097 30 0366";
const std::string groton_station = "14707 -5 N 41 20 W 072 03 0002";
const std::string austin_station = "13904 -6 N 30 11 W 097 41 0151";
// The station number is the last five digits of 72219013874, the STATION value in the LCD rows
// that go with it.
const std::string atlanta_station = "13874 -5 N 33 38 W 084 26 0308";

// Builds the whole of FILELIST.INP: the control record, the city, the state, then the input files.
// `inputs` holds one file name a line and must bring its own line ends.
std::string control(const std::string& format, int cutoff, const std::string& inputs,
                    const std::string& station = any_station) {
  // The pressure keyword is fixed to subslp, between the format keyword and the cutoff. That is
  // why runs on input without a usable sea-level pressure warn of it below. control("csv", 0,
  // "year.txt\n", austin_station) begins "out1.sam out2.sam 13904 -6 N 30 11 W 097 41 0151 csv
  // subslp 0".
  return "out1.sam out2.sam " + station + " " + format + " subslp " + std::to_string(cutoff) +
         "\nANYTOWN\nZZ\n" + inputs;
}

// Converts a copy of `file`, named `name`, alone under the format keyword csv.
RunResult convert_comma_copy(const TempDir& dir, const fs::path& file, const std::string& name,
                             const std::string& station) {
  // The copy stands beside FILELIST.INP under a short name, which is the name that the expected
  // warnings quote. fs::copy throws if it fails, so the program is not run on a missing input.
  fs::copy(file, dir / name);
  write_file(dir / "FILELIST.INP", control("csv", 0, name + "\n", station));
  // The caller owns the directory, so it can still look at out1.sam and out2.sam after the run.
  return run_program(dir.path());
}

TEST(RunWarnings, FileListedOutOfCalendarOrderWarnsAndConverts) {
  TempDir dir;
  // The file listed first ends at hour 10 and the second starts at hour 3. These are the two hours
  // the warning has to name.
  write_file(dir / "late.txt", july_file(8, 10));
  write_file(dir / "early.txt", july_file(3, 5));
  write_file(dir / "FILELIST.INP", control("abbrds", 0, "late.txt\nearly.txt\n"));
  RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  // The whole of standard error is compared, so a second warning or a changed word fails the test
  // as well.
  EXPECT_EQ(run.err,
            "obs2samson: warning: early.txt starts at 2005-07-01 hour 3, before the hours of the files listed "
            "before it end (2005-07-01 hour 10); its hours are written in list order, so list the files in "
            "calendar order\n");
}

// The border case of the order check: b.txt starts at hour 5, just where a.txt ends. A start equal
// to the end before it is in order; only an earlier one warns.
TEST(RunWarnings, FilesThatOnlyShareAnHourDoNotWarn) {
  TempDir dir;
  write_file(dir / "a.txt", july_file(3, 5));
  write_file(dir / "b.txt", july_file(5, 7));  // hour 5 again: the repeated hour is dropped
  write_file(dir / "FILELIST.INP", control("abbrds", 0, "a.txt\nb.txt\n"));
  RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// A whole year of Austin's lines under one heading of January 2011 and
// Groton's column-name line: each line is dated by its own Date, the lines of
// February to December counted in one warning; the year's 8,760 hours are
// written in calendar order.
TEST(RunWarnings, LinesOfAnotherMonthThanTheHeadingWarn) {
  // The macro introduces the variable named first, which the calls below use as the path of the
  // data file. Only the line of column names is taken from this one.
  OBS_REQUIRE_REAL_DATA(names, "qclcd/NCDC-LCD.txt");
  OBS_REQUIRE_REAL_DATA(austin, "qclcd/NOAA_QCLCD_2011_hourly_13904.txt");
  const std::string groton = test::read_file(names);
  std::size_t line6 = 0;
  for (int line = 1; line < 6; ++line) line6 = groton.find('\n', line6) + 1;
  // The + 1 takes the line end along, so the first Austin line starts on a line of its own.
  const std::string column_names = groton.substr(line6, groton.find('\n', line6) + 1 - line6);
  TempDir dir;
  // Five heading lines and the column names come before the Austin lines, so a line number in the
  // warning is 6 higher than in the Austin file: 914 - 6 = 908.
  write_file(dir / "year.txt",
             "Month/Year: 01/2011\nStation Location: AUSTIN (13904)\nLat: 30.183\nLon: -97.680\nElev: 495 ft.\n" +
                 column_names + test::read_file(austin));
  write_file(dir / "FILELIST.INP", control("csv", 0, "year.txt\n", austin_station));
  RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  // Line 914 is the first line of 1 February (its line 908 in the file as it comes).
  EXPECT_EQ(run.err,
            "obs2samson: warning: 9430 lines of year.txt have a Date of another month than its heading (01/2011), "
            "the first line 914 (Date 20110201); each line is dated by its own Date\n"
            "obs2samson: warning: the sea-level pressure is missing in every hour written; comma-delimited input "
            "gives a pressure only under the pressure keyword stnprs (the station pressure, in 8750 of the 8750 "
            "lines) or slpprs (the sea-level pressure, in 8678 of the 8750 lines)\n");
  const std::string samson = test::read_file(dir / "out1.sam");
  // Two header lines and 365 x 24 = 8760 hours, as 2011 is not a leap year.
  EXPECT_EQ(std::count(samson.begin(), samson.end(), '\n'), 2 + 8760);
  // The "\n" in the pattern ties it to the start of a line. The right side finds the second line
  // end of the file, the one that closes the second header line, so the two are equal only if hour
  // 1 of 1 January follows the headers directly.
  EXPECT_EQ(samson.find("\n 11  1  1  1 "), samson.find("\n", samson.find("\n") + 1));  // the first data line
  // An hour of February is there under its own month although the heading says January.
  EXPECT_NE(samson.find("\n 11  2  1  1 "), std::string::npos);
  // The text ends in "\r\n". Searching back from size() - 3 passes over that last line end and
  // finds the one before it, where the last data line begins.
  EXPECT_EQ(samson.rfind("\n 11 12 31 24 "), samson.rfind("\n", samson.size() - 3));  // the last
}

// Real abbreviated files whose lines lack the pressure the keyword takes: the
// 1974 synoptic reports of station 488260 give the sea-level pressure alone
// (98 of the 99 lines), the Helsinki-Malmi METARs the altimeter setting alone.
struct MissingPressureCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // Path of the file below the directory of real data.
  const char* file;
  // The control record alone, without a line end. The test body adds the city, the state and the
  // input file name.
  std::string control;
  // The whole standard error, empty where the run must not warn.
  std::string err;
};

// GoogleTest finds this through the namespace of the argument and prints the name of a failing
// case with it. Without it, a case would be shown as its raw bytes.
void PrintTo(const MissingPressureCase& c, std::ostream* os) { *os << c.name; }

class RealMissingPressure : public testing::TestWithParam<MissingPressureCase> {};

TEST_P(RealMissingPressure, NamesWhatTheLinesCarry) {
  const MissingPressureCase& c = GetParam();
  OBS_REQUIRE_REAL_DATA(path, c.file);
  TempDir dir;
  write_file(dir / "obs.txt", test::read_file(path));
  // The leading "\n" closes the control record. The input is named obs.txt in all cases, whatever
  // the real file is called.
  write_file(dir / "FILELIST.INP", c.control + "\nSTATION\nXX\nobs.txt\n");
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, c.err);
}

// The first two cases read the same file and differ only in the pressure keyword: stnprs finds
// nothing and warns, subslp finds the sea-level pressure and stays silent. The third file has only
// altimeter settings, so its warning can name no keyword to use instead. The function at the end
// names the tests after the cases rather than by number.
INSTANTIATE_TEST_SUITE_P(
    AbbreviatedFiles, RealMissingPressure,
    testing::Values(
        MissingPressureCase{"synoptic_year_under_stnprs", "ish_abbreviated/NGDC_test.txt",
                            "out1.sam out2.sam 99999 7 N 10 00 E 105 00 0010 abbrds stnprs 50",
                            "obs2samson: warning: the station pressure is missing in every hour written; the records "
                            "carry no station pressure, but the sea-level pressure in 98 of the 99 lines, which slpprs "
                            "takes\n"},
        MissingPressureCase{"synoptic_year_under_subslp", "ish_abbreviated/NGDC_test.txt",
                            "out1.sam out2.sam 99999 7 N 10 00 E 105 00 0010 abbrds subslp 50", ""},
        MissingPressureCase{"altimeter_only_under_subslp", "ish_abbreviated/1924927457196dat.txt",
                            "out1.sam out2.sam 29750 2 N 60 15 E 025 03 0017 abbrds subslp 50",
                            "obs2samson: warning: the sea-level pressure is missing in every hour written; the records "
                            "carry only the altimeter setting (in 16525 of the 16551 lines), which no pressure "
                            "keyword takes\n"}),
    [](const testing::TestParamInfo<MissingPressureCase>& case_info) { return std::string(case_info.param.name); });

// Apart from the missing sea-level pressure, which follows from the subslp that control() writes,
// the Groton file must cause no warning. The second run must print nothing at all.
TEST(RunWarnings, WellFormedRealStationsWarnOfNothing) {
  OBS_REQUIRE_REAL_DATA(groton, "qclcd/NCDC-LCD.txt");
  TempDir dir;
  RunResult run = convert_comma_copy(dir, groton, "groton.txt", groton_station);
  EXPECT_EQ(run.status, 0);
  // Under subslp a comma-delimited file gives no pressure, and the run says so: 622 of its 626
  // lines of report type AA hold both pressures.
  EXPECT_EQ(run.err, "obs2samson: warning: the sea-level pressure is missing in every hour written; comma-delimited "
                     "input gives a pressure only under the pressure keyword stnprs (the station pressure, in 622 of "
                     "the 626 lines) or slpprs (the sea-level pressure, in 622 of the 626 lines)\n");

  // A directory of its own keeps the first run's FILELIST.INP and outputs out of the second run.
  TempDir demo;
  // The example is copied whole and run as it stands. No control file is written here, so the
  // example has to bring its own.
  for (const auto& entry : fs::directory_iterator(test::fixture_dir() / ".." / ".." / "examples" / "demo-station"))
    fs::copy(entry.path(), demo / entry.path().filename().string());
  RunResult demo_run = run_program(demo.path());
  EXPECT_EQ(demo_run.status, 0);
  EXPECT_EQ(demo_run.err, "");
}

// These are the same lines that convert in year.txt above. Without the five heading lines and the
// column names, no column can be found and no line is taken.
TEST(RunWarnings, AustinFileAsItComesConvertsNothing) {
  OBS_REQUIRE_REAL_DATA(austin, "qclcd/NOAA_QCLCD_2011_hourly_13904.txt");
  TempDir dir;
  RunResult run = convert_comma_copy(dir, austin, "austin.txt", austin_station);
  // Status 3 stands for a run in which no input file gave an observation. The warnings tested
  // above leave the status at 0.
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "obs2samson: warning: no observation was taken from austin.txt (10338 lines, format keyword csv): it "
            "has no column-name line: does it lack its heading lines (five lines, then the column names), or is "
            "the format keyword wrong?\n"
            "obs2samson: no observation was converted: austin.txt gave none (see the warning above)\n");
  // file_size throws for a file that does not exist, so this also checks that the run creates both
  // outputs. They hold nothing, not even the two header lines.
  EXPECT_EQ(fs::file_size(dir / "out1.sam"), 0u);
  EXPECT_EQ(fs::file_size(dir / "out2.sam"), 0u);
}

TEST(RunWarnings, LcdRowsAllDroppedByTheMinuteRulesSaySo) {
  TempDir dir;
  // Both reports are at minute 52 and the cutoff below is 0, so the minute rules leave neither.
  // The columns themselves are readable, which sets this case apart from a wrong format keyword.
  write_file(dir / "lcd.csv",
             "STATION,DATE,REPORT_TYPE,HourlyDryBulbTemperature\n"
             "72219013874,2020-01-01T00:52:00,FM-15,50\n"
             "72219013874,2020-01-01T01:52:00,FM-15,49\n");
  write_file(dir / "FILELIST.INP", control("lcdstd", 0, "lcd.csv\n", atlanta_station));
  RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 3);
  // The 3 lines of the warning include the heading; the 2 reports are the rows after it.
  EXPECT_EQ(run.err,
            "obs2samson: warning: no observation was taken from lcd.csv (3 lines, format keyword lcdstd): the "
            "minute rules (minute cutoff 0) dropped all 2 of its reports\n"
            "obs2samson: no observation was converted: lcd.csv gave none (see the warning above)\n");
}

// Each empty file gets a warning with its own reason. The closing line then gives the number of
// files and says "warnings", where a run with a single input names the file and says "warning".
TEST(RunWarnings, SeveralFilesWithoutObservationsEachWarn) {
  TempDir dir;
  write_file(dir / "a.txt", abbreviated_heading + "\n");
  // "short line" has 10 characters, fewer than the 28 an observation line needs here, so the file
  // has a line after its heading but still no observation.
  write_file(dir / "b.txt", abbreviated_heading + "\nshort line\n");
  write_file(dir / "FILELIST.INP", control("abbrds", 0, "a.txt\nb.txt\n"));
  RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "obs2samson: warning: no observation was taken from a.txt (1 line, format keyword abbrds): it holds no "
            "line after its heading lines\n"
            "obs2samson: warning: no observation was taken from b.txt (2 lines, format keyword abbrds): every line "
            "after its heading lines is shorter than 28 characters\n"
            "obs2samson: no observation was converted: none of the 2 input files gave one (see the warnings above)\n");
}

// Two rows of the Lincoln LCD file as it comes (METAR times in REM, UTC six
// hours ahead of DATE) and its correct station values.
const std::string lincoln_rows =
    "STATION,DATE,LATITUDE,LONGITUDE,ELEVATION,NAME,REPORT_TYPE,HourlyDryBulbTemperature,HourlyStationPressure,REM\n"
    "USW00014939,2023-01-01T00:54:00,40.8508,-96.7475,362.7,\"LINCOLN AIRPORT, NE US\",FM-15,-2.2,966.3,"
    "MET10901/01/23 00:54:02 METAR KLNK 010654Z 00000KT 10SM M02/M03 A2853\n"
    "USW00014939,2023-01-01T01:54:00,40.8508,-96.7475,362.7,\"LINCOLN AIRPORT, NE US\",FM-15,-2.8,966.4,"
    "MET10901/01/23 01:54:02 METAR KLNK 010754Z 00000KT 10SM M03/M03 A2854\n";
// Worked out from the rows above: 40.8508 is 40 51 (0.8508 x 60 = 51.05), 96.7475 is 096 45
// (0.7475 x 60 = 44.85) and 362.7 m rounds to 363. The time zone is -6 because 00:54 in DATE is
// 0654Z in REM.
const std::string lincoln_station = "14939 -6 N 40 51 W 096 45 0363";
// They give the station pressure, and the control files of these cases take the sea-level pressure.
const std::string lincoln_pressure_line =
    "obs2samson: warning: the sea-level pressure is missing in every hour written; the records carry no sea-level "
    "pressure, but the station pressure in 2 of the 2 rows, which stnprs takes\n";

// Abbreviated lines of station 723530 and the given WBAN number, one a timestamp.
std::string abbreviated_file(const std::string& wban, const std::vector<std::string>& stamps) {
  std::string text = abbreviated_heading + "\n";
  for (const std::string& stamp : stamps) {
    // The columns hold only if `wban` has five characters and the stamp twelve digits, year to
    // minute: 199912312200 is 1999-12-31 22:00.
    text += "723530 " + wban + " " + stamp +
            " 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** 9   70   60 1013.6 ***** ****** ***  73 ***** ***** ***** ***** **\n";
  }
  return text;
}

// One run with its control values, its input files and the standard error it must give. The
// Lincoln cases start from a correct record and mostly change a single value, so the added warning
// can be put down to that value.
struct ControlWarningCase {
  const char* name;
  std::string station;  // control values 3 to 11
  std::string format;
  // 54 goes with the Lincoln rows, which are at minute 54, and 0 with the abbreviated lines, which
  // are on the hour.
  int cutoff;
  // A vector of pairs keeps the order, which counts where files are compared: with two stations,
  // b.txt is reported as differing from a.txt, listed before it.
  std::vector<std::pair<std::string, std::string>> files;  // listed in this order
  std::string err;      // the whole standard error
};

void PrintTo(const ControlWarningCase& c, std::ostream* os) { *os << c.name; }

class ControlWarning : public testing::TestWithParam<ControlWarningCase> {};

TEST_P(ControlWarning, WarnsInOneLineAndConverts) {
  const ControlWarningCase& c = GetParam();
  TempDir dir;
  std::string list;
  // The file and its line in the list come from the same pair, so the control file cannot name an
  // input that was not written.
  for (const auto& [name, content] : c.files) {
    write_file(dir / name, content);
    list += name + "\n";
  }
  write_file(dir / "FILELIST.INP", control(c.format, c.cutoff, list, c.station));
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  // The comparison also fixes the order of the warnings: for the Lincoln rows, the missing
  // pressure comes before what is wrong with the control record.
  EXPECT_EQ(run.err, c.err);
  // The run must still convert: a doubtful control record is reported, but the output is written.
  EXPECT_NE(fs::file_size(dir / "out1.sam"), 0u);
}

// A std::string and not a literal, so that + can join it to the texts in the cases.
const std::string warning = "obs2samson: warning: ";
const std::vector<std::string> one_hour = {"200507010100"};

// The numbers behind some cases: N 40 00 is 0.85 degree from 40.8508, over the limit of 0.1; 1190
// is 362.7 m in feet, over 50 m away; 41.995 has 0.995 x 60 = 59.7 minutes, rounded to 60 and so
// carried to 42 00; 87.934 has 0.934 x 60 = 56.04, so 087 56. Some cases must stay silent on their
// own subject: station number 99999, and a time zone of -1 at longitude E 000 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlWarning,
    testing::Values(
        ControlWarningCase{"correct_control_record", lincoln_station, "lcdmet", 54, {{"lincoln.csv", lincoln_rows}}, lincoln_pressure_line},
        ControlWarningCase{"position_of_a_cut_decimal", "14939 -6 N 40 00 W 096 45 0363", "lcdmet", 54,
                           {{"lincoln.csv", lincoln_rows}},
                           lincoln_pressure_line + warning + "the control record's position N 40 00 W 096 45 (40.0000, -96.7500) is more than "
                                     "0.1 degree from that of lincoln.csv, N 40 51 W 096 45 (40.8508, -96.7475)\n"},
        ControlWarningCase{"elevation_in_feet", "14939 -6 N 40 51 W 096 45 1190", "lcdmet", 54,
                           {{"lincoln.csv", lincoln_rows}},
                           lincoln_pressure_line + warning + "the control record's elevation 1190 m is more than 50 m from that of "
                                     "lincoln.csv, 362.7 m; the elevation is in metres\n"},
        ControlWarningCase{"station_number_not_the_wban_number", "12345 -6 N 40 51 W 096 45 0363", "lcdmet", 54,
                           {{"lincoln.csv", lincoln_rows}},
                           lincoln_pressure_line + warning + "the control record's station number 12345 is not the WBAN number of "
                                     "lincoln.csv, 14939\n"},
        ControlWarningCase{"station_number_99999_names_none", "99999 -6 N 40 51 W 096 45 0363", "lcdmet", 54,
                           {{"lincoln.csv", lincoln_rows}}, lincoln_pressure_line},
        ControlWarningCase{"time_zone_of_other_metar_times", "14939 -5 N 40 51 W 096 45 0363", "lcdmet", 54,
                           {{"lincoln.csv", lincoln_rows}},
                           lincoln_pressure_line + warning + "the control record's time zone -5 is not that of lincoln.csv: the METAR times "
                                     "in its REM column give -6 against its DATE\n"},
        ControlWarningCase{"positive_time_zone_in_the_west", "12345 6 N 35 05 W 097 30 0366", "abbrds", 0,
                           {{"a.txt", abbreviated_file("99999", one_hour)}},
                           warning + "the time zone 6 is east of Greenwich, but the longitude W 097 30 is west of it: "
                                     "time zones west of Greenwich are negative (Chicago -6), east positive\n"},
        ControlWarningCase{"negative_time_zone_in_the_east", "12345 -2 N 60 15 E 025 03 0017", "abbrds", 0,
                           {{"a.txt", abbreviated_file("99999", one_hour)}},
                           warning + "the time zone -2 is west of Greenwich, but the longitude E 025 03 is east of it: "
                                     "time zones west of Greenwich are negative (Chicago -6), east positive\n"},
        ControlWarningCase{"negative_time_zone_near_greenwich", "12345 -1 N 51 28 E 000 00 0046", "abbrds", 0,
                           {{"a.txt", abbreviated_file("99999", one_hour)}}, ""},
        ControlWarningCase{"two_stations", "13967 -6 N 35 23 W 097 36 0390", "abbrds", 0,
                           {{"a.txt", abbreviated_file("13967", one_hour)},
                            {"b.txt", abbreviated_file("93741", {"200507010300"})}},
                           warning + "b.txt is of station 93741 (723530 93741), not of a.txt's 13967 (723530 13967); "
                                     "FILELIST.INP is for one station\n"},
        ControlWarningCase{"century_crossing", "12345 -6 N 35 05 W 097 30 0366", "abbrds", 0,
                           {{"a.txt", abbreviated_file("99999", {"199912312200"})},
                            {"b.txt", abbreviated_file("99999", {"200001010100"})}},
                           warning + "the hours written cross from 1999 into 2000: SAMSON years have two digits and "
                                     "readers such as AERMET stop at the change, so convert each century in a run of "
                                     "its own\n"},
        ControlWarningCase{"fractions_where_whole_numbers_belong", "12345.0 -6 N 41.995 0 W 87.934 0 205.7", "abbrds",
                           0, {{"a.txt", abbreviated_file("99999", one_hour)}},
                           warning + "latitude degrees 41.995 was read as 41; latitude and longitude are degrees and "
                                     "minutes: 41.995 is 41 60, that is 42 00\n" +
                               warning + "longitude degrees 87.934 was read as 87; latitude and longitude are degrees "
                                         "and minutes: 87.934 is 087 56\n" +
                               warning + "elevation 205.7 was read as 205; the elevation is whole metres\n"}),
    [](const testing::TestParamInfo<ControlWarningCase>& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace obs
