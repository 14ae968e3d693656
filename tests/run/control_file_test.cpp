// The control file: keywords, cutoff, insertion-log name, and reading the
// control, city and state records and the input list.
#include "run/control_file.h"
#include "run/input_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/failures.h"

namespace obs {
namespace {

// The keyword a control file's keyword field chooses ("" for none), and
// whether its hours are UTC, shifted by the time zone.
struct KeywordCase {
  const char* keyword;
  const char* chosen;
  bool utc;
};

TEST(FormatKeyword, ChoosesAKeywordOfTheRegistry) {
  const KeywordCase cases[] = {
      {"newcsv", "newcsv", false}, {"NEWCSV", "newcsv", false}, {"oldcsv", "oldcsv", false},
      {"OLDCSV", "oldcsv", false}, {"csv   ", "csv", false},    {"csvxyz", "csv", false},
      {"CSV", "csv", false},       {"abbrds", "abbrds", false}, {"ABBRDS", "abbrds", false},
      {"ishabc", "ish", true},     {"ISH", "ish", true},        {"NewCsv", "", false},
      {"abbr", "", false},         {"      ", "", false},       {"td3505", "td3505", true},
      {"TD3505", "td3505", true},  {"Td3505", "", false},       {"td350", "", false},
      {"lcdstd", "lcdstd", false}, {"LCDMET", "lcdmet", false}, {"LcdStd", "", false},
      {"lcd", "", false},          {"lcdst", "", false},        {"lcdmxx", "", false},
  };
  for (const auto& c : cases) {
    const std::optional<FormatChoice> choice = evaluate_format_keyword(c.keyword);
    EXPECT_EQ(choice ? std::string(choice->keyword->spelling) : "", c.chosen) << c.keyword;
    EXPECT_EQ(choice && choice->keyword->utc_hours, c.utc) << c.keyword;
  }
  // The keywords of one format choose one driver.
  EXPECT_EQ(evaluate_format_keyword("newcsv")->driver, evaluate_format_keyword("oldcsv")->driver);
  EXPECT_EQ(evaluate_format_keyword("lcdstd")->driver, evaluate_format_keyword("lcdmet")->driver);
  EXPECT_NE(evaluate_format_keyword("abbrds")->driver, evaluate_format_keyword("td3505")->driver);
}

TEST(FormatKeyword, EveryKnownKeywordIsChosenInLowerAndUpperCase) {
  const std::vector<std::string> known = known_format_keywords();
  ASSERT_FALSE(known.empty());
  for (std::string keyword : known) {
    if (keyword.size() > 3 && keyword.substr(keyword.size() - 3) == "...") keyword.resize(keyword.size() - 3);
    std::string upper = keyword;
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    EXPECT_TRUE(evaluate_format_keyword(keyword).has_value()) << keyword;
    EXPECT_TRUE(evaluate_format_keyword(upper).has_value()) << upper;
  }
}

TEST(PressureKeyword, SubslpStnprsAndSlpprsInAllSixCharactersOfOneCase) {
  struct Case {
    const char* keyword;
    PressureKeyword chosen;
    bool sea_level;
  };
  const Case cases[] = {{"subslp", PressureKeyword::subslp, true},  {"SUBSLP", PressureKeyword::subslp, true},
                        {"stnprs", PressureKeyword::stnprs, false}, {"STNPRS", PressureKeyword::stnprs, false},
                        {"slpprs", PressureKeyword::slpprs, true},  {"SLPPRS", PressureKeyword::slpprs, true},
                        {"subs", PressureKeyword::other, false},    {"Subslp", PressureKeyword::other, false},
                        {"Stnprs", PressureKeyword::other, false},
                        {"none", PressureKeyword::other, false},    {"      ", PressureKeyword::other, false}};
  for (const Case& c : cases) {
    const PressureKeyword chosen = evaluate_pressure_keyword(c.keyword);
    EXPECT_EQ(chosen, c.chosen) << c.keyword;
    EXPECT_EQ(takes_sea_level_pressure(chosen), c.sea_level) << c.keyword;
  }
}

TEST(MinuteCutoff, IsZeroOrFortyToFiftyNine) {
  // 1 to 39 are raised to 40, 40 to 59 stay as they are, and anything else becomes 0. So 25 gives
  // 40, 45 gives 45, and 60 and -3 give 0.
  const std::pair<int, int> cases[] = {{25, 40}, {39, 40}, {1, 40}, {45, 45}, {59, 59},
                                       {60, 0},  {-3, 0},  {0, 0},  {40, 40}};
  for (auto [in, out] : cases) EXPECT_EQ(normalise_minute_cutoff(in), out) << in;
}

// Trailing blanks go first, then four characters, whatever they are: "station.sam   " becomes
// "station" and then "station.msg". A name of four characters or fewer leaves nothing in front of
// ".msg".
TEST(InsertionLogName, ReplacesTheLastFourCharacters) {
  EXPECT_EQ(insertion_log_name("out1.sam"), "out1.msg");
  EXPECT_EQ(insertion_log_name("station.sam   "), "station.msg");
  EXPECT_EQ(insertion_log_name("abcd"), ".msg");
  EXPECT_EQ(insertion_log_name("ab"), ".msg");
}

// The source carries the name FILELIST.INP because the failure messages tested below quote it.
RecordSource control_text(const std::string& text) { return RecordSource::from_text("FILELIST.INP", text); }

TEST(RunSettings, ReadsTheControlCityAndStateRecords) {
  RecordSource control = control_text(
      "out1.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds subslp 25\r\n"
      "A CITY NAME LONGER THAN TWENTY-TWO\n"
      "TX extra\n");
  const RunSettings s = read_run_settings(control);
  EXPECT_EQ(s.unfilled_name, "out1.sam");
  EXPECT_EQ(s.filled_name, "out2.sam");
  EXPECT_EQ(s.station.station_number, 12345);
  EXPECT_EQ(s.station.time_zone, -6);
  EXPECT_EQ(s.station.latitude_hemisphere, "N");
  EXPECT_EQ(s.station.latitude_degrees, 35);
  EXPECT_EQ(s.station.latitude_minutes, 5);
  EXPECT_EQ(s.station.longitude_hemisphere, "W");
  EXPECT_EQ(s.station.longitude_degrees, 97);
  EXPECT_EQ(s.station.longitude_minutes, 30);
  EXPECT_EQ(s.station.elevation, 366);
  EXPECT_EQ(s.format_keyword, "abbrds");
  EXPECT_EQ(s.minute_cutoff, 40);
  ASSERT_TRUE(s.format.has_value());
  EXPECT_EQ(s.format->keyword->spelling, "abbrds");
  EXPECT_EQ(s.pressure, PressureKeyword::subslp);
  EXPECT_EQ(s.station.city, "A CITY NAME LONGER THA");
  EXPECT_EQ(s.station.state, "TX");
}

TEST(RunSettings, ValuesMayRunOverSeveralLinesAndNamesMayBeQuoted) {
  RecordSource control = control_text(
      "'my out.sam', \"dir/filled.sam\"\n  12345, -6, N, 35\n05 W 097 30 0366 csv none 0\n"
      "ANYTOWN\nZZ\n");
  const RunSettings s = read_run_settings(control);
  EXPECT_EQ(s.unfilled_name, "my out.sam");
  EXPECT_EQ(s.filled_name, "dir/filled.sam");
  EXPECT_EQ(s.station.city, "ANYTOWN" + std::string(15, ' '));
  ASSERT_TRUE(s.format.has_value());
  EXPECT_EQ(s.format->keyword->spelling, "csv");
  EXPECT_EQ(s.pressure, PressureKeyword::other);
}

TEST(RunSettings, OldcsvSelectsTheOlderNames) {
  RecordSource control = control_text("a.sam b.sam 1 0 N 1 1 W 1 1 1 oldcsv x 0\nC\nS\n");
  const RunSettings s = read_run_settings(control);
  ASSERT_TRUE(s.format.has_value());
  EXPECT_EQ(s.format->keyword->spelling, "oldcsv");
}

// Reads settings that must fail and returns the kind of failure, having checked the file name on
// the way. An empty message means that the wording is not compared.
ReadErrorKind failure_kind(const std::string& text, const std::string& message = "") {
  RecordSource control = control_text(text);
  try {
    read_run_settings(control);
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.file(), "FILELIST.INP");
    if (!message.empty()) {
      EXPECT_EQ(std::string(failure.what()), message);
    }
    return failure.kind();
  }
  ADD_FAILURE() << "no failure for: " << text;
  // Reached when nothing was thrown. No caller expects io_error, so the caller's own comparison
  // fails as well.
  return ReadErrorKind::io_error;
}

// Running out of text gives end_of_file, and a value that is no number gives conversion_error. In
// the first case thirteen values are given, so the reader goes on to the next line and meets FORT
// where value 14 should be.
TEST(RunSettings, FailsOnRecordsThatCannotBeRead) {
  // One value short: the city must not be taken for the minute cutoff.
  EXPECT_EQ(failure_kind("a.sam b.sam 1 0 N 1 1 W 1 1 1 abbrds subslp\nFORT WORTH\nTX\n"),
            ReadErrorKind::conversion_error);
  EXPECT_EQ(failure_kind("a.sam b.sam 1 0 N 1 1 W 1 1 1 abbrds subslp 50\n",
                         "end of file during read in FILELIST.INP, line 2"),
            ReadErrorKind::end_of_file);
  // Eleven values are present, so the message names number 12, the format keyword, as the first
  // one missing.
  EXPECT_EQ(failure_kind("a.sam b.sam 1 0 N 1 1 W 1 1 1\n",
                         "end of file during read in FILELIST.INP, line 1: control value 12 (format keyword) is missing"),
            ReadErrorKind::end_of_file);
  EXPECT_EQ(failure_kind("a.sam b.sam 1 0 N 1 1 W 1 1 1 abbrds subslp 50\nCITY\n"),
            ReadErrorKind::end_of_file);
  // Counted from the first file name, 1x is value 11. A number with a letter behind it is refused
  // as a whole, not read as 1.
  EXPECT_EQ(failure_kind("a.sam b.sam 1 0 N 1 1 W 1 1 1x abbrds subslp 50\nC\nS\n",
                         "input conversion error in FILELIST.INP, line 1: control value 11 (elevation) is not a whole "
                         "number"),
            ReadErrorKind::conversion_error);
  EXPECT_EQ(failure_kind(""), ReadErrorKind::end_of_file);
}

std::vector<std::string> listed_names(const std::string& list) {
  RecordSource control = control_text("a.sam b.sam 1 0 N 1 1 W 1 1 1 abbrds subslp 50\nC\nS\n" + list);
  read_run_settings(control);
  std::vector<std::string> names;
  for (const ListedInput& input : read_input_list(control)) names.push_back(input.name);
  return names;
}

TEST(InputList, IsOneNameALine) {
  // Blank lines are passed over, and blanks, tabs and carriage returns around a name are dropped,
  // but blanks inside an unquoted name stay. Double quotes let a name hold a comma or an
  // apostrophe. The last line needs no line end.
  EXPECT_EQ(listed_names("file1.txt\n\n   \n\t'with blank.txt' \r\nDIR/FILE3.TXT\n/data/b.txt\n"
                         "\"a, b/c.txt\"\nname with blanks.txt\t\n\"O'Hare.txt\"\nlast.txt"),
            (std::vector<std::string>{"file1.txt", "with blank.txt", "DIR/FILE3.TXT", "/data/b.txt", "a, b/c.txt",
                                      "name with blanks.txt", "O'Hare.txt", "last.txt"}));
  // A list without names is no failed read at this level; it gives an empty result.
  EXPECT_TRUE(listed_names("").empty());
  EXPECT_TRUE(listed_names("\n \t\n\r\n").empty());
}

TEST(InputList, LinesThatNameNoFileAreFailedReads) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.txt\n,\n", "line 5: no input file name, only separators"},
      {"a.txt\n  / , \n", "line 5: no input file name, only separators"},
      {"'b.txt\n", "line 4: unmatched quote in an input file name"},
      {"a.txt\nb.txt'\n", "line 5: unmatched quote in an input file name"},
      {"'a'b'\n", "line 4: unmatched quote in an input file name"},
      {"it's.txt\n", "line 4: unmatched quote in an input file name"},
      {"''\n", "line 4: empty input file name"},
      {"\" \"\n", "line 4: empty input file name"},
  };
  for (const auto& [list, message] : cases) {
    try {
      listed_names(list);
      ADD_FAILURE() << "no failure for " << list;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.kind(), ReadErrorKind::conversion_error) << list;
      EXPECT_EQ(std::string(failure.what()), std::string("input conversion error in FILELIST.INP, ") + message);
    }
  }
}

}  // namespace
}  // namespace obs
