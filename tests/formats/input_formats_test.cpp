// The registry of input formats: the format a file's first line shows when the
// keyword reads another (ISD records, LCD column names, a QCLCD heading; none
// for the keyword's own), and the hints and --help lines made from its rows.
#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "records/ascii_text.h"
#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/comma/comma_driver.h"
#include "parsers/isd/isd_driver.h"
#include "parsers/lcd/lcd_driver.h"

namespace obs {
namespace {

// Exercises the lookups built on the registry of format drivers: telling a format from a file's
// first line, wording a hint for it, explaining a file that gave nothing, printing the keyword
// help and resolving a typed keyword. A driver is identified by its address, so the tests compare
// pointers and not names. The table-driven suites send fixed rows through one test body each. The
// help and registry tests loop over format_drivers() instead, so a driver added there is checked
// without a new row here.
const FormatDriver* const isd = &isd_driver();
const FormatDriver* const lcd = &lcd_driver();
const FormatDriver* const comma = &comma_driver();
const FormatDriver* const abbreviated = &abbreviated_driver();

// Starts with the length field 0218, then USAF 725300, WBAN 94846, date 20140101 and time 0000.
// The text is far shorter than 218 characters of variable data would make it, yet it must be
// recognised, so the lookup may judge by the start of the line but not by its length.
const std::string isd_record =
    "0218725300948462014010100004+41983-087900FM-12+020599999V0202101N00215004575MN0160935N5-01115-01445102735";
const std::string lcd_names = "\"STATION\",\"DATE\",\"REPORT_TYPE\",\"SOURCE\",\"HourlyDryBulbTemperature\"";

struct FirstLine {
  std::string line;
  const FormatDriver* keyword;  // the format the keyword reads
  // Null both when the line fits the keyword's own format and when it shows no format that is
  // recognised.
  const FormatDriver* shown;
};

// GoogleTest finds this overload through the namespace of FirstLine and prints a failing case with
// it. The record is cut to 30 characters to keep the message readable; substr stops at the end of
// a shorter line.
void PrintTo(const FirstLine& c, std::ostream* os) { *os << c.line.substr(0, 30) << " / " << c.keyword->help_text; }

class OtherFormatOf : public testing::TestWithParam<FirstLine> {};

TEST_P(OtherFormatOf, TellsTheFormatOfTheFirstLine) {
  EXPECT_EQ(other_format_of(GetParam().line, GetParam().keyword), GetParam().shown);
}

// The ISD rows fix how much of the record's start has to match. A letter in the USAF field is
// accepted, but one in the length field (02X8) is not. The row cut short has 26 characters, one
// less than the 27 that length, station, date and time take together, and so shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OtherFormatOf,
    testing::Values(FirstLine{isd_record, abbreviated, isd},
                    FirstLine{isd_record, lcd, isd},
                    FirstLine{isd_record, isd, nullptr},
                    FirstLine{"0218A51255948462014010100004", comma, isd},  // a USAF with a letter
                    FirstLine{"02187253009484620140101000", abbreviated, nullptr},  // date cut short
                    FirstLine{"02X8725300948462014010100004", abbreviated, nullptr},
                    FirstLine{lcd_names, abbreviated, lcd},
                    FirstLine{lcd_names, comma, lcd},
                    FirstLine{lcd_names, lcd, nullptr},
                    FirstLine{"WBAN,Date,Time,StationType", lcd, nullptr},  // QCLCD names
                    FirstLine{"Month/Year: 10/2008", lcd, comma},
                    FirstLine{"Month/Year: 10/2008", comma, nullptr},
                    FirstLine{"  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC", abbreviated, nullptr}));

// The null case gives an empty text, so a caller can append the hint without testing the pointer
// first.
TEST(KeywordHint, NamesTheKeywordsOfTheFormatShown) {
  EXPECT_EQ(keyword_hint(isd), "its first line looks like an ISD record: use the format keyword td3505");
  EXPECT_EQ(keyword_hint(lcd), "its first line names LCD columns: use the format keyword lcdstd or lcdmet");
  EXPECT_EQ(keyword_hint(comma), "its first line is a QCLCD heading: use the format keyword newcsv or oldcsv");
  EXPECT_EQ(keyword_hint(nullptr), "");
}

TEST(KeywordHintLine, StartsWithABlankAndACapital) {
  EXPECT_EQ(keyword_hint_line(lcd), " Its first line names LCD columns: use the format keyword lcdstd or lcdmet");
  EXPECT_EQ(keyword_hint_line(nullptr), "");
}

// The likely cause of an ISD file that gave no observation, from what its
// reading counted (ISD files have no heading lines).
struct IsdFileSeen {
  long lines;
  long blank_lines;
  long summaries;
  long minute_rule_drops;
  // The whole expected text, compared exactly.
  std::string cause;
};

void PrintTo(const IsdFileSeen& c, std::ostream* os) { *os << c.cause; }

class IsdLikelyCause : public testing::TestWithParam<IsdFileSeen> {};

// The second argument is the number of lines left after the heading, the third the minute cutoff,
// which the last case expects to find quoted in the message.
TEST_P(IsdLikelyCause, TellsWhatTheFileHeld) {
  InputFileNotes notes;
  notes.lines = GetParam().lines;
  notes.blank_lines = GetParam().blank_lines;
  notes.summaries = GetParam().summaries;
  notes.minute_rule_drops = GetParam().minute_rule_drops;
  EXPECT_EQ(isd->likely_cause(notes, notes.lines - isd->heading_lines, 45, format_hints()), GetParam().cause);
}

const std::string only_summaries =
    "it holds only daily and monthly summaries (report types SOD and SOM), which give no hourly observation";

// The counts of each row account for its whole file: 2 blank lines and 3 summaries make 5 lines, 1
// summary and 3 dropped reports make 4. Blank lines do not hide the summaries as the cause, and a
// single dropped report is enough for the minute rules to be named instead of the summaries.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsdLikelyCause,
    testing::Values(IsdFileSeen{0, 0, 0, 0, "it is empty"},
                    IsdFileSeen{3, 3, 0, 0, "every line of it is blank"},
                    IsdFileSeen{2, 0, 2, 0, only_summaries},
                    IsdFileSeen{5, 2, 3, 0, only_summaries},
                    IsdFileSeen{4, 0, 1, 3, "the minute rules (minute cutoff 45) dropped all 3 of its reports"}));

