// obs2samson --init on the real files of six stations and on small files
// that show each refusal: FILELIST.INP as written byte for byte, what the
// console says, and the conversion that follows it, silent and complete.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::RunResult;
using test::TempDir;
using test::write_file;

// The control file as --init writes it: records end with CR LF.
std::string control_text(const std::vector<std::string>& lines) {
  std::string text;
  // Each line gets its CR LF, the last one too, so the byte comparisons below also fail when
  // --init leaves out the line end of the last input file name. An empty list would give an empty
  // text.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Runs --init in `dir` on a copy of `file` named `name`.
RunResult init_on_copy(const TempDir& dir, const fs::path& file, const std::string& name, const std::string& options) {
  // fs::copy without options throws when the target exists, so this helper serves once for a given
  // name in a folder. Tests that run --init a second time on the same copy, as those of San
  // Antonio and Atlanta do, call run_program themselves.
  fs::copy(file, dir / name);
  // The files follow the options on the command line. With no options the extra space is left out,
  // so the line reads "--init lincoln.csv". The name goes in unquoted, so it must hold no space
  // and no character that a shell treats specially.
  return run_program(dir.path(), "", "--init " + options + (options.empty() ? "" : " ") + name);
}

// Only the inputs and FILELIST.INP: --init writes nothing else.
void expect_only_files(const TempDir& dir, const std::vector<std::string>& names) {
  // A directory iterator gives its entries in no set order, so the names found and the names
  // wanted are both sorted before they are compared. The callers can then list their files in any
  // order.
  std::vector<std::string> seen;
  for (const auto& entry : fs::directory_iterator(dir.path())) seen.push_back(entry.path().filename().string());
  std::sort(seen.begin(), seen.end());
  std::vector<std::string> wanted = names;
  std::sort(wanted.begin(), wanted.end());
  // Comparing the whole lists fails on a missing file as well as on an extra one, and the failure
  // prints both lists. A partial or temporary file left behind by --init would show up here.
  EXPECT_EQ(seen, wanted);
}

TEST(Init, OHareIsdFileGivesItsMainPositionAndTheMinuteOfItsMetars) {
  OBS_REQUIRE_REAL_DATA(ohare, "isd/725300-94846-2014.gz");
  TempDir dir;
  // ISD records are in UTC and carry no time zone, so --tz has to be given; without it --init
  // refuses, as the case isd_without_time_zone shows. Everything else in the control record below
  // comes from the file's content, its name or NOAA's station list.
  const RunResult init = init_on_copy(dir, ohare, "725300-94846-2014.gz", "--tz -6");
  EXPECT_EQ(init.status, 0);
  EXPECT_EQ(init.err, "");
  // 41.995 is 41 degrees 59.7 minutes: 42 00; -87.934 is 87 degrees 56.04 minutes.
  const std::string control = control_text({
      "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0205 td3505 stnprs 51",
      "CHICAGO OHARE INTL AP",
      "IL",
      "725300-94846-2014.gz",
  });
  // The file is compared with its CR LF line ends, while the console text checked next repeats the
  // same four lines with LF alone. A change to the control record therefore has to be made in both
  // expectations.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"), control);
  // This is the one test that fixes the whole console report, with the order of its lines and its
  // wording. The others look for single lines in it, so a reworded source line fails here first
  // and perhaps nowhere else.
  EXPECT_EQ(init.out,
            "obs2samson: wrote FILELIST.INP:\n"
            "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0205 td3505 stnprs 51\n"
            "CHICAGO OHARE INTL AP\n"
            "IL\n"
            "725300-94846-2014.gz\n"
            "where the values came from:\n"
            "  station number 94846: the WBAN number of 725300-94846-2014.gz; AERMET sets the sky cover missing in "
            "every hour after the ASOS commission date of a station number it lists (I41 lines): --station 99999 keeps "
            "it (user guide, section 14.2)\n"
            "  time zone -6: --tz\n"
            "  latitude N 42 00: 41.9950, the position of 725300-94846-2014.gz, rounded to the minute\n"
            "  longitude W 087 56: -87.9340, the position of 725300-94846-2014.gz, rounded to the minute\n"
            "  elevation 0205: 205.0 m, the files, rounded to whole metres\n"
            "  format keyword td3505: ISD records, from the content of 725300-94846-2014.gz\n"
            "  pressure keyword stnprs: the station pressure, which AERMET uses: 12,703 of the 12,710 reports hold "
            "one (19 of them only the altimeter setting, of which the station pressure at the elevation is "
            "computed)\n"
            "  minute cutoff 51: gives 8746 hours a routine report, the most of 0 and 40 to 59 (within one in a "
            "thousand, the larger cutoff)\n"
            "  city CHICAGO OHARE INTL AP: station USW00094846 of NOAA's station list\n"
            "  state IL: station USW00094846 of NOAA's station list\n"
            "  output files: the station number and the years of the records\n"
            "  input files: in calendar order of their first record\n");
  // This has to come before the conversion, which adds its own output files to the folder and
  // would make the list differ.
  expect_only_files(dir, {"725300-94846-2014.gz", "FILELIST.INP"});

  // Run without arguments, the program converts by the FILELIST.INP that --init has just written,
  // so this shows that the control file is not only well formed but also accepted, with no message
  // on standard error.
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Two header lines, then the hours from 2013-12-31 hour 24 (2014-01-01 00:00 UTC) to
  // 2014-12-31 hour 24 (the METAR of 23:51 taken for 2015-01-01 00:00): 8761.
  const std::string unfilled = read_file(dir / "94846-2014-unfilled.sam");
  // The count of line feeds is the count of lines. The 365 days of 2014 give 8760 hours, hour 24
  // of 2013-12-31 makes 8761, and the two header lines bring the total to 8763.
  EXPECT_EQ(std::count(unfilled.begin(), unfilled.end(), '\n'), 8763);
  // The text up to the first CR is the first header line without its line end. The values of the
  // control record come back in another layout: "N 42 00" is written "N42 00", and the elevation
  // 0205 loses its leading zero and is padded with spaces.
  EXPECT_EQ(unfilled.substr(0, unfilled.find('\r')), "~94846 CHICAGO OHARE INTL AP  IL  -6  N42 00  W087 56   205");
}

// No option is given here, so the time zone, position, names, format keyword and cutoff must all
// be found without help. The local DATE 00:54 less the 06:54 UTC of the METAR gives the -6, and
// the METARs at minute 54 give the cutoff 54.
TEST(Init, LincolnLcdFileGivesItsTimeZoneNameAndState) {
  OBS_REQUIRE_REAL_DATA(lincoln, "lcd/lcd-metric-USW00014939-2023-01-excerpt.csv");
  TempDir dir;
  const RunResult init = init_on_copy(dir, lincoln, "lincoln.csv", "");
  EXPECT_EQ(init.status, 0);
  EXPECT_EQ(init.err, "");
  // METAR KLNK 010654Z in the row of 2023-01-01T00:54: -6. 40.8508 is 40 51.05, -96.7475 is 96 44.85.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"14939-2023-unfilled.sam 14939-2023-filled.sam 14939 -6 N 40 51 W 096 45 0363 lcdmet stnprs 54",
                          "LINCOLN AIRPORT", "NE", "lincoln.csv"}));
  // The control record alone would not tell how the -6 was found. This line of the report shows
  // that it was worked out from the METAR times rather than taken from some default.
  EXPECT_NE(init.out.find("  time zone -6: the METAR times in REM against DATE in lincoln.csv"), std::string::npos)
      << init.out;
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// GHCNh rows: the WBAN number at the end of USW00012921, the position of the rows
// (29.5442 is 29 32.65, -98.4839 is 98 29.03), Station_name as the city; the
// METARs at minute 51. UTC: the time zone is asked for, as for ISD records.
TEST(Init, SanAntonioGhcnhFileGivesItsStationFromItsRows) {
  OBS_REQUIRE_REAL_DATA(san_antonio, "ghcnh/GHCNh_USW00012921_2025-head.psv");
  TempDir dir;
  // The first call leaves out --tz on purpose. The refusal must name the option, the file and the
  // reason, and the copy of the file stays in the folder for the second call.
  const RunResult without_tz = init_on_copy(dir, san_antonio, "GHCNh_USW00012921_2025.psv", "");
  EXPECT_EQ(without_tz.status, 2);
  EXPECT_EQ(without_tz.err, "obs2samson: give --tz: GHCNh_USW00012921_2025.psv holds GHCNh rows, in UTC and without a "
                            "time zone\n");
  // This call has no --force, and --init refuses to replace an existing FILELIST.INP without it.
  // That it succeeds therefore also shows that the refused call above wrote no control file.
  const RunResult init = run_program(dir.path(), "", "--init --tz -6 GHCNh_USW00012921_2025.psv");
  EXPECT_EQ(init.status, 0);
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"12921-2025-unfilled.sam 12921-2025-filled.sam 12921 -6 N 29 33 W 098 29 0244 ghcnhp stnprs 51",
                          "SAN ANTONIO INTL AP", "TX", "GHCNh_USW00012921_2025.psv"}));
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// Global-hourly CSV: the control record of the same records in ISD form, its keyword isdcsv.
TEST(Init, GlobalHourlyCsvGivesTheControlRecordOfItsIsdRecords) {
  OBS_REQUIRE_REAL_DATA(ohare, "isd/725300-94846-2014.gz");
  TempDir dir;
  // The CSV file is made on the spot from the same ISD file that the O'Hare test uses: gzip
  // unpacks it and the awk script turns its records into global-hourly rows. The two control
  // records can then be compared value for value. The paths stand in single quotes so that a space
  // in them does not split an argument.
  const std::string command = "gzip -dc '" + ohare.string() + "' | awk -f '" +
                              (fs::path(OBS_FIXTURE_DIR).parent_path() / "pair" / "isd_to_global_hourly.awk").string() +
                              "' > '" + (dir / "725300-94846-2014.csv").string() + "'";
  // ASSERT ends the test at this point when the command fails, because all the steps below need
  // the CSV file that it writes.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const RunResult init = run_program(dir.path(), "", "--init --tz -6 725300-94846-2014.csv");
  EXPECT_EQ(init.status, 0) << init.err;
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0205 isdcsv stnprs 51",
                          "CHICAGO OHARE INTL AP", "IL", "725300-94846-2014.csv"}));
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// The standard LCD download of Atlanta holds no position: NOAA's station list
// gives it, and an elevation given in feet is refused against the list's.
TEST(Init, AtlantaLcdFileTakesItsPositionFromTheStationListAndGivesItsTimeZone) {
  OBS_REQUIRE_REAL_DATA(atlanta, "lcd/lcd-standard-72219013874-2020-01-02.csv");
  TempDir dir;
  // 1026 feet are 312.7 m, near the 308.2 m of the station list but not equal to it. The refusal
  // must still recognise the number as feet, so the comparison behind it has to allow some metres
  // of difference. The case elevation_in_feet has a closer match: 673 feet are 205.1 m against 205
  // m.
  const RunResult refused = init_on_copy(dir, atlanta, "atlanta.csv", "--elev 1026");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "obs2samson: --elev 1026 is the elevation of station USW00013874 of NOAA's station list, 308 m, in feet "
            "(give --elev 308); --force-values keeps the values given\n");
  // A refused --init leaves the folder as it found it, so the next call can run without --force.
  expect_only_files(dir, {"atlanta.csv"});

  // With the wrong elevation left out, nothing needs to be given: the station list fills in the
  // position and elevation that the file lacks, and the METAR times give the time zone.
  const RunResult init = run_program(dir.path(), "", "--init atlanta.csv");
  EXPECT_EQ(init.status, 0) << init.err;
  EXPECT_EQ(init.err, "");
  // METAR KATL 010552Z in the row of 2020-01-01T00:52: -5. The list's 33.6297 is 33 37.782, -84.4422 is
  // 84 26.532, 308.2 m; its name ATLANTA HARTSFIELD-JACKSON INT cut to 22 characters.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"13874-2020-unfilled.sam 13874-2020-filled.sam 13874 -5 N 33 38 W 084 27 0308 lcdstd stnprs 52",
                          "ATLANTA HARTSFIELD-JAC", "GA", "atlanta.csv"}));
  // The text looked for starts with a line feed and ends with one, so it must be a whole line of
  // the report. Both the unrounded value and its origin are checked, as the control record shows
  // only the rounded minutes.
  EXPECT_NE(init.out.find("\n  latitude N 33 38: 33.6297, the position of station USW00013874 of NOAA's station list, "
                          "rounded to the minute\n"),
            std::string::npos)
      << init.out;
  // The list's 308.2 m is printed beside the rounded 0308, so a reader of the report can see what
  // the rounding did.
  EXPECT_NE(init.out.find("\n  elevation 0308: 308.2 m, the elevation of station USW00013874 of NOAA's station list, "
                          "rounded to whole metres\n"),
            std::string::npos)
      << init.out;
}

