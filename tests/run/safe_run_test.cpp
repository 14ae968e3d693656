// Whole runs that must not damage a file: outputs that are the control file,
// an input or another output are refused, control values out of range are
// refused, a rerun never leaves an earlier run's data beside its own, and the
// input list is one name a line. Every case asserts the exit status and
// message, that the control file and every file put there before the run are
// unchanged unless the case names them, and exactly which outputs exist.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "run/known_keywords.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::RunResult;
using test::TempDir;
using test::write_file;

using Files = std::map<std::string, std::string>;

// A control record with these values; `list` follows the state record.
std::string control(const std::string& unfilled, const std::string& filled, const std::string& list,
                    const std::string& station = "12345 -6 N 35 05 W 097 30 0366", const std::string& format = "abbrds") {
  return unfilled + " " + filled + " " + station + " " + format + " subslp 50\nANYTOWN\nZZ\n" + list;
}

const std::string heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n";

// `stamp` is year, month, day, hour and minute in twelve digits. A temperature must be four
// characters wide, as "  61" and "****" (missing) are, or the columns after it shift.
std::string line_at(const std::string& stamp, const std::string& temperature = "  61") {
  return "722540 13904 " + stamp + " 180   8 *** 250 BKN 2 4 8 10.0 ** ** ** 0 " + temperature +
         "   52 1013.6 ***** 990.1 *** *** ***** ***** ***** ***** ** \n";
}

// Five hours of abbreviated input, the third without a temperature.
const std::string abbreviated_input = heading + line_at("197501010100") + line_at("197501010200") +
                                      line_at("197501010300", "****") + line_at("197501010400") +
                                      line_at("197501010500");

// What an earlier run left in the folder.
const Files earlier_run = {{"out1.sam", "old unfilled\r\n"}, {"out2.sam", "old filled\r\n"},
                           {"out1.msg", "old log\r\n"},      {"HOURMILL.TMP", "old hours\r\n"},
                           {"HOURMILL.RPT", "old report\r\n"}, {"ERRORFIL.ERR", "old errors\r\n"}};

// An entry of `more` replaces the one of the same name in `files`. `files` is taken by value, so
// shared sets such as earlier_run stay as they are for the next case.
Files with(Files files, const Files& more) {
  for (const auto& [name, content] : more) files[name] = content;
  return files;
}

// One run of the program: the folder before it, its exit status and standard error, and the folder
// after it. An empty `after` means that the run may write nothing new, not even an empty output
// file.
struct SafeRunCase {
  const char* name;
  Files before;       // FILELIST.INP, the inputs and any earlier outputs
  int status;
  std::string err;    // the whole standard error
  Files after;        // files the run leaves with new content; every other file of `before` is unchanged
  std::set<std::string> absent = {};  // files that must not exist afterwards
};

// GoogleTest finds this by its argument type and prints the case's name in a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const SafeRunCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: each case works in a temporary folder of its own, so the order of the cases does
// not matter.
class SafeRun : public testing::TestWithParam<SafeRunCase> {};

// Lays out `before`, runs the program once, then walks the folder and compares each file found
// with `after` or, failing that, with `before`. A file named in neither is a failure, which is how
// an output created by a refused run is noticed.
TEST_P(SafeRun, LeavesEveryOtherFileAsItWas) {
  const SafeRunCase& c = GetParam();
  TempDir dir;
  for (const auto& [name, content] : c.before) {
    // A name such as sub/keep needs its folder first. For a plain name the parent is the temporary
    // folder itself, which is there already, and the call does nothing.
    fs::create_directories((dir / name).parent_path());
    write_file(dir / name, content);
  }
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, c.err);
  std::set<std::string> seen;
  // Recursive, so that files in subfolders are compared too. Folders themselves are skipped, and a
  // file's path is taken relative to the temporary folder to match keys such as "sub/keep".
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.is_directory()) continue;
    const std::string name = fs::relative(entry.path(), dir.path()).string();
    seen.insert(name);
    // `after` comes first because a file may be in both sets: when a rerun empties out1.sam,
    // `before` holds "old unfilled" and `after` the empty text that counts.
    const Files& expected = c.after.count(name) ? c.after : c.before;
    if (!expected.count(name)) {
      // Goes on with the next file, so one failure names all the stray files; at() below would
      // throw for a name that is not in the set.
      ADD_FAILURE() << "unexpected file " << name;
      continue;
    }
    EXPECT_EQ(read_file(entry.path()), expected.at(name)) << name;
  }
  // The walk above sees only files that exist, so an expected output that was never created has to
  // be looked for by name.
  for (const auto& [name, content] : c.after) EXPECT_TRUE(seen.count(name)) << name << " was not written";
  for (const std::string& name : c.absent) EXPECT_FALSE(seen.count(name)) << name << " exists";
}

