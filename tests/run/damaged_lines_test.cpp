// Whole runs over the inputs of fixtures with one line damaged in a way the
// reader can see (a code the format does not list, a data line taken for
// column names, a line cut short or joined to the next, a timestamp split or
// short of a digit): each is a failed
// read naming the file, the line and what it holds, with the hours before it
// written; with --skip-damaged the line is skipped, counted in one warning,
// and the run leaves the files of the run without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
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

using Lines = std::vector<std::string>;

Lines lines_of_file(const fs::path& file) {
  RecordSource source = RecordSource::open_file(file.string());
  Lines lines;
  std::string_view record;
  while (source.next(record)) lines.emplace_back(record);
  return lines;
}

// One line replaced: `from` by `to` at its first place in line `line` (1-based).
std::function<void(Lines&)> replaced(std::size_t line, std::string from, std::string to) {
  return [=](Lines& lines) {
    std::string& text = lines.at(line - 1);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
}

// Line `line` cut to its first `length` characters.
std::function<void(Lines&)> cut(std::size_t line, std::size_t length) {
  return [=](Lines& lines) { lines.at(line - 1).resize(length); };
}

// Line `line` and the next joined, their line end lost.
std::function<void(Lines&)> joined(std::size_t line) {
  return [=](Lines& lines) {
    lines.at(line - 1) += lines.at(line);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
  };
}

// Line `line` cut after its first `values` values.
std::function<void(Lines&)> cut_after_values(std::size_t line, std::size_t values) {
  return [=](Lines& lines) {
    std::string& text = lines.at(line - 1);
    std::size_t at = 0;
    for (std::size_t k = 0; k < values; ++k) {
      at = text.find_first_not_of(' ', at);
      at = text.find(' ', at);
    }
    text.resize(at);
  };
}

struct DamagedLine {
  const char* what;
  const char* fixture;  // of tests/fixtures: its input folder is run
  const char* file;     // the input file damaged
  std::function<void(Lines&)> damage;
  std::size_t line;     // the damaged line, 1-based, in the damaged file
  std::string detail;   // what the diagnostic says of it
};

void PrintTo(const DamagedLine& c, std::ostream* os) { *os << c.what; }

struct RunOutcome {
  RunResult result;
  std::map<std::string, std::string> files;  // every file the run leaves besides the inputs
};

// A run of the fixture's control file over `lines` as its input file.
RunOutcome run_over(const DamagedLine& c, const Lines& lines, const std::string& args = "") {
  const fs::path input = test::fixture_dir() / c.fixture / "input";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(input)) {
    if (entry.path().filename() != c.file) fs::copy(entry.path(), dir / entry.path().filename().string());
  }
  write_file(dir / c.file, text);
  RunOutcome run{test::run_program(dir.path(), "", args), {}};
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name != c.file && !fs::exists(input / name)) run.files[name] = read_file(entry.path());
  }
  return run;
}

std::vector<std::string> sorted_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

class ReaderVisibleDamage : public testing::TestWithParam<DamagedLine> {};

// Without the option: status 2, the diagnostic, and the unfilled file and
// HOURMILL.TMP of the lines before the damaged one, pass 2 unrun. With it:
// the status, the files and the warnings of the run without the damaged
// line, and the one warning of the skip.
TEST_P(ReaderVisibleDamage, IsAFailedReadNamingTheLineAndSkippedOnRequest) {
  const DamagedLine& c = GetParam();
  Lines damaged = lines_of_file(test::fixture_dir() / c.fixture / "input" / c.file);
  c.damage(damaged);
  const Lines before(damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t>(c.line - 1));
  Lines without = damaged;
  without[c.line - 1].clear();  // a blank line, skipped: the other lines keep their numbers

  const RunOutcome stopped = run_over(c, damaged);
  EXPECT_EQ(stopped.result.status, 2);
  EXPECT_EQ(stopped.result.err, "obs2samson: input conversion error in " + std::string(c.file) + ", line " +
                                    std::to_string(c.line) + ": " + c.detail +
                                    "; --skip-damaged skips such records\n");
  EXPECT_EQ(stopped.files.at("ERRORFIL.ERR"), "");  // pass 1 never ended
  const RunOutcome reference = run_over(c, before);
  const std::string control = read_file(test::fixture_dir() / c.fixture / "input" / "FILELIST.INP");
  const std::string unfilled = control.substr(0, control.find(' '));
  EXPECT_EQ(stopped.files.at(unfilled), reference.files.at(unfilled));
  EXPECT_EQ(stopped.files.at("HOURMILL.TMP"), reference.files.at("HOURMILL.TMP"));

  const RunOutcome skipped = run_over(c, damaged, "--skip-damaged");
  const RunOutcome plain = run_over(c, without);
  EXPECT_EQ(skipped.result.status, plain.result.status);
  EXPECT_EQ(sorted_lines(skipped.result.err),
            sorted_lines("obs2samson: warning: --skip-damaged skipped 1 record of " + std::string(c.file) +
                         " that could not be read, the first at line " + std::to_string(c.line) + ": " + c.detail +
                         "\n" + plain.result.err));
  EXPECT_EQ(skipped.files, plain.files);
}