TEST(Init, GrotonQclcdFileGivesItsHeadingsStationAndPosition) {
  OBS_REQUIRE_REAL_DATA(groton, "qclcd/NCDC-LCD.txt");
  TempDir dir;
  // The heading lines of this file give the station, the position and an elevation marked as feet,
  // which --init converts to metres by itself. A number given with --elev is taken as metres
  // instead, and is refused when it looks like feet.
  const RunResult init = init_on_copy(dir, groton, "groton.txt", "--tz -5");
  EXPECT_EQ(init.status, 0);
  EXPECT_EQ(init.err, "");
  // Lat: 41.328 is 41 19.68; Lon: -72.049 is 72 02.94; Elev: 5 ft. is 1.524 m.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"14707-2008-unfilled.sam 14707-2008-filled.sam 14707 -5 N 41 20 W 072 03 0002 newcsv stnprs 56",
                          "GROTON-NEW LONDON AIRP", "CT", "groton.txt"}));
  const RunResult run = run_program(dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

// The Austin year begins directly with its data lines: --init takes its
// values from them, and says that a run reads none of its lines as it is.
TEST(Init, QclcdFileWithoutItsHeadingLinesIsTakenWithAWarningThatARunCannotReadIt) {
  OBS_REQUIRE_REAL_DATA(austin, "qclcd/NOAA_QCLCD_2011_hourly_13904.txt");
  TempDir dir;
  const RunResult init = init_on_copy(dir, austin, "austin.txt", "--tz -6");
  // The missing heading lines bring a warning and not a refusal: the status is 0 and FILELIST.INP
  // is written, so that the conversion below has a control file to work from.
  EXPECT_EQ(init.status, 0);
  // The search asks for this one warning anywhere in standard error, so the test leaves open what
  // else may be printed there.
  EXPECT_NE(init.err.find("obs2samson: warning: austin.txt is a QCLCD file, but it lacks the five heading lines of a "
                          "QCLCD file (Month/Year, Station Location, Lat, Lon, Elev): a run reads none of its lines "
                          "until they are put back (user guide, section 11)\n"),
            std::string::npos)
      << init.err;
  // The conversion bears the warning out. It ends with status 3, which differs from the 2 that a
  // refused --init gives.
  EXPECT_EQ(run_program(dir.path()).status, 3);
}

TEST(Init, OptionsGiveTheCityStateCutoffAndPosition) {
  TempDir dir;
  // b.txt holds the later record and is also named first on the command line, so the order a.txt,
  // b.txt in the control file can only come from the dates of the records. At -6 both records fall
  // on 2004-12-31 in local time; the 2004-2005 in the output names thus follows the UTC dates as
  // they stand in the files.
  write_file(dir / "b.txt",
             "  USAF  WBAN YR--MODAHRMN DIR SPD\n"
             "723530 13967 200501010200 180   8\n");
  write_file(dir / "a.txt",
             "  USAF  WBAN YR--MODAHRMN DIR SPD\n"
             "723530 13967 200412312300 180   8\n");
  // The time zone is given as --tz=-6 and the other values as separate arguments, so both ways of
  // writing an option are used. The quotes around the city keep its four words one argument.
  // 35.3931 is 35 23.59, written 35 24, and -97.6008 is 97 36.05, written 097 36.
  const RunResult init = run_program(
      dir.path(), "", "--init --tz=-6 --lat 35.3931 --lon -97.6008 --elev 397.5 --city \"OKLAHOMA CITY WILL ROGERS\" "
                      "--state OK --cutoff 50 b.txt a.txt");
  EXPECT_EQ(init.status, 0) << init.err;
  // The files in calendar order; the city cut to 22 characters; 397.5 m rounds to 398.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"13967-2004-2005-unfilled.sam 13967-2004-2005-filled.sam 13967 -6 N 35 24 W 097 36 0398 ish "
                          "stnprs 50",
                          "OKLAHOMA CITY WILL ROG", "OK", "a.txt", "b.txt"}));
}