const std::string list = "in.txt\n";
// The smallest folder that converts with status 0. It is built from the strings defined above it,
// and constants of one source file are initialised in the order they are defined, so it must stay
// below them.
const Files plain = {{"FILELIST.INP", control("out1.sam", "out2.sam", list)}, {"in.txt", abbreviated_input}};

// A case of a run stopped with status 2 by the check of its file names. `err` is the message
// without the program's name and the line end, and `more` holds the input and whatever else stands
// in the folder; all of it must be unchanged and nothing added.
SafeRunCase refused(const char* name, const std::string& unfilled, const std::string& filled,
                    const std::string& input_list, const std::string& err, const Files& more = {}) {
  Files before = with({{"FILELIST.INP", control(unfilled, filled, input_list)}}, more);
  return {name, before, 2, "obs2samson: " + err + "\n", {}};
}

// For cases that bring their own FILELIST.INP: `plain` without its control file.
const Files input_only = {{"in.txt", abbreviated_input}};

INSTANTIATE_TEST_SUITE_P(
    OutputsThatClash, SafeRun,
    testing::Values(
        refused("unfilled_is_the_input", "in.txt", "out2.sam", list,
                "the unfilled output file in.txt is the same file as the input file in.txt (FILELIST.INP, line 4)",
                input_only),
        refused("filled_is_the_control_file", "out1.sam", "FILELIST.INP", list,
                "the filled output file FILELIST.INP is the same file as the control file FILELIST.INP", input_only),
        refused("input_named_like_the_intermediate_file", "out1.sam", "out2.sam", "HOURMILL.TMP\n",
                "the intermediate hourly file HOURMILL.TMP is the same file as the input file HOURMILL.TMP "
                "(FILELIST.INP, line 4)",
                {{"HOURMILL.TMP", abbreviated_input}}),
        refused("input_named_like_the_error_file", "out1.sam", "out2.sam", "in.txt\nERRORFIL.ERR\n",
                "the error file ERRORFIL.ERR is the same file as the input file ERRORFIL.ERR (FILELIST.INP, line 5)",
                {{"in.txt", abbreviated_input}, {"ERRORFIL.ERR", abbreviated_input}}),
        refused("input_named_like_the_run_report", "out1.sam", "out2.sam", "HOURMILL.RPT\n",
                "the run report HOURMILL.RPT is the same file as the input file HOURMILL.RPT (FILELIST.INP, line 4)",
                {{"HOURMILL.RPT", abbreviated_input}}),
        refused("input_in_other_case_and_output_with_folder", "'./in.txt'", "out2.sam", "IN.TXT\n",
                "the unfilled output file ./in.txt is the same file as the input file IN.TXT (FILELIST.INP, line 4)",
                input_only),
        // Refused whether or not IN.TXT has been created by an earlier run.
        refused("unfilled_not_there_yet_finds_the_input_in_other_case", "IN.TXT", "out2.sam", "IN.TXT\n",
                "the unfilled output file IN.TXT is the same file as the input file IN.TXT (FILELIST.INP, line 4)",
                input_only),
        refused("unfilled_there_is_the_input_in_other_case", "IN.TXT", "out2.sam", "IN.TXT\n",
                "the unfilled output file IN.TXT is the same file as the input file IN.TXT (FILELIST.INP, line 4)",
                with(input_only, {{"IN.TXT", "an earlier run's output"}})),
        refused("input_that_does_not_exist_yet", "new.txt", "out2.sam", "in.txt\nnew.txt\n",
                "the unfilled output file new.txt is the same file as the input file new.txt (FILELIST.INP, line 5)",
                input_only),
        refused("unfilled_is_filled", "o.sam", "o.sam", list,
                "the filled output file o.sam is the same file as the unfilled output file o.sam", input_only),
        refused("unfilled_is_filled_through_its_folder", "o.sam", "'sub/../o.sam'", list,
                "the filled output file sub/../o.sam is the same file as the unfilled output file o.sam",
                with(input_only, {{"sub/keep", "x"}})),
        refused("unfilled_named_like_the_intermediate_file", "HOURMILL.TMP", "out2.sam", list,
                "the intermediate hourly file HOURMILL.TMP is the same file as the unfilled output file HOURMILL.TMP",
                with(input_only, earlier_run)),
        refused("unfilled_ends_in_msg", "run1.msg", "out2.sam", list,
                "the insertion log run1.msg is the same file as the unfilled output file run1.msg", input_only),
        refused("input_named_like_a_partial_file", "out1.sam", "out2.sam", "out1.sam.obs2samson-partial\n",
                "the partial file out1.sam.obs2samson-partial of the unfilled output file out1.sam is the same file "
                "as the input file out1.sam.obs2samson-partial (FILELIST.INP, line 4)",
                {{"out1.sam.obs2samson-partial", abbreviated_input}}),
        refused("unfilled_is_the_lock_file", "obs2samson.lock", "out2.sam", list,
                "the lock file obs2samson.lock is the same file as the unfilled output file obs2samson.lock",
                input_only),
        refused("filled_is_the_insertion_log", "o1.sam", "o1.msg", list,
                "the insertion log o1.msg is the same file as the filled output file o1.msg",
                with(input_only, earlier_run))),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// UTF-16 as Notepad's "Unicode" saves it: a byte-order mark, then two bytes a character.
std::string utf16(const std::string& text) {
  // FF FE is the mark of the little-endian form, so each character's low byte comes first and its
  // zero byte second. This holds for the ASCII text of the control records; other characters would
  // need a real conversion.
  std::string bytes = "\xFF\xFE";
  for (char c : text) {
    bytes += c;
    // Appended as a character: the string literal "\0" would count as empty and add nothing.
    bytes += '\0';
  }
  return bytes;
}

// 13904 is the WBAN number in the lines of line_at, where the default of `control` is 12345. The
// cases that use it have a station that matches their input.
const std::string station_values = "13904 -6 N 35 05 W 097 30 0366";

INSTANTIATE_TEST_SUITE_P(
    ControlFileSlips, SafeRun,
    testing::Values(
        SafeRunCase{"control_file_in_utf16",
                    with(input_only, {{"FILELIST.INP", utf16(control("out1.sam", "out2.sam", list, station_values))}}),
                    2, "obs2samson: FILELIST.INP is in UTF-16 (Notepad's 'Unicode'): save it as ANSI or UTF-8 text\n",
                    {}},
        SafeRunCase{"control_file_with_a_hidden_txt_extension",
                    with(input_only, {{"FILELIST.INP.txt", control("out1.sam", "out2.sam", list, station_values)}}), 2,
                    "obs2samson: there is no FILELIST.INP, but there is FILELIST.INP.txt: Windows hides the extension "
                    ".txt, so rename the file FILELIST.INP\n",
                    {}},
        SafeRunCase{"state_line_missing",
                    with(input_only, {{"FILELIST.INP", "out1.sam out2.sam " + station_values +
                                                           " abbrds subslp 50\nANYTOWN\nin.txt\n"}}),
                    2,
                    "obs2samson: FILELIST.INP, line 3: the state line seems to be missing: 'in.txt', an input file, "
                    "was read as the state; the city and the state come on the two lines after the control record\n",
                    {}},
        SafeRunCase{"comment_after_an_input_name",
                    with(input_only, {{"FILELIST.INP", control("out1.sam", "out2.sam", "in.txt   # January\n",
                                                               station_values)}}),
                    2,
                    "obs2samson: input conversion error in FILELIST.INP, line 4: the input list holds one file name "
                    "per line and no comments: 'in.txt   # January'\n",
                    {}}),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// A '#' in the name of a file that is there is part of its name.
TEST(InputList, NameWithAHashThatIsAFileIsRead) {
  TempDir dir;
  // The name is listed without quotes, blank and all. It has the same form as the refused 'in.txt
  // # January'; the difference is that a file of this whole name exists.
  write_file(dir / "in #2.txt", abbreviated_input);
  write_file(dir / "FILELIST.INP", control("out1.sam", "out2.sam", "in #2.txt\n", station_values));
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // Shows that the file was converted and not merely accepted in the list.
  EXPECT_NE(read_file(dir / "out1.sam"), "");
}

// `station` holds the control values 3 to 11 in one string: station number, time zone, latitude
// letter, degrees and minutes, the same three for the longitude, and elevation. `format` is value
// 12. The outputs of an earlier run are in the folder, so a run that emptied them before checking
// the values would fail the case.
SafeRunCase refused_value(const char* name, const std::string& station, const std::string& err,
                          const std::string& format = "abbrds") {
  Files before = with({{"FILELIST.INP", control("out1.sam", "out2.sam", list, station, format)}},
                      with(input_only, earlier_run));
  return {name, before, 2, "obs2samson: FILELIST.INP: " + err + "\n", {}};
}

// Many of the values lie just past a limit: 91 and 181 degrees, 60 minutes, time zone -13,
// elevation 10000, station number -1. In the last case the unquoted slash ends the record after
// `dir`, the second value; the first value complained of is number 5, the latitude letter, which
// is still blank.
INSTANTIATE_TEST_SUITE_P(
    ControlValuesOutOfRange, SafeRun,
    testing::Values(
        refused_value("station_number_of_six_digits", "123456 -6 N 35 05 W 097 30 0366",
                      "control value 3 (station number) is 123456; allowed: 0 to 99999 (a six-digit number is a "
                      "USAF number: the station number is the five-digit WBAN number (obs2samson --init finds it "
                      "in the files))"),
        refused_value("negative_station_number", "-1 -6 N 35 05 W 097 30 0366",
                      "control value 3 (station number) is -1; allowed: 0 to 99999"),
        refused_value("time_zone_99", "12345 99 N 35 05 W 097 30 0366",
                      "control value 4 (time zone) is 99; allowed: whole hours from -12 to +14"),
        refused_value("largest_time_zone_under_ish", "12345 2147483647 N 35 05 W 097 30 0366",
                      "control value 4 (time zone) is 2147483647; allowed: whole hours from -12 to +14", "ishabc"),
        refused_value("time_zone_minus_13", "12345 -13 N 35 05 W 097 30 0366",
                      "control value 4 (time zone) is -13; allowed: whole hours from -12 to +14"),
        refused_value("latitude_letter", "12345 -6 X 35 05 W 097 30 0366",
                      "control value 5 (latitude hemisphere) is 'X'; allowed: N or S"),
        refused_value("latitude_degrees", "12345 -6 N 91 05 W 097 30 0366",
                      "control value 6 (latitude degrees) is 91; allowed: 0 to 90"),
        refused_value("latitude_minutes", "12345 -6 S 35 60 W 097 30 0366",
                      "control value 7 (latitude minutes) is 60; allowed: 0 to 59"),
        refused_value("longitude_letter", "12345 -6 N 35 05 w 097 30 0366",
                      "control value 8 (longitude hemisphere) is 'w'; allowed: E or W"),
        refused_value("longitude_degrees", "12345 -6 N 35 05 E 181 30 0366",
                      "control value 9 (longitude degrees) is 181; allowed: 0 to 180"),
        refused_value("longitude_minutes", "12345 -6 N 35 05 W 097 -1 0366",
                      "control value 10 (longitude minutes) is -1; allowed: 0 to 59"),
        refused_value("elevation", "12345 -6 N 35 05 W 097 30 10000",
                      "control value 11 (elevation) is 10000; allowed: -999 to 9999 (metres)"),
        SafeRunCase{"unquoted_slash_in_an_output_name",
                    with({{"FILELIST.INP", control("out1.sam", "dir/out2.sam", list)}}, input_only), 2,
                    "obs2samson: FILELIST.INP: control value 5 (latitude hemisphere) is ' '; allowed: N or S (a slash "
                    "ended the control record before this value; a file name that holds a slash must be quoted)\n",
                    {}}),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// The message pads the keyword to six characters, so "abbr" is followed by two blanks. The lines
// of known keywords come from the shared test helper and are not spelled out here.
const std::string unknown_keyword_message = "  Unrecognised format keyword: abbr  \r\n" +
                                           test::known_keyword_lines("", "\r\n") + "  Did you mean abbrds?\r\n";

INSTANTIATE_TEST_SUITE_P(
    Reruns, SafeRun,
    testing::Values(
        // The stop comes before any output but the error file is opened.
        SafeRunCase{"unknown_format_keyword_keeps_the_earlier_outputs",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", list,
                                                   "12345 -6 N 35 05 W 097 30 0366", "abbr")}},
                         with(input_only, earlier_run)),
                    1, "", {{"ERRORFIL.ERR", unknown_keyword_message}}},
        SafeRunCase{"empty_input_list_empties_every_output",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", "")}}, earlier_run), 3,
                    "obs2samson: no observation was converted: FILELIST.INP lists no input file\n",
                    {{"out1.sam", ""}, {"out2.sam", ""}, {"out1.msg", ""}, {"HOURMILL.TMP", ""},
                     {"HOURMILL.RPT", ""}, {"ERRORFIL.ERR", " Exit on Input Error or End of File\r\n"}}},
        // Every input is opened before any output is created or emptied.
        SafeRunCase{"missing_input_leaves_every_file",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", "gone.txt\n")}}, earlier_run), 2,
                    "obs2samson: cannot open gone.txt\n", {}},
        SafeRunCase{"mistyped_second_input_leaves_every_file",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", "in.txt\nin.txy\n")}},
                         with(input_only, earlier_run)),
                    2, "obs2samson: cannot open in.txy\n", {}},
        SafeRunCase{"folder_in_the_list_leaves_every_file",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", "in.txt\nsub\n")}},
                         with(input_only, with(earlier_run, {{"sub/keep", "x"}}))),
                    2, "obs2samson: cannot open sub: it is a folder\n", {}},
        // The inputs are opened before the format keyword is looked at.
        SafeRunCase{"missing_input_under_an_unknown_keyword_leaves_every_file",
                    with({{"FILELIST.INP", control("out1.sam", "out2.sam", "gone.txt\n",
                                                   "12345 -6 N 35 05 W 097 30 0366", "abbr")}},
                         earlier_run),
                    2, "obs2samson: cannot open gone.txt\n", {}},
        SafeRunCase{"control_record_that_cannot_be_read_writes_nothing",
                    with({{"FILELIST.INP", "my out.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds subslp 50\n"
                                           "ANYTOWN\nZZ\nin.txt\n"}},
                         with(input_only, earlier_run)),
                    2,
                    "obs2samson: input conversion error in FILELIST.INP, line 1: control value 3 (station number) "
                    "is not a whole number (a file name that holds a blank, comma or slash must be quoted)\n",
                    {}},
        SafeRunCase{"missing_pressure_keyword_names_the_value",
                    with({{"FILELIST.INP", "out1.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds 50\n"
                                           "ANYTOWN\nZZ\nin.txt\n"}},
                         input_only),
                    2,
                    "obs2samson: input conversion error in FILELIST.INP, line 2: control value 14 (minute cutoff) "
                    "is not a whole number\n",
                    {}}),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// The error-stop message of a line: the line as 700 characters in records of
