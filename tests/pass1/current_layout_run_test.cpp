// Whole runs over the two real files in the current abbreviated layout, and a
// scan over files of both kinds of heading: each file is read by its own heading.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "pass1/input_scan.h"
#include "records/failures.h"
#include "scan_rig.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::lines_of;

// The data line of the unfilled output file that starts with `date` (" YY MM DD HH").
std::string line_of_hour(const std::vector<std::string>& lines, const std::string& date) {
  for (const std::string& line : lines) {
    if (line.compare(0, date.size(), date) == 0) return line;
  }
  return "no line for " + date;
}

struct RealRun {
  test::TempDir dir;
  test::RunResult result;
  std::vector<std::string> unfilled;
  std::vector<std::string> filled;

  RealRun(const fs::path& source, const std::string& control) {
    fs::copy_file(source, dir / "obs.txt");
    fs::permissions(dir / "obs.txt", fs::perms::owner_write, fs::perm_options::add);
    test::write_file(dir / "FILELIST.INP", control);
    result = test::run_program(dir.path());
    unfilled = lines_of(test::read_file(dir / "out1.sam"));
    filled = lines_of(test::read_file(dir / "out2.sam"));
  }
};

const std::string column_header =
    "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14     15        16"
    "   17     18   19  20     21 ";

TEST(CurrentLayoutRun, TurkuConvertsWithSeaLevelPressure) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/6591337447542dat_August.txt");
  RealRun run(path, "out1.sam out2.sam 29740 2 N 60 31 E 022 16 0047 abbrds subslp 50\nTURKU\nFI\nobs.txt\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  EXPECT_EQ(run.result.err, "");
  EXPECT_EQ(test::read_file(run.dir / "ERRORFIL.ERR"), " Exit on Input Error or End of File\r\n");

  // 31 July hour 24 (the report of 1 August 00:00) to 31 August hour 24 (23:50).
  ASSERT_EQ(run.unfilled.size(), 2u + 1u + 31u * 24u);
  EXPECT_EQ(run.filled.size(), run.unfilled.size());
  EXPECT_EQ(run.unfilled[0], "~29740 TURKU                  FI   2  N60 31  E022 16    47");
  EXPECT_EQ(run.unfilled[1], column_header);
  const std::string fixed = " 0    0    0    0 ?0    0 ?0    0 ?0 ";
  const std::string tail = " 099999999 9999 99999. 9999 999 000000";
  // 201708010000 238 5 *** 722 SCT ... 58 57 1012.5 ***** 1006.1:
  // 14.4 C, 13.9 C, 96 %, 1012 mb, 2.2 m/s, unlimited ceiling.
  EXPECT_EQ(run.unfilled[2], " 17  7 31 24" + fixed + " 3  3  14.4  13.9  96 1012 238   2.2  99999  77777" + tail);
  // 201708010050 210 5 *** 722 CLR ... 59 57 ****** 29.88 ******: no sea-level pressure.
  EXPECT_EQ(run.unfilled[3], " 17  8  1  1" + fixed + " 0  0  15.0  13.9  93 9999 210   2.2  99999  77777" + tail);
  // 201708180450 990 3 *** 2 OBS ... 61 61 ****** 29.97 ******: 200 feet, obscured.
  EXPECT_EQ(line_of_hour(run.unfilled, " 17  8 18  5"),
            " 17  8 18  5" + fixed + "10 10  16.1  16.1 100 9999 990   1.3  99999     61" + tail);
  // 201708312350 is hour 24 of the last day.
  EXPECT_EQ(run.unfilled.back().substr(0, 12), " 17  8 31 24");
}