TEST(Init, CenturyCrossingIsWrittenWithItsWarning) {
  TempDir dir;
  write_file(dir / "old.txt", "  USAF  WBAN YR--MODAHRMN\n029750 99999 199912312300 180\n");
  write_file(dir / "new.txt", "  USAF  WBAN YR--MODAHRMN\n029750 99999 200001010000 180\n");
  // The position and elevation have to be given, because the abbreviated records hold none and the
  // station list does not have this station. 60.255 is 60 15.3, written 60 15, and 25.043 is 25
  // 2.58, written 025 03.
  const RunResult init = run_program(dir.path(), "", "--init --tz 2 --lat 60.255 --lon 25.043 --elev 17 old.txt new.txt");
  EXPECT_EQ(init.status, 0);
  // The records are cut short of their pressures.
  EXPECT_EQ(init.err,
            "obs2samson: warning: no report of the files holds a station or sea-level pressure: the pressure column "
            "will be missing (9999), and AERMET estimates the station pressure from the elevation\n"
            "obs2samson: warning: the hours written cross from 1999 into 2000: SAMSON years have two digits and "
            "readers such as AERMET stop at the change, so convert each century in a run of its own\n");
  // No WBAN number: the last five digits of the USAF number.
  EXPECT_EQ(read_file(dir / "FILELIST.INP"),
            control_text({"29750-1999-2000-unfilled.sam 29750-1999-2000-filled.sam 29750 2 N 60 15 E 025 03 0017 ish "
                          "stnprs 59",
                          "29750", "XX", "old.txt", "new.txt"}));
}