// a blank and 79 characters.
std::string error_in_line(std::string line) {
  // Pads a short line with blanks and cuts a longer one, so the message has the same length for
  // any line.
  line.resize(700, ' ');
  std::string text = "  ERROR IN LINE:  \r\n";
  // 700 characters make eight records of 79 (632 characters) and a ninth of the 68 left; substr
  // stops at the end of the string, so the last record is shorter and is not padded.
  for (std::size_t k = 0; k < line.size(); k += 79) text += " " + line.substr(k, 79) + "\r\n";
  return text;
}

const std::string comma_heading =
    "Month/Year: 04/2007\nStation Location: GROTON-NEW LONDON AIRPORT (14707)\nLat\nLon\nElev\n"
    "WBAN,Date,Time,SkyCondition,DryBulbFarenheit,DewPointFarenheit,RelativeHumidity,WindSpeed,WindDirection,"
    "StationPressure,RecordType,HourlyPrecip\n";

// `date` is eight digits (year, month, day) and `time` four (hour, minute). Neither is checked
// here, so a case can pass a day or hour that does not exist.
std::string comma_line(const std::string& date, const std::string& time) {
  return "14707," + date + "," + time + ",CLR,50,41,70,10,180,29.92,AA,0.05\n";
}

// What is left when a run stops after it has opened its outputs: the earlier run's data is gone
// and the files are empty. ERRORFIL.ERR is left out because its content differs by case, and each
// case adds it.
const Files emptied = {{"out1.sam", ""}, {"out2.sam", ""}, {"out1.msg", ""}, {"HOURMILL.TMP", ""}, {"HOURMILL.RPT", ""}};