TEST(CurrentLayoutRun, HelsinkiMalmiConvertsWithStationPressure) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/1924927457196dat.txt");
  RealRun run(path, "out1.sam out2.sam 29750 2 N 60 15 E 025 03 0017 abbrds stnprs 50\nMALMI\nFI\nobs.txt\n");
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // The file's SLP and STP columns are all asterisks: 16,543 of its 16,569 lines hold ALT, and
  // 16,525 of the 16,551 the minute rules keep (the 18 they drop for a repeated hour all hold it).
  EXPECT_EQ(run.result.err, "obs2samson: warning: the station pressure is missing in every hour written; the records "
                            "carry only the altimeter setting (in 16525 of the 16551 lines), which no pressure keyword "
                            "takes\n");

  // 1 January 2012 hour 1 to 1 December 2013 hour 24: 366 + 334 + 1 days.
  ASSERT_EQ(run.unfilled.size(), 2u + 701u * 24u);
  EXPECT_EQ(run.filled.size(), run.unfilled.size());
  const std::string fixed = " 0    0    0    0 ?0    0 ?0    0 ?0 ";
  const std::string tail = " 099999999 9999 99999. 9999 999 000000";
  // 201201010050 280 3 *** 89 BKN ... 28 25 ****** 29.74 ******: -2.2 C, -3.9 C, 88 %.
  EXPECT_EQ(run.unfilled[2], " 12  1  1  1" + fixed + " 7  7  -2.2  -3.9  88 9999 280   1.3  99999   2713" + tail);
  // 201202011850 020 6 *** 10 BKN ... -2 -6: -18.9 C, -21.1 C, 82 %, 1000 feet.
  EXPECT_EQ(line_of_hour(run.unfilled, " 12  2  1 19"),
            " 12  2  1 19" + fixed + " 7  7 -18.9 -21.1  82 9999  20   2.7  99999    305" + tail);
  // 201312012350 990 22 39 *** *** ... 28 14: the last hour, 9.8 m/s.
  EXPECT_EQ(run.unfilled.back(), " 13 12  1 24" + fixed + "99 99  -2.2 -10.0  55 9999 990   9.8  99999 999999" + tail);
}

// ---------------------------------------------------------------- scan over several files

// Abbreviated input; the dry-bulb temperature (columns 56-60) of each data line.
struct Scan : test::ScanRig {
  Scan() { settings.format = evaluate_format_keyword("abbrds"); }

  std::vector<std::string> temperatures() const {
    std::vector<std::string> result;
    for (const std::string& line : data_lines()) result.push_back(line.substr(55, 5));
    return result;
  }
};

const std::string old_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n";
const std::string current_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB MW MW MW MW AW AW AW AW W TEMP DEWP    SLP   ALT"
    "    STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD\n";

// Layout A: token 16 is the W column; 50 F is 10.0 C.
std::string old_line(const std::string& timestamp, const std::string& w = "9") {
  return "488260 99999 " + timestamp + " 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** " + w +
         "   50   41 1013.6 ***** ****** ***  73 ***** ***** ***** ***** **\n";
}

// Current layout: 68 F (20.0 C) under TEMP; token 16 is the fourth MW code.
std::string current_line(const std::string& timestamp) {
  return "029740 99999 " + timestamp +
         " 238   5 *** 722 SCT * * * 12.5 03 ** ** ** 61 21 ** ** 0   68   57 1012.5 ***** 1006.1 *** *** ***** "
         "***** ***** *****  0 \n";
}

TEST(CurrentLayoutScan, EachFileIsReadByItsOwnHeading) {
  Scan scan;
  scan.run("old.txt", old_heading + old_line("200501010100"));
  scan.run("current.txt", current_heading + current_line("200501010200"));
  // A marker of three characters: the layout remembered from the first file.
  scan.run("old_again.txt", old_heading + old_line("200501010300", "ABC"));
  EXPECT_EQ(scan.temperatures(), (std::vector<std::string>{" 10.0", " 20.0", " 10.0"}));
  EXPECT_EQ(scan.errors.text(), "");
}

TEST(CurrentLayoutScan, ACurrentLayoutFileChoosesNoLayoutForTheFilesAfterIt) {
  Scan scan;
  scan.run("current.txt", current_heading + current_line("200501010100"));
  EXPECT_THROW(scan.run("old.txt", old_heading + old_line("200501010200", "ABC")), ErrorStop);
  EXPECT_EQ(scan.errors.text(), "  There is a fatal problem with the file format\r\n");
  EXPECT_EQ(scan.console.text(), "  there is a fatal problem with the file format\r\n");
}

}  // namespace
}  // namespace obs