// One row of the refusal table: the files laid out in an empty folder, the command line run there,
// and the message it must give. RefusesWithStatus2AndWritesNothing checks the rows, so a new
// refusal needs a new row and no new code.
struct Refusal {
  // The name becomes the last part of the test's name, so it must be unique in the table and made
  // of letters, digits and underscores; GoogleTest rejects others.
  const char* name;
  // Pairs of file name and content, written before the run and compared after it. The list may be
  // empty, as for a file that cannot be opened.
  std::vector<std::pair<std::string, std::string>> files;
  // The whole command line after the program's name, --init included. Some rows hold "$(printf
  // ...)", which the shell replaces by text with a line feed or a tab in it; the doubled backslash
  // in the C++ string leaves a single one for printf to read.
  std::string arguments;
  // The message without the leading "obs2samson: " and without its last line feed, both of which
  // the test adds. When the command line itself could not be read, the row appends usage_text.
  std::string err;
};

// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// Refusal. Without it, a failure would print the bytes of the struct instead of the row's name.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// The class adds nothing to its base; it ties the TEST_P body to the table passed to
// INSTANTIATE_TEST_SUITE_P, which must use the same class name.
class InitRefusal : public testing::TestWithParam<Refusal> {};

// The first records of the O'Hare 2014 and Newport News 2022 files.
const std::string isd_record_94846 =
    "0193725300948462014010100496+41995-087934FM-16+0205KORD V0302505N00155005795MN0024145N5-01105-014059"
    "99999ADDAU110030015AW1715GA1085+005795999GD14991+0057959MA1102575100115REMMET11812/31/13 18:49:03 SP"
    "ECI KORD 010049Z 25003KT 1 1/2SM -SN OVC019 M11/M14 A3029 RMK AO2 SFC VIS 1 3/4 P0003 $ FIBI (KLC)\n";