SafeRunCase impossible_abbreviated(const char* name, const std::string& stamp, const std::string& reason) {
  const std::string line = line_at(stamp);
  // The newline is taken off before error_in_line pads the text; left on, it would count as one of
  // the 700 characters and break a record in two.
  return {name, with({{"FILELIST.INP", control("out1.sam", "out2.sam", list)}, {"in.txt", heading + line}}, earlier_run),
          1, "",
          with(emptied, {{"ERRORFIL.ERR", error_in_line(line.substr(0, line.size() - 1)) + "  In in.txt, line 2: " +
                                              reason + "\r\n"}})};
}

// In comma-separated input the same kind of fault is an input conversion error: status 2, with the
// message on standard error and ERRORFIL.ERR left empty.
SafeRunCase impossible_comma(const char* name, const std::string& date, const std::string& time,
                             const std::string& reason) {
  return {name,
          with({{"FILELIST.INP", control("out1.sam", "out2.sam", list, "12345 -6 N 35 05 W 097 30 0366", "newcsv")},
                {"in.txt", comma_heading + comma_line(date, time)}},
               earlier_run),
          2, "obs2samson: input conversion error in in.txt, line 7: " + reason + "; --skip-damaged skips such records\n",
          with(emptied, {{"ERRORFIL.ERR", ""},
                         {"HOURMILL.RPT", "  Processing station: GROTON-NE; year           7 ; month:            4\r\n"}})};
}