// One line was read and none is left after the heading, which is why the second argument is 0.
TEST(LikelyCause, FormatsWithHeadingLinesTellAFileOfHeadingLinesOnly) {
  InputFileNotes notes;
  notes.lines = 1;
  for (const FormatDriver* format : {abbreviated, lcd}) {
    EXPECT_EQ(format->likely_cause(notes, 0, 0, format_hints()), "it holds no line after its heading lines");
  }
}

// One line a format after the heading: its keywords (a prefix one with
// "..."), then its own help text from the same column on.
TEST(FormatHelp, OneLineAFormatWithItsKeywords) {
  const std::string help = format_help_lines();
  const std::string heading = "Format keywords (all lower or all upper case):\n";
  ASSERT_TRUE(help.starts_with(heading));
  std::size_t at = heading.size();
  // Zero means not yet known. No real column can be 0, since each line starts with two blanks and
  // a keyword.
  std::size_t text_column = 0;
  for (const FormatDriver* driver : format_drivers()) {
    const std::size_t end = help.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = help.substr(at, end - at);
    std::string keywords = "  ";
    for (const FormatKeyword& keyword : driver->keywords) {
      // A size above 2 means that a keyword already follows the two-blank indent, so a comma is
      // due.
      if (keywords.size() > 2) keywords += ", ";
      keywords += keyword.spelling;
      if (!keyword.whole) keywords += "...";
    }
    // The added blank pins the end of the list: one more keyword in the help line would put a
    // comma there.
    EXPECT_TRUE(line.starts_with(keywords + " ")) << line;
    EXPECT_TRUE(line.ends_with(driver->help_text)) << line;
    const std::size_t column = line.size() - driver->help_text.size();
    if (text_column == 0) text_column = column;
    EXPECT_EQ(column, text_column) << line;
    at = end + 1;
  }
  // The cursor must end exactly at the end of the text, so nothing may follow the last driver's
  // line.
  EXPECT_EQ(at, help.size());
}

// Every keyword of every driver chooses its own driver and itself, in lower
// and in upper case; a whole keyword not when cut short, a prefix one with
// anything after it.
TEST(FormatRegistry, EveryKeywordChoosesItsDriver) {
  for (const FormatDriver* driver : format_drivers()) {
    EXPECT_FALSE(driver->keywords.empty());
    EXPECT_NE(driver->make_reader(ReaderOptions{}), nullptr);
    for (const FormatKeyword& keyword : driver->keywords) {
      std::string spelled(keyword.spelling);
      if (!keyword.whole) spelled += "x";
      for (const std::string& field : {spelled, ascii_upper(spelled)}) {
        const std::optional<FormatChoice> choice = evaluate_format_keyword(field);
        ASSERT_TRUE(choice.has_value()) << field;
        EXPECT_EQ(choice->driver, driver) << field;
        // Compares addresses: the choice has to point into the driver's own keyword table, not at
        // an equal copy.
        EXPECT_EQ(choice->keyword, &keyword) << field;
      }
      if (keyword.whole) {
        // Drops the last letter, so that a whole keyword spelled td3505 would be tried as td350.
        const std::string cut(keyword.spelling.substr(0, keyword.spelling.size() - 1));
        const std::optional<FormatChoice> choice = evaluate_format_keyword(cut);
        EXPECT_TRUE(!choice || choice->keyword != &keyword) << cut;  // a prefix keyword may take it
      }
    }
  }
}

TEST(FormatRegistry, TheKnownKeywordsAreTheWholeOnesThenThePrefixes) {
  std::vector<std::string> whole;
  std::vector<std::string> prefixes;
  for (const FormatDriver* driver : format_drivers()) {
    for (const FormatKeyword& keyword : driver->keywords) {
      (keyword.whole ? whole : prefixes).push_back(std::string(keyword.spelling) + (keyword.whole ? "" : "..."));
    }
  }
  // Prefixes go behind the whole keywords of every driver, not behind those of their own, while
  // registry order is kept within each group.
  whole.insert(whole.end(), prefixes.begin(), prefixes.end());
  EXPECT_EQ(known_format_keywords(), whole);
}

// The parts are joined by commas with "or" before the last, and the closing words depend on the
// term: METAR tells what the files hold, NCDC how to choose. A word that no format names gives no
// value at all, which differs from an empty text.
TEST(NearMissKeywords, JoinThePartsOfEveryFormatThatNamesTheWord) {
  EXPECT_EQ(near_miss_keywords("ISD"), "td3505 (ISD records)");
  EXPECT_EQ(near_miss_keywords("metar"),
            "td3505 (ISD records), lcdstd or lcdmet (LCD files) or newcsv (QCLCD files), which hold the METAR reports");
  EXPECT_EQ(near_miss_keywords("ncdc"), "td3505, lcdstd, lcdmet or newcsv, by the file's layout");
  EXPECT_FALSE(near_miss_keywords("weather"));
}

}  // namespace
}  // namespace obs