// The start of the record decides the refusals: USAF 723086, WBAN 93741, the time 2022-01-01 00:54
// UTC, then +37132-076494 in thousandths of a degree, which the messages print as 37.132, -76.494.
// The string pieces join into one line with a single line feed at the end, so two such records can
// be added together to make a file whose second line is of another station.
const std::string isd_record_93741 =
    "0248723086937412022010100547+37132-076494FM-15+0016KPHF V0202105N00155028965MN0160935N5+01335+012851"
    "01545ADDAA101000025GA1025+022865999GA2085+028965999GD11991+0228659GD24991+0289659GE19AGL   +99999+99"
    "999GF199999999999022861999999MA1101565101375REMMET10012/31/21 19:54:03 METAR KPHF 010054Z 21003KT 10"
    "SM FEW075 OVC095 13/13 A2999 RMK AO2 SLP154 T01330128\n";
// What a command line that --init cannot read adds after its reason.
const std::string usage_text =
    "\nUsage: obs2samson [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
    "       obs2samson --init [--tz H] [--lat D --lon D --elev M]\n"
    "                  [--city C] [--state S] [--cutoff N] [--station N]\n"
    "                  [--force] [--force-values] FILE...\n"
    "       obs2samson --help | --version\n"
    "Run it in the folder that holds FILELIST.INP.\n"
    "Try 'obs2samson --help' for more information.";

// Of a station that NOAA's station list does not hold (Helsinki-Malmi, 029750).
const std::string abbreviated_file = "  USAF  WBAN YR--MODAHRMN\n029750 99999 200501010000 180\n";

TEST_P(InitRefusal, RefusesWithStatus2AndWritesNothing) {
  const Refusal& c = GetParam();
  TempDir dir;
  // The names gathered here are what the folder must still hold after the run. When a row brings
  // its own FILELIST.INP it is among them; otherwise the mere presence of one fails the test.
  std::vector<std::string> names;
  for (const auto& [name, content] : c.files) {
    write_file(dir / name, content);
    names.push_back(name);
  }
  const RunResult result = run_program(dir.path(), "", c.arguments);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // The whole of standard error is compared, so a refusal must not come with a warning beside it,
  // and several reasons must be joined in the one message.
  EXPECT_EQ(result.err, "obs2samson: " + c.err + "\n");
  expect_only_files(dir, names);
  // The list of names would not show a file that was overwritten. The contents matter most in
  // existing_control_file, where FILELIST.INP must still read "old" after the refusal.
  for (const auto& [name, content] : c.files) EXPECT_EQ(read_file(dir / name), content) << name;
}

// A file of no format: the refusal names what every format of the registry reads.
TEST(InitRefusal, AFileOfNoFormatIsRefusedNamingWhatEachFormatReads) {
  // This case stands outside the table because its message is not written out: it is put together
  // from the registry's texts. The rows of the table run under the name Cases/InitRefusal, so the
  // two kinds of test do not clash.
  TempDir dir;
  write_file(dir / "notes.txt", "nothing to see\n");
  const RunResult result = run_program(dir.path(), "", "--init --tz -6 notes.txt");
  EXPECT_EQ(result.status, 2);
  const std::string start = "obs2samson: notes.txt: not a file obs2samson reads (";
  EXPECT_TRUE(result.err.starts_with(start)) << result.err;
  EXPECT_TRUE(result.err.ends_with(")\n")) << result.err;
  // The texts are taken from the registry itself, so a format added there is checked here without
  // a change to this test. The search starts after the fixed beginning, and the order of the texts
  // is left open.
  for (const FormatDriver* driver : format_drivers()) {
    for (const FormatKeyword& keyword : driver->keywords) {
      EXPECT_NE(result.err.find(keyword.files, start.size()), std::string::npos) << keyword.files;
    }
  }
  expect_only_files(dir, {"notes.txt"});
}