const char* const groton_sky = "the sky condition holds the layer CNR, which the QCLCD format does not list";

INSTANTIATE_TEST_SUITE_P(
    Comma, ReaderVisibleDamage,
    testing::Values(
        DamagedLine{"qclcd_clear_sky_damaged", "comma_station_pressure_stnprs", "oct08.txt",
                    replaced(12, ",CLR,", ",CNR,"), 12, groton_sky},
        DamagedLine{"qclcd_layer_damaged", "comma_station_pressure_stnprs", "oct08.txt",
                    replaced(10, "BKN013 BKN021", "BKN013 BK#021"), 10,
                    "the sky condition holds the layer BK#021, which the QCLCD format does not list"},
        DamagedLine{"qclcd_row_taken_for_column_names", "comma_station_pressure_stnprs", "oct08.txt",
                    replaced(13, "14707,", "nan,"), 13,
                    "the line is taken for column names, as it begins with \"n\", but it names no Date, Time, "
                    "SkyCondition or RecordType column"},
        DamagedLine{"qclcd_last_row_cut_short", "comma_station_pressure_stnprs", "oct08.txt", cut(16, 25), 16,
                    "the row has 5 fields, the column-name line 44"}),
    [](const testing::TestParamInfo<DamagedLine>& case_info) { return std::string(case_info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Lcd, ReaderVisibleDamage,
    testing::Values(
        DamagedLine{"lcd_cover_code_damaged", "lcd_standard_atlanta_day", "atlanta.csv",
                    replaced(5, "OVC:08 ", "O9C:08 "), 5,
                    "the sky condition holds the layer O9C:08, which the LCD format does not list"},
        DamagedLine{"lcd_oktas_damaged", "lcd_standard_atlanta_day", "atlanta.csv", replaced(5, "BKN:07 ", "BKN:87 "), 5,
                    "the sky condition holds the layer BKN:87, which the LCD format does not list"},
        DamagedLine{"lcd_layer_without_colon", "lcd_standard_atlanta_day", "atlanta.csv",
                    replaced(5, "BKN:07 ", "BKN07 "), 5,
                    "the sky condition holds the layer BKN07, which the LCD format does not list"}),
    [](const testing::TestParamInfo<DamagedLine>& case_info) { return std::string(case_info.param.what); });

// Lines of abbreviated files under their heading of 28 labels (layouts A
// and B) and of 33 (the current layout, whose elements stand under TEMP,
// DEWP, SLP and STP).
INSTANTIATE_TEST_SUITE_P(
    Abbreviated, ReaderVisibleDamage,
    testing::Values(
        DamagedLine{"abbreviated_two_lines_joined", "abbreviated_gap_several_hours", "obs.txt", joined(3), 3,
                    "the line holds a second timestamp, 200506101500, as if two records were joined"},
        DamagedLine{"abbreviated_timestamp_split", "abbreviated_gap_several_hours", "obs.txt",
                    replaced(6, " 200506101700 ", " 200506101 00 "), 6,
                    "the timestamp 200506101 has 9 characters, not the 12 of YYYYMMDDHHMM"},
        DamagedLine{"abbreviated_timestamp_digit_lost", "abbreviated_gap_several_hours", "obs.txt",
                    replaced(6, " 200506101700 ", " \t00506101700 "), 6,
                    "the timestamp 00506101700 has 11 characters, not the 12 of YYYYMMDDHHMM"},
        DamagedLine{"abbreviated_line_cut_short", "abbreviated_gap_several_hours", "obs.txt", cut_after_values(4, 25), 4,
                    "the line holds 25 values, its heading 28 labels"},
        DamagedLine{"current_layout_two_lines_joined", "abbreviated_current_layout", "obs.txt", joined(5), 5,
                    "the line holds a second timestamp, 201708150720, as if two records were joined"},
        DamagedLine{"current_layout_line_cut_after_its_elements", "abbreviated_current_layout", "obs.txt",
                    cut_after_values(8, 27), 8, "the line holds 27 values, its heading 33 labels"},
        // The fixture's lines stand right-aligned under the heading's labels.
        DamagedLine{"current_layout_two_values_run_together", "abbreviated_current_layout", "obs.txt",
                    replaced(2, "57 1012.5", "57X1012.5"), 2, "the line holds 32 values, its heading 33 labels"},
        DamagedLine{"current_layout_value_split", "abbreviated_current_layout", "obs.txt",
                    replaced(2, " 1006.1 ", " 1006 1 "), 2, "the line holds 34 values, its heading 33 labels"},
        // A comma or slash would split the free-format values or end them.
        DamagedLine{"current_layout_digit_become_comma", "abbreviated_current_layout", "obs.txt",
                    replaced(2, "   57 1012.5", "   ,7 1012.5"), 2,
                    "the line holds a comma, which no value of an abbreviated record holds"},
        DamagedLine{"current_layout_point_become_slash", "abbreviated_current_layout", "obs.txt",
                    replaced(2, " 1012.5 ", " 1012/5 "), 2,
                    "the line holds a slash, which no value of an abbreviated record holds"},
        // The heading repeated among the records, as files joined by hand give it.
        DamagedLine{"abbreviated_heading_among_the_records", "abbreviated_gap_several_hours", "obs.txt",
                    [](Lines& lines) { lines.insert(lines.begin() + 3, lines[0]); }, 4,
                    "the line is a heading line, among the records"}),
    [](const testing::TestParamInfo<DamagedLine>& case_info) { return std::string(case_info.param.what); });

// The heading line with the first record joined to it: the heading is no
// longer what it was, and that record would be lost with it.
TEST(DamagedHeading, AnAbbreviatedHeadingWithARecordJoinedIsAFailedRead) {
  const DamagedLine c{"heading", "abbreviated_gap_several_hours", "obs.txt", joined(1), 1, ""};
  Lines damaged = lines_of_file(test::fixture_dir() / c.fixture / "input" / c.file);
  c.damage(damaged);
  for (const char* args : {"", "--skip-damaged"}) {
    const RunOutcome stopped = run_over(c, damaged, args);
    EXPECT_EQ(stopped.result.status, 2) << args;
    EXPECT_EQ(stopped.result.err, "obs2samson: input conversion error in obs.txt, line 1: the heading line holds "
                                  "99999 among its labels, as if a record were joined to it\n")
        << args;
    EXPECT_EQ(stopped.files.at("out1.sam"), "") << args;
  }
}

// A file whose first line is a record, its heading lost or moved: that
// record was taken for the heading and lost in silence. Now the run stops at
// line 1, with or without --skip-damaged, before it writes an hour.
TEST(DamagedHeading, AnAbbreviatedFileWhoseFirstLineIsARecordIsAFailedRead) {
  const struct {
    const char* what;
    std::function<void(Lines&)> damage;
  } cases[] = {{"heading lost", [](Lines& lines) { lines.erase(lines.begin()); }},
               {"heading swapped with a record", [](Lines& lines) { std::swap(lines[0], lines[3]); }}};
  for (const auto& k : cases) {
    const DamagedLine c{k.what, "abbreviated_gap_several_hours", "obs.txt", k.damage, 1, ""};
    Lines damaged = lines_of_file(test::fixture_dir() / c.fixture / "input" / c.file);
    c.damage(damaged);
    for (const char* args : {"", "--skip-damaged"}) {
      const RunOutcome stopped = run_over(c, damaged, args);
      EXPECT_EQ(stopped.result.status, 2) << k.what << args;
      EXPECT_EQ(stopped.result.err, "obs2samson: input conversion error in obs.txt, line 1: the first line is a "
                                    "record, not the heading line (USAF WBAN YR--MODAHRMN ...) that an abbreviated "
                                    "file begins with\n")
          << k.what << args;
      EXPECT_EQ(stopped.files.at("out1.sam"), "") << k.what << args;
    }
  }
}

// A column-name line whose Time is damaged names no Time column: a failed
// read, where every row after it once took hour 0. Skipped, it leaves the
// file without column names, and so without observations.
TEST(DamagedColumnNames, ALineWithoutTheTimeColumnIsAFailedRead) {
  const DamagedLine c{"time", "comma_station_pressure_stnprs", "oct08.txt", replaced(6, ",Time,", ",Ti}e,"), 6, ""};
  Lines damaged = lines_of_file(test::fixture_dir() / c.fixture / "input" / c.file);
  c.damage(damaged);
  const std::string detail = "the line is taken for column names, as it begins with \"W\", but it names no Time column";
  const RunOutcome stopped = run_over(c, damaged);
  EXPECT_EQ(stopped.result.status, 2);
  EXPECT_EQ(stopped.result.err,
            "obs2samson: input conversion error in oct08.txt, line 6: " + detail + "; --skip-damaged skips such records\n");
  EXPECT_EQ(stopped.files.at("gro1.sam"), "");
  const RunOutcome skipped = run_over(c, damaged, "--skip-damaged");
  EXPECT_EQ(skipped.result.status, 3);
  EXPECT_EQ(skipped.result.err,
            "obs2samson: warning: no observation was taken from oct08.txt (16 lines, format keyword newcsv): it has no "
            "column-name line: does it lack its heading lines (five lines, then the column names), or is the format "
            "keyword wrong?\n"
            "obs2samson: warning: --skip-damaged skipped 1 record of oct08.txt that could not be read, the first at "
            "line 6: " + detail + "\n"
            "obs2samson: no observation was converted: oct08.txt gave none (see the warning above)\n");
}

}  // namespace
}  // namespace obs