// The day is checked against its own month, so 31 is refused in April although March allows it.
// Hour 24 is within the range, which is why 25 is the first hour refused. In "9956" the hour is 99
// and the minute 56, and the hour is what is named.
INSTANTIATE_TEST_SUITE_P(
    ImpossibleTimes, SafeRun,
    testing::Values(impossible_abbreviated("abbreviated_day_32", "197503321000", "day 32 is not in month 3 (1 to 31)"),
                    impossible_abbreviated("abbreviated_day_0_hour_0", "197503000000", "day 0 is not in month 3 (1 to 31)"),
                    impossible_abbreviated("abbreviated_hour_25", "197503012500", "hour 25 is not 0 to 24"),
                    impossible_comma("comma_day_31_of_april", "20070431", "1000", "day 31 is not in month 4 (1 to 30)"),
                    impossible_comma("comma_hour_99", "20070401", "9956", "hour 99 is not 0 to 24"),
                    impossible_comma("comma_minute_60", "20070401", "1060", "minute 60 is not 0 to 59")),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// `err` begins with the line number in FILELIST.INP, counted from 4 for the first line of
// `input_list`. The earlier outputs must survive.
SafeRunCase bad_list(const char* name, const std::string& input_list, const std::string& err) {
  return {name, with({{"FILELIST.INP", control("out1.sam", "out2.sam", input_list)}}, with(input_only, earlier_run)),
          2, "obs2samson: input conversion error in FILELIST.INP, " + err + "\n", {}};
}

// One bad line refuses the whole list, even when a good name stands before it, as in the first two
// cases, or after it, as in the third.
INSTANTIATE_TEST_SUITE_P(
    InputListLines, SafeRun,
    testing::Values(bad_list("only_a_comma", "in.txt\n,\n", "line 5: no input file name, only separators"),
                    bad_list("unmatched_quote", "in.txt\n'b.txt\n", "line 5: unmatched quote in an input file name"),
                    bad_list("empty_quoted_name", "''\nin.txt\n", "line 4: empty input file name")),
    [](const testing::TestParamInfo<SafeRunCase>& case_info) { return std::string(case_info.param.name); });

// The files of a clean run over `before`.
Files clean_run(const Files& before) {
  // The names in `before` must be plain ones, since no folders are made for them here.
  TempDir dir;
  for (const auto& [name, content] : before) write_file(dir / name, content);
  const RunResult result = run_program(dir.path());
  // An EXPECT, because the ASSERT macros return without a value and so compile only in functions
  // that return void. After a failed run the function still returns whatever files it finds.
  EXPECT_EQ(result.status, 0) << result.err;
  Files outputs;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // Keeps only the files the run added, so results can be compared even where the control files
    // differ.
    if (!before.count(name)) outputs[name] = read_file(entry.path());
  }
  return outputs;
}