// The elevations given for O'Hare's 205 m show two different refusals: 673 feet are 205.1 m, so
// 673 is taken for feet, while 1026 feet would be 312.7 m, so 1026 is merely more than 50 m off.
// Latitude 41 is 0.995 degree from 41.995, beyond the 0.1 allowed. 1e30 prints as the nearest
// single-precision number, hence its odd digits, and -999.5 is refused because it rounds away from
// zero to -1000, below the header's -999. Rows without usage_text are command lines that were read
// but whose values or files do not fit.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitRefusal,
    testing::Values(
        Refusal{"existing_control_file",
                {{"a.txt", abbreviated_file}, {"FILELIST.INP", "old\n"}},
                "--init --tz -6 --lat 35 --lon -97 --elev 390 a.txt",
                "FILELIST.INP is there already: --init replaces it only with --force"},
        Refusal{"two_stations",
                {{"ord.txt", isd_record_94846}, {"phf.txt", isd_record_93741}},
                "--init --tz -6 ord.txt phf.txt",
                "ord.txt is of station 94846 (725300 94846) and phf.txt of station 93741 (723086 93741): "
                "FILELIST.INP is for one station, so list each station's files in a folder of its own"},
        // The O'Hare record, then one of Newport News: --init reads every record.
        Refusal{"records_change_station",
                {{"ord.txt", isd_record_94846 + isd_record_93741}},
                "--init --tz -6 ord.txt",
                "the records of ord.txt change station at line 2: 723086 93741 at 37.132, -76.494, after 725300 "
                "94846 at 41.995, -87.934: FILELIST.INP is for one station, so list each station's files in a "
                "folder of its own"},
        Refusal{"isd_without_time_zone",
                {{"ord.txt", isd_record_94846}},
                "--init ord.txt",
                "give --tz: ord.txt holds ISD records, in UTC and without a time zone"},
        Refusal{"abbreviated_without_position",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --elev 390 a.txt",
                "give --lat and --lon: a.txt holds no position (abbreviated DATSAV3 records) (decimal degrees, "
                "negative for S and W; metres)"},
        // Every value missing in one refusal.
        Refusal{"time_zone_and_position_missing",
                {{"a.txt", abbreviated_file}},
                "--init a.txt",
                "give --tz, --lat, --lon and --elev: a.txt holds abbreviated DATSAV3 records, in UTC and without a "
                "time zone; a.txt holds no position (abbreviated DATSAV3 records) (decimal degrees, negative for S "
                "and W; metres)"},
        // Options against the files: O'Hare, 205 m, 41.995 -87.934.
        Refusal{"elevation_in_feet",
                {{"ord.txt", isd_record_94846}},
                "--init --tz -6 --elev 673 ord.txt",
                "--elev 673 is the elevation of ord.txt, 205 m, in feet (give --elev 205); --force-values keeps the "
                "values given"},
        Refusal{"elevation_of_another_place",
                {{"ord.txt", isd_record_94846}},
                "--init --tz -6 --elev 1026 ord.txt",
                "--elev 1026 is more than 50 m from the elevation of ord.txt, 205 m (give --elev 205); --force-values "
                "keeps the values given"},
        Refusal{"longitude_without_its_minus",
                {{"ord.txt", isd_record_94846}},
                "--init --tz -6 --lat 41.995 --lon 87.934 ord.txt",
                "--lon 87.934 is the longitude of ord.txt, -87.934, with the other sign (give --lon -87.934); "
                "--force-values keeps the values given"},
        Refusal{"latitude_of_another_place",
                {{"ord.txt", isd_record_94846}},
                "--init --tz -6 --lat 41 --lon -87.934 ord.txt",
                "--lat 41.000 is more than 0.1 degree from the latitude of ord.txt, 41.995 (give --lat 41.995); "
                "--force-values keeps the values given"},
        Refusal{"time_zone_east_for_a_western_station",
                {{"ord.txt", isd_record_94846}},
                "--init --tz 6 ord.txt",
                "--tz 6 is east of Greenwich, but the longitude -87.934 (ord.txt) is west of it (give --tz -6); "
                "--force-values keeps the values given"},
        Refusal{"every_contradiction_in_one_line",
                {{"ord.txt", isd_record_94846}},
                "--init --tz 6 --elev 673 ord.txt",
                "--tz 6 is east of Greenwich, but the longitude -87.934 (ord.txt) is west of it (give --tz -6); "
                "--elev 673 is the elevation of ord.txt, 205 m, in feet (give --elev 205); --force-values keeps the "
                "values given"},
        Refusal{"station_number_out_of_range",
                {{"ord.txt", isd_record_94846}},
                "--init --tz -6 --station 100000 ord.txt",
                "--station 100000 is not a station number (0 to 99999)"},
        // Comma-separated columns of no format: some of global-hourly CSV's
        // (too few to be its header), an LCD file without its element columns.
        Refusal{"columns_of_no_format",
                {{"gh.csv",
                  "\"STATION\",\"DATE\",\"SOURCE\",\"LATITUDE\",\"LONGITUDE\",\"REPORT_TYPE\",\"WND\",\"TMP\"\n"
                  "\"72530094846\",\"2014-01-01T00:51:00\",\"7\",\"41.995\",\"-87.9336\",\"FM-15\","
                  "\"250,5,N,0046,5\",\"-0167,5\"\n"}},
                "--init --tz -6 gh.csv",
                "gh.csv: its first line names the comma-separated columns STATION, DATE, SOURCE, LATITUDE, ..., of no "
                "format obs2samson reads"},
        Refusal{"lcd_without_element_columns",
                {{"a.csv", "STATION,DATE,REPORT_TYPE,SOURCE\n72219013874,2020-01-01T00:52:00,FM-15,7\n"}},
                "--init --tz -5 a.csv",
                "a.csv: its first line names the comma-separated columns STATION, DATE, REPORT_TYPE, SOURCE, of no "
                "format obs2samson reads"},
        Refusal{"missing_file", {}, "--init --tz -6 gone.txt", "cannot open gone.txt"},
        Refusal{"no_files", {}, "--init --tz -6",
                "--init needs the input files" + usage_text},
        Refusal{"cutoff_outside_its_values",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev 390 --cutoff 30 a.txt",
                "--cutoff 30 is not a minute cutoff (0 or 40 to 59)"},
        Refusal{"time_zone_not_a_number",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6.5 a.txt",
                "--tz takes whole hours, not '-6.5'" + usage_text},
        Refusal{"cutoff_not_whole",
                {{"a.txt", abbreviated_file}},
                "--init --cutoff 50.5 a.txt",
                "--cutoff takes a whole number of minutes, not '50.5'" + usage_text},
        Refusal{"latitude_not_a_number",
                {{"a.txt", abbreviated_file}},
                "--init --lat 35N a.txt",
                "--lat takes a number, not '35N'" + usage_text},
        // Values that are no finite number, or none the station header holds.
        Refusal{"latitude_nan",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat nan --lon -97 --elev 390 a.txt",
                "--lat takes a number, not 'nan'" + usage_text},
        Refusal{"elevation_infinite",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev -inf a.txt",
                "--elev takes a number, not '-inf'" + usage_text},
        Refusal{"elevation_beyond_whole_numbers",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev 1e30 a.txt",
                "the elevation 1000000015047466219876688855040 m does not fit the station header (-999 to 9999 "
                "metres)"},
        Refusal{"elevation_rounded_below_the_header",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev -999.5 a.txt",
                "the elevation -1000 m does not fit the station header (-999 to 9999 metres)"},
        Refusal{"city_with_a_line_feed",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev 390 --city \"$(printf 'ANY\\nTOWN')\" a.txt",
                "--city holds a control character (code 10); FILELIST.INP takes printable text, one value a line" +
                    usage_text},
        Refusal{"file_name_with_a_tab",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 \"$(printf 'a\\tb.txt')\"",
                "the file name 'a?b.txt' holds a control character (code 9); FILELIST.INP takes printable text, "
                "one value a line" + usage_text},
        Refusal{"time_zone_twice",
                {{"a.txt", abbreviated_file}},
                "--init --tz -6 --lat 35 --lon -97 --elev 390 --tz=-5 a.txt",
                "--tz is given twice" + usage_text}),
    [](const testing::TestParamInfo<Refusal>& case_info) { return std::string(case_info.param.name); });

