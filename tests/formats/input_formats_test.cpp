// The registry of input formats: the format a file's first line shows when the
// keyword reads another (ISD records, LCD column names, a QCLCD heading; none
// for the keyword's own), and the hints and --help lines made from its rows.
#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>

#include "formats/input_formats.h"

namespace obs {
namespace {

using Keyword = InputFormat;

const std::string isd_record =
    "0218725300948462014010100004+41983-087900FM-12+020599999V0202101N00215004575MN0160935N5-01115-01445102735";
const std::string lcd_names = "\"STATION\",\"DATE\",\"REPORT_TYPE\",\"SOURCE\",\"HourlyDryBulbTemperature\"";

struct FirstLine {
  std::string line;
  Keyword keyword;
  std::optional<InputFormat> shown;
};

void PrintTo(const FirstLine& c, std::ostream* os) { *os << c.line.substr(0, 30) << " / " << static_cast<int>(c.keyword); }

class OtherFormatOf : public testing::TestWithParam<FirstLine> {};

TEST_P(OtherFormatOf, TellsTheFormatOfTheFirstLine) {
  EXPECT_EQ(other_format_of(GetParam().line, GetParam().keyword), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherFormatOf,
    testing::Values(FirstLine{isd_record, Keyword::abbreviated, InputFormat::isd},
                    FirstLine{isd_record, Keyword::lcd, InputFormat::isd},
                    FirstLine{isd_record, Keyword::isd, std::nullopt},
                    FirstLine{"0218A51255948462014010100004", Keyword::comma, InputFormat::isd},  // a USAF with a letter
                    FirstLine{"02187253009484620140101000", Keyword::abbreviated, std::nullopt},  // date cut short
                    FirstLine{"02X8725300948462014010100004", Keyword::abbreviated, std::nullopt},
                    FirstLine{lcd_names, Keyword::abbreviated, InputFormat::lcd},
                    FirstLine{lcd_names, Keyword::comma, InputFormat::lcd},
                    FirstLine{lcd_names, Keyword::lcd, std::nullopt},
                    FirstLine{"WBAN,Date,Time,StationType", Keyword::lcd, std::nullopt},  // QCLCD names
                    FirstLine{"Month/Year: 10/2008", Keyword::lcd, InputFormat::comma},
                    FirstLine{"Month/Year: 10/2008", Keyword::comma, std::nullopt},
                    FirstLine{"  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC", Keyword::abbreviated, std::nullopt}));

TEST(KeywordHint, NamesTheKeywordsOfTheFormatShown) {
  EXPECT_EQ(keyword_hint(InputFormat::isd), "its first line looks like an ISD record: use the format keyword td3505");
  EXPECT_EQ(keyword_hint(InputFormat::lcd), "its first line names LCD columns: use the format keyword lcdstd or lcdmet");
  EXPECT_EQ(keyword_hint(InputFormat::comma), "its first line is a QCLCD heading: use the format keyword newcsv or oldcsv");
  EXPECT_EQ(keyword_hint(std::nullopt), "");
}

TEST(KeywordHintLine, StartsWithABlankAndACapital) {
  EXPECT_EQ(keyword_hint_line(InputFormat::lcd), " Its first line names LCD columns: use the format keyword lcdstd or lcdmet");
  EXPECT_EQ(keyword_hint_line(std::nullopt), "");
}

// The likely cause of an ISD file that gave no observation, from what its
// reading counted (ISD files have no heading lines).
struct IsdFileSeen {
  long lines;
  long blank_lines;
  long summaries;
  long minute_rule_drops;
  std::string cause;
};

void PrintTo(const IsdFileSeen& c, std::ostream* os) { *os << c.cause; }

class IsdLikelyCause : public testing::TestWithParam<IsdFileSeen> {};

TEST_P(IsdLikelyCause, TellsWhatTheFileHeld) {
  InputFileNotes notes;
  notes.lines = GetParam().lines;
  notes.blank_lines = GetParam().blank_lines;
  notes.summaries = GetParam().summaries;
  notes.minute_rule_drops = GetParam().minute_rule_drops;
  const FormatEntry& isd = format_entry(InputFormat::isd);
  EXPECT_EQ(isd.likely_cause(notes, notes.lines - isd.heading_lines, 45), GetParam().cause);
}

const std::string only_summaries =
    "it holds only daily and monthly summaries (report types SOD and SOM), which give no hourly observation";

INSTANTIATE_TEST_SUITE_P(
    Cases, IsdLikelyCause,
    testing::Values(IsdFileSeen{0, 0, 0, 0, "it is empty"},
                    IsdFileSeen{3, 3, 0, 0, "every line of it is blank"},
                    IsdFileSeen{2, 0, 2, 0, only_summaries},
                    IsdFileSeen{5, 2, 3, 0, only_summaries},
                    IsdFileSeen{4, 0, 1, 3, "the minute rules (minute cutoff 45) dropped all 3 of its reports"}));

TEST(LikelyCause, FormatsWithHeadingLinesTellAFileOfHeadingLinesOnly) {
  InputFileNotes notes;
  notes.lines = 1;
  for (const InputFormat format : {InputFormat::abbreviated, InputFormat::lcd}) {
    EXPECT_EQ(format_entry(format).likely_cause(notes, 0, 0), "it holds no line after its heading lines");
  }
}

TEST(FormatHelp, OneLineAFormatWithItsKeywords) {
  EXPECT_EQ(format_help_lines(),
            "Format keywords (all lower or all upper case):\n"
            "  newcsv, oldcsv, csv...  comma-delimited QCLCD files; oldcsv: older names\n"
            "  abbrds, ish...          abbreviated DATSAV3 records; ish...: hours in UTC\n"
            "  lcdstd, lcdmet          LCD files in standard or metric units\n"
            "  td3505                  ISD archive records (hours in UTC)\n"
            "  ghcnhp, ghcnh...        GHCNh hourly files, pipe-separated (hours in UTC)\n"
            "  isdcsv                  ISD records as global-hourly CSV (hours in UTC)\n");
}

TEST(FormatRegistry, EveryFormatHasOneRowAndAReader) {
  for (const FormatEntry& row : input_formats()) {
    const FormatEntry& entry = format_entry(row.format);
    EXPECT_EQ(&entry, &row);
    EXPECT_FALSE(entry.keywords.empty());
    EXPECT_NE(entry.make_reader(ReaderOptions{}), nullptr);
  }
}

}  // namespace
}  // namespace obs