// Names with blanks, commas and slashes, quoted or not, and absolute names
// read the same input as a plain name; an earlier run's outputs are replaced.
TEST(InputListNames, ReadTheFilesTheyName) {
  const Files reference = clean_run(plain);
  // The third hour of the input has no temperature, so the gap filling has something to log. With
  // an empty log, comparing out1.msg below would prove little.
  ASSERT_FALSE(reference.at("out1.msg").empty());
  // A second folder, so that b.txt can be found only by its absolute name. It is declared outside
  // the loop because the last name still needs it.
  TempDir absolute;
  write_file(absolute / "b.txt", abbreviated_input);
  // The first name has leading blanks and a trailing tab and carriage return, which are dropped,
  // while the blanks and the comma inside it belong to the name. The next two are the same name in
  // single and in double quotes.
  const std::string listed[] = {"  data dir/in, one.txt\t\r", "'data dir/in, one.txt'", "\"data dir/in, one.txt\"",
                                (absolute / "b.txt").string()};
  for (const std::string& name : listed) {
    TempDir dir;
    fs::create_directory(dir / "data dir");
    write_file(dir / "data dir/in, one.txt", abbreviated_input);
    // Old contents under the output names, so the comparison below also shows that nothing of them
    // is left.
    for (const auto& [file, content] : earlier_run) write_file(dir / file, content);
    // The blank lines around the name must be skipped and not taken as empty file names.
    write_file(dir / "FILELIST.INP", control("out1.sam", "out2.sam", "\n" + name + "\n\n"));
    const RunResult result = run_program(dir.path());
    EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    // Takes in the run report and the intermediate file as well, so no output may depend on how
    // the input was named.
    for (const auto& [file, content] : reference) EXPECT_EQ(read_file(dir / file), content) << name << ": " << file;
  }
}

// A byte-order mark before the control record is not part of the first output name.
TEST(ByteOrderMark, ControlFileWithOneRunsAsWithout) {
  const Files reference = clean_run(plain);
  // These three bytes are the UTF-8 byte-order mark.
  const Files marked = clean_run(with(plain, {{"FILELIST.INP", "\xEF\xBB\xBF" + plain.at("FILELIST.INP")}}));
  // Compares the file names as well as the contents: a mark read as part of the first name would
  // give an output under another key.
  EXPECT_EQ(marked, reference);
  EXPECT_TRUE(marked.count("out1.sam"));
}