// --init on small files cut from real ones: the control record it writes and
// the line that says where one value came from.
struct Written {
  // As in Refusal, this ends the test's name and must be unique in its table, with letters, digits
  // and underscores.
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  // The last argument names the file that the row writes. For the abbreviated records
  // abbreviated_position supplies the beginning up to the file name, with the time zone 7 as its
  // one value.
  std::string arguments;
  std::string control_record;  // the first line of FILELIST.INP
  std::string source;          // a line of the console's "where the values came from"
  // The whole of standard error with its prefix and line feeds, unlike the err of Refusal. It is
  // empty where --init must give no warning.
  std::string err;
};

// As for Refusal, this makes a failure show the row's name; it has to stay in the namespace of
// Written.
void PrintTo(const Written& c, std::ostream* os) { *os << c.name; }

class InitWrites : public testing::TestWithParam<Written> {};

// Each row checks the first line of the control file, one line of the report and all of standard
// error. The city, state and file lines are left to the tests above that compare the whole file.
TEST_P(InitWrites, TheControlRecordAndWhereAValueCameFrom) {
  const Written& c = GetParam();
  TempDir dir;
  for (const auto& [name, content] : c.files) write_file(dir / name, content);
  const RunResult result = run_program(dir.path(), "", c.arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, c.err);
  const std::string control = read_file(dir / "FILELIST.INP");
  // If the control file held no CR LF, find would give npos and substr the whole text, so a file
  // with plain line feeds fails the comparison instead of passing unseen.
  EXPECT_EQ(control.substr(0, control.find("\r\n")), c.control_record);
  // The line feeds on both sides make the source a whole line, so a text that merely begins like
  // it does not match. The source must keep its two leading spaces.
  EXPECT_NE(result.out.find("\n" + c.source + "\n"), std::string::npos) << result.out;
}

// Records of O'Hare of 2014-01-01 10:51 to 12:51 UTC: METARs, a synoptic report, a SPECI.
std::string ohare_records() { return read_file(test::fixture_dir() / "isd_ohare_synoptic_hour" / "input" / "725300-94846-2014-01-01.txt"); }

// The line of those records that holds `type`.
std::string ohare_record(const std::string& type) {
  // The first record that holds `type` is taken, so the text must occur in the records: "FM-12"
  // picks the synoptic report and "FM-16" the SPECI.
  const std::string records = ohare_records();
  const std::size_t at = records.find(type);
  // For a record on the first line rfind gives npos, and npos + 1 wraps round to 0, the start of
  // the text, so that line needs no case of its own.
  const std::size_t start = records.rfind('\n', at) + 1;
  // The length runs one past the line feed, so the record keeps its line end and can be written as
  // a file by itself.
  return records.substr(start, records.find('\n', at) + 1 - start);
}

// Abbreviated records of station 488260 (layout A) with the sea-level pressure and no station pressure.
std::string abbreviated_records() { return read_file(test::fixture_dir() / "abbreviated_gap_several_hours" / "input" / "obs.txt"); }

// Replaces every occurrence of `value`, in a copy of the text. The records have fixed columns, so
// the replacement must be as long as what it replaces: "1013.6" and "******" have six characters,
// "201401011236" and "201401011247" twelve.
std::string without(std::string text, const std::string& value, const std::string& missing) {
  // The search resumes at the start of the replacement, not behind it, so `missing` must not
  // contain `value`, or the loop would never end. For the same reason `value` must not be empty.
  for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at)) text.replace(at, value.size(), missing);
  return text;
}

// Its position from NOAA's station list, by the WMO number 48826 of USAF 488260.
const std::string abbreviated_position = "--init --tz 7 ";

