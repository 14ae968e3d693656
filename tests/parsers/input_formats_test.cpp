// The layout a file's first line shows when the format keyword reads another:
// ISD records, LCD column names, a QCLCD heading; none for the keyword's own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pass1/keyword_hints.h"

namespace obs {
namespace {

// The cast in PrintTo shows a keyword by its position here, from 0 for abbreviated to 3 for isd.
enum class Keyword { abbreviated, comma, lcd, isd };

// Each comparison is true for one keyword, so one input flag is set and the other three are
// cleared, whatever defaults RunSettings has.
RunSettings settings_for(Keyword keyword) {
  RunSettings settings;
  settings.abbreviated_input = keyword == Keyword::abbreviated;
  settings.comma_input = keyword == Keyword::comma;
  settings.lcd_input = keyword == Keyword::lcd;
  settings.isd_input = keyword == Keyword::isd;
  return settings;
}

// Opens with length 0218, USAF 725300, WBAN 94846, date 20140101 and time 0000, the fields that
// the shorter rows below alter or cut.
const std::string isd_record =
    "0218725300948462014010100004+41983-087900FM-12+020599999V0202101N00215004575MN0160935N5-01115-01445102735";
const std::string lcd_names = "\"STATION\",\"DATE\",\"REPORT_TYPE\",\"SOURCE\",\"HourlyDryBulbTemperature\"";

struct FirstLine {
  std::string line;
  Keyword keyword;
  OtherLayout layout;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FirstLine's namespace. A
// line under 30 characters is shown whole.
void PrintTo(const FirstLine& c, std::ostream* os) { *os << c.line.substr(0, 30) << " / " << static_cast<int>(c.keyword); }

class OtherLayoutOf : public testing::TestWithParam<FirstLine> {};

TEST_P(OtherLayoutOf, TellsTheLayoutOfTheFirstLine) {
  EXPECT_EQ(other_layout_of(GetParam().line, settings_for(GetParam().keyword)), GetParam().layout);
}

// A letter in the USAF still shows ISD, a letter in the length field does not, and 26 characters
// leave the time one digit short. The Month/Year rows show that the answer depends on the keyword
// as well as on the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, OtherLayoutOf,
    testing::Values(FirstLine{isd_record, Keyword::abbreviated, OtherLayout::isd},
                    FirstLine{isd_record, Keyword::lcd, OtherLayout::isd},
                    FirstLine{isd_record, Keyword::isd, OtherLayout::none},
                    FirstLine{"0218A51255948462014010100004", Keyword::comma, OtherLayout::isd},  // a USAF with a letter
                    FirstLine{"02187253009484620140101000", Keyword::abbreviated, OtherLayout::none},  // date cut short
                    FirstLine{"02X8725300948462014010100004", Keyword::abbreviated, OtherLayout::none},
                    FirstLine{lcd_names, Keyword::abbreviated, OtherLayout::lcd},
                    FirstLine{lcd_names, Keyword::comma, OtherLayout::lcd},
                    FirstLine{lcd_names, Keyword::lcd, OtherLayout::none},
                    FirstLine{"WBAN,Date,Time,StationType", Keyword::lcd, OtherLayout::none},  // QCLCD names
                    FirstLine{"Month/Year: 10/2008", Keyword::lcd, OtherLayout::qclcd},
                    FirstLine{"Month/Year: 10/2008", Keyword::comma, OtherLayout::none},
                    FirstLine{"  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC", Keyword::abbreviated, OtherLayout::none}));

}  // namespace
}  // namespace obs