// An output reached through a symbolic or a hard link to an input is that input.
TEST(OutputsThatClash, LinksToAnInputAreRefused) {
  TempDir dir;
  write_file(dir / "in.txt", abbreviated_input);
  write_file(dir / "FILELIST.INP", control("out1.sam", "link.sam", list));
  // A relative target is resolved from the folder of the link, so this points at in.txt beside it.
  fs::create_symlink("in.txt", dir / "link.sam");
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "obs2samson: the filled output file link.sam is the same file as the input file in.txt (FILELIST.INP, "
            "line 4)\n");
  // Writing to link.sam would have gone through the link and overwritten the input.
  EXPECT_EQ(read_file(dir / "in.txt"), abbreviated_input);

  // A hard link is the same file under another name; a copy of it is not.
  fs::remove(dir / "link.sam");
  // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
  // cannot find this clash; the identity of the file itself has to be compared.
  fs::create_hard_link(dir / "in.txt", dir / "link.sam");
  const RunResult hard = run_program(dir.path());
  EXPECT_EQ(hard.status, 2);
  EXPECT_EQ(hard.err, result.err);
  fs::remove(dir / "link.sam");
  // Same name and same bytes as before, but a file of its own, so the run may replace it. This
  // shows that the refusal does not rest on equal content.
  fs::copy_file(dir / "in.txt", dir / "link.sam");
  EXPECT_EQ(run_program(dir.path()).status, 0);
  fs::remove(dir / "link.sam");
  // Clears away what the successful run wrote. The link made next must point at a file that is not
  // there, and the last check needs out1.sam to be missing beforehand.
  for (const char* name : {"out1.sam", "out1.msg", "HOURMILL.TMP", "HOURMILL.RPT", "ERRORFIL.ERR"}) fs::remove(dir / name);

  // A link that points nowhere yet names the file it would create.
  fs::remove(dir / "link.sam");
  fs::create_symlink("out1.sam", dir / "link.sam");
  const RunResult dangling = run_program(dir.path());
  EXPECT_EQ(dangling.status, 2);
  EXPECT_EQ(dangling.err, "obs2samson: the filled output file link.sam is the same file as the unfilled output file "
                          "out1.sam\n");
  // The refusal came before the link's target was created.
  EXPECT_FALSE(fs::exists(dir / "out1.sam"));
}

// --list-files prints the files of a run as it reads the list, each record
// ended by a NUL: names with blanks and commas whole, a name in another letter
// case as the file it finds. It writes nothing; a list the run would refuse
// is refused the same way.
TEST(ListFiles, NamesEveryFileOfTheRunAsTheRunOpensIt) {
  TempDir dir;
  fs::create_directory(dir / "data dir");
  write_file(dir / "data dir/in, one.txt", abbreviated_input);
  write_file(dir / "in.txt", abbreviated_input);
  // The output is quoted because of its slash. IN.TXT does not exist under that name and must be
  // listed as in.txt, the file the run would open.
  write_file(dir / "FILELIST.INP", control("out1.sam", "'sub dir/out2.sam'", "'data dir/in, one.txt'\nIN.TXT\n"));
  fs::create_directory(dir / "sub dir");
  const RunResult listed = run_program(dir.path(), "", "--list-files");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.err, "");
  using namespace std::string_literals;
  // The s suffix keeps the whole literal with its NULs; built from a plain literal, the string
  // would end at the first one, after "control FILELIST.INP". The control file comes first, then
  // the inputs in list order, then the outputs.
  EXPECT_EQ(listed.out, "control FILELIST.INP\0input data dir/in, one.txt\0input in.txt\0output out1.sam\0"
                        "output sub dir/out2.sam\0output out1.msg\0output HOURMILL.TMP\0output HOURMILL.RPT\0"
                        "output ERRORFIL.ERR\0"s);
  EXPECT_FALSE(fs::exists(dir / "out1.sam"));
  EXPECT_FALSE(fs::exists(dir / "ERRORFIL.ERR"));

  write_file(dir / "FILELIST.INP", control("in.txt", "out2.sam", "in.txt\n"));
  const RunResult refused = run_program(dir.path(), "", "--list-files");
  EXPECT_EQ(refused.status, 2);
  // A refused list prints no names at all, so a script reading the output never gets part of one.
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "obs2samson: the unfilled output file in.txt is the same file as the input file in.txt "
                         "(FILELIST.INP, line 4)\n");
}

// --- Outputs that cannot be written as files --------------------------------

struct OutputPlaceCase {
  const char* name;
  std::string unfilled, filled;           // names in the control file
  // Runs in the case's folder after the files are written. nullptr gives an empty function, for
  // cases where the name in the control file is itself the fault.
  std::function<void(const fs::path&)> set_up;  // what stands in an output's place
  std::string err;
};

void PrintTo(const OutputPlaceCase& c, std::ostream* os) { *os << c.name; }

class OutputPlace : public testing::TestWithParam<OutputPlaceCase> {};

// Refused with one line before any file is touched: the earlier run's files
// stay as they were and no file is added.
TEST_P(OutputPlace, IsRefusedBeforeAnyFileIsTouched) {
  const OutputPlaceCase& c = GetParam();
  TempDir dir;
  // The control file differs by case; the input and an earlier run's outputs are the same in each.
  const Files before = with(with(input_only, earlier_run), {{"FILELIST.INP", control(c.unfilled, c.filled, list)}});
  for (const auto& [name, content] : before) write_file(dir / name, content);
  // Must follow the writing of the files, since it replaces one of them with a folder, a pipe or a
  // link.
  if (c.set_up) c.set_up(dir.path());
  // Taken after set_up, so that what it put in place counts as present before the run.
  std::set<std::string> names_before;
  for (const auto& entry : fs::directory_iterator(dir.path())) names_before.insert(entry.path().filename().string());
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: " + c.err + "\n");
  std::set<std::string> names_after;
  for (const auto& entry : fs::directory_iterator(dir.path())) names_after.insert(entry.path().filename().string());
  EXPECT_EQ(names_after, names_before);
  for (const auto& [name, content] : before) {
    // Looks at the entry itself without following links, so the looping link is passed over and
    // not resolved, which would fail. The FIFO is passed over as well: reading it would wait for a
    // writer that never comes.
    if (fs::is_regular_file(fs::symlink_status(dir / name))) {
      EXPECT_EQ(read_file(dir / name), content) << name;
    }
  }
}