// The synoptic record alone gives N 41 59 W 087 54, while all the O'Hare records together give N
// 42 00 W 087 56, the position the SPECI has too: one report at another position must not move the
// station. With the SPECI moved to 12:47, the cutoffs 40 to 47 do equally well and the larger, 47,
// is written. The nested calls of without blank the four sea-level pressures one after another,
// which turns slpprs back into stnprs and brings the warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitWrites,
    testing::Values(
        Written{"station_99999_for_aermet",
                {{"ord.txt", ohare_records()}},
                "--init --tz -6 --station 99999 ord.txt",
                "94846-2014-unfilled.sam 94846-2014-filled.sam 99999 -6 N 42 00 W 087 56 0205 td3505 stnprs 51",
                "  station number 99999: --station; AERMET lists no station 99999, so it keeps the sky cover of every "
                "hour (user guide, section 14.2)",
                ""},
        Written{"force_values_keeps_an_elevation_in_feet",
                {{"ord.txt", ohare_records()}},
                "--init --tz -6 --elev 673 --force-values ord.txt",
                "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0673 td3505 stnprs 51",
                "  elevation 0673: 673.0 m, --elev, rounded to whole metres",
                ""},
        // Every record but the SPECI holds MA1.
        Written{"station_pressure_in_most_reports",
                {{"ord.txt", ohare_records()}},
                "--init --tz -6 ord.txt",
                "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0205 td3505 stnprs 51",
                "  pressure keyword stnprs: the station pressure, which AERMET uses: 5 of the 5 reports hold one",
                ""},
        Written{"sea_level_pressure_only",
                {{"obs.txt", abbreviated_records()}},
                abbreviated_position + "obs.txt",
                "88260-2005-unfilled.sam 88260-2005-filled.sam 88260 7 N 20 48 E 106 38 0116 ish slpprs 59",
                "  pressure keyword slpprs: the sea-level pressure: 5 of the 5 reports hold one and only 0 a station "
                "pressure; AERMET reads the column as station pressure (user guide, section 14.2)",
                ""},
        Written{"no_pressure",
                {{"obs.txt", without(without(without(without(abbreviated_records(), "1013.6", "******"), "1010.1", "******"),
                                             "1010.5", "******"),
                                     "1011.0", "******")}},
                abbreviated_position + "obs.txt",
                "88260-2005-unfilled.sam 88260-2005-filled.sam 88260 7 N 20 48 E 106 38 0116 ish stnprs 59",
                "  pressure keyword stnprs: the station pressure, which AERMET uses, but no report of the files holds "
                "a pressure",
                "obs2samson: warning: no report of the files holds a station or sea-level pressure: the pressure "
                "column will be missing (9999), and AERMET estimates the station pressure from the elevation\n"},
        // A synoptic report at minute 00 is not a METAR: no report is a routine one.
        Written{"no_routine_report_at_minute_00",
                {{"ord.txt", ohare_record("FM-12")}},
                "--init --tz -6 ord.txt",
                "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 41 59 W 087 54 0205 td3505 stnprs 0",
                "  minute cutoff 0: no report is a routine one (a METAR), and no report is at minutes 40 to 59 more "
                "than at 00: cutoff 0 takes the hourly reports at minute 00",
                ""},
        // The SPECI of 12:36 moved to 12:47: cutoffs 40 to 47 take it to hour 13.
        Written{"no_routine_report_a_speci_at_minute_47",
                {{"ord.txt", without(ohare_record("FM-16"), "201401011236", "201401011247")}},
                "--init --tz -6 ord.txt",
                "94846-2014-unfilled.sam 94846-2014-filled.sam 94846 -6 N 42 00 W 087 56 0205 td3505 stnprs 47",
                "  minute cutoff 47: no report is a routine one (a METAR); it gives 1 hour a report, the most of 0 and "
                "40 to 59",
                ""}),
    [](const testing::TestParamInfo<Written>& case_info) { return std::string(case_info.param.name); });

// An LCD file gives its time zone by its METAR times: a --tz that differs is refused.
TEST(Init, TimeZoneAgainstTheMetarTimesOfAnLcdFile) {
  TempDir dir;
  // This small file is a case of the fixtures, so the test does not depend on the real data files
  // that several tests above ask for.
  fs::copy(test::fixture_dir() / "lcd_metric_lincoln_day" / "input" / "lincoln.csv", dir / "lincoln.csv");
  // The -5 given is one hour from the -6 that the METAR times show. The refusal must name both
  // values, and the option that would keep the first.
  const RunResult refused = run_program(dir.path(), "", "--init --tz -5 lincoln.csv");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "obs2samson: --tz -5 is not the time zone of lincoln.csv: its METAR times give -6 against its local "
            "times (give --tz -6); --force-values keeps the values given\n");
  EXPECT_FALSE(fs::exists(dir / "FILELIST.INP"));
  // A --tz that agrees with the file is accepted. No --force is needed, because the refused call
  // wrote no FILELIST.INP.
  EXPECT_EQ(run_program(dir.path(), "", "--init --tz -6 lincoln.csv").status, 0);
}

}  // namespace
}  // namespace obs