// The file of that name has to go first, as a folder cannot be created over it. The file put
// inside keeps the folder from being empty.
void make_folder(const fs::path& path) {
  fs::remove(path);
  fs::create_directory(path);
  write_file(path / "keep", "x");
}

// The clash checks do not catch these: each output has a name of its own, but that name is empty,
// is taken by something other than a file, or lies in a folder that cannot hold it.
INSTANTIATE_TEST_SUITE_P(
    OutputsThatAreNoFiles, OutputPlace,
    testing::Values(
        OutputPlaceCase{"filled_is_a_folder", "out1.sam", "out2.sam",
                        [](const fs::path& dir) { make_folder(dir / "out2.sam"); },
                        "the filled output file out2.sam is a folder"},
        OutputPlaceCase{"error_file_is_a_folder", "out1.sam", "out2.sam",
                        [](const fs::path& dir) { make_folder(dir / "ERRORFIL.ERR"); },
                        "the error file ERRORFIL.ERR is a folder"},
        OutputPlaceCase{"unfilled_is_a_fifo", "out1.sam", "out2.sam",
                        [](const fs::path& dir) {
                          fs::remove(dir / "out1.sam");
                          // A failed ASSERT here leaves only the lambda; the test itself goes on
                          // and reports the failure.
                          ASSERT_EQ(mkfifo((dir / "out1.sam").c_str(), 0600), 0);
                        },
                        "the unfilled output file out1.sam is a FIFO (a named pipe); an output must be a file"},
        OutputPlaceCase{"insertion_log_is_a_loop_of_links", "out1.sam", "out2.sam",
                        [](const fs::path& dir) {
                          fs::remove(dir / "out1.msg");
                          // The link's target is its own name, so following it never reaches a
                          // file.
                          fs::create_symlink("out1.msg", dir / "out1.msg");
                        },
                        "the insertion log out1.msg is a loop of symbolic links"},
        OutputPlaceCase{"filled_with_an_empty_name", "out1.sam", "''", nullptr,
                        "the filled output file has an empty name"},
        OutputPlaceCase{"filled_in_a_folder_not_there", "out1.sam", "'nowhere/out2.sam'", nullptr,
                        "the filled output file nowhere/out2.sam cannot be created: the folder nowhere does not exist"},
        OutputPlaceCase{"unfilled_in_a_folder_that_is_a_file", "'in.txt/out1.sam'", "out2.sam", nullptr,
                        "the unfilled output file in.txt/out1.sam cannot be created: the folder in.txt is not a "
                        "folder"}),
    [](const testing::TestParamInfo<OutputPlaceCase>& case_info) { return std::string(case_info.param.name); });

// What the system does not let the run write. The superuser may write
// anything, so the case cannot be made for it.
TEST(OutputPlaceReadOnly, FileOrFolderThatCannotBeWrittenIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write read-only files and folders";
  TempDir dir;
  for (const auto& [name, content] : with(plain, earlier_run)) write_file(dir / name, content);
  // Only the owner's write permission is removed: the file stays readable, and the folder still
  // accepts new files.
  fs::permissions(dir / "out2.sam", fs::perms::owner_write, fs::perm_options::remove);
  const RunResult file = run_program(dir.path());
  EXPECT_EQ(file.status, 2);
  EXPECT_EQ(file.err, "obs2samson: the filled output file out2.sam is read-only\n");
  // out1.sam is writable, yet it is untouched: the read-only output is found before another output
  // is emptied.
  EXPECT_EQ(read_file(dir / "out1.sam"), earlier_run.at("out1.sam"));

  fs::create_directory(dir / "sealed");
  // The filled output now lies in `sealed`, so the read-only out2.sam from above no longer plays a
  // part. The folder itself is the only obstacle left.
  write_file(dir / "FILELIST.INP", control("out1.sam", "'sealed/out2.sam'", list));
  // Without write permission on a folder no file can be created in it; out2.sam does not exist
  // there yet.
  fs::permissions(dir / "sealed", fs::perms::owner_write, fs::perm_options::remove);
  const RunResult folder = run_program(dir.path());
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.err,
            "obs2samson: the filled output file sealed/out2.sam cannot be written: the folder sealed is read-only\n");
  EXPECT_EQ(read_file(dir / "out1.sam"), earlier_run.at("out1.sam"));
  // Gives the permission back before the temporary folder goes out of scope: files inside a folder
  // without it could not be deleted.
  fs::permissions(dir / "sealed", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace obs
