// Abbreviated DATSAV3 records: both layouts and the remembered layout, the
// asterisk markers, the unit conversions, the sky-cover table and the two
// fatal format problems with their messages.
#include "parsers/abbreviated/abbreviated_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "records/record_io.h"

namespace obs {
namespace {

using Tokens = std::array<std::string, 22>;

// Token 16 is the layout marker: one character for layout A, two for B.
const Tokens layout_a = {"488260", "99999", "197409240000", "050", "5",     "***",  "118",   "BKN",
                         "2",      "4",     "8",            "12.5", "02",   "**",   "**",    "9",
                         "77",     "73",    "1013.6",       "*****", "1008.0", "***"};
// The elements after the marker sit one token later than in layout A: dry bulb 18, dew point 19,
// sea-level pressure 20 and station pressure 22, against 17, 18, 19 and 21.
const Tokens layout_b = {"029740", "99999", "201708010000", "238", "5",     "***",  "722",    "SCT",
                         "*",      "*",     "*",            "12.5", "03",   "**",   "**",     "**",
                         "0",      "58",    "57",           "1012.5", "*****", "1006.1"};

// The blank after the last token lets a test append further values directly.
std::string join(const Tokens& tokens) {
  std::string line;
  for (const std::string& token : tokens) line += token + ' ';
  return line;
}

// Numbers count from 1, as the token numbers in these tests do. The array is taken by value, so
// the shared layouts stay unchanged and calls can be nested to replace several tokens.
Tokens with(Tokens tokens, std::size_t number, const std::string& value) {
  tokens[number - 1] = value;
  return tokens;
}

struct Messages {
  StringSink console{"console"};
  StringSink report{"report"};
  StringSink errors{"errors"};
  // Must stay the last member: members are initialized in the order of their declaration, and this
  // one is built from the three sinks above it.
  MessageSinks sinks{console, report, errors};
};

// Keeps the layout state, the observation and the messages from one call to the next, so that a
// test can see what carries over between lines. A test that must not depend on an earlier line
// needs a new Decoder, which starts with the layout unset.
struct Decoder {
  AbbreviatedState state;
  Observation obs;
  Messages messages;

  DecodeStatus decode(const std::string& line, bool sea_level_switch = false) {
    return decode_abbreviated(line, sea_level_switch, state, obs, messages.sinks);
  }
  DecodeStatus decode(const Tokens& tokens, bool sea_level_switch = false) {
    return decode(join(tokens), sea_level_switch);
  }
};

TEST(AbbreviatedRecord, DecodesALayoutARecord) {
  Decoder d;
  ASSERT_EQ(d.decode(layout_a), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::a);
  const Observation& o = d.obs;
  // Only the last two digits of the year are kept: 1974 gives 74.
  EXPECT_EQ(o.year, 74);
  EXPECT_EQ(o.month, 9);
  EXPECT_EQ(o.day, 24);
  EXPECT_EQ(o.hour, 0);
  EXPECT_EQ(o.minute, 0);
  EXPECT_EQ(o.wind_direction, 50);
  EXPECT_FLOAT_EQ(o.wind_speed, 4.34195f);  // 5 miles per hour in knots
  EXPECT_EQ(o.ceiling_text, "118");
  EXPECT_EQ(o.sky_cover, 7);
  EXPECT_EQ(o.dry_bulb, 77.0f);
  EXPECT_EQ(o.dew_point, 73.0f);
  EXPECT_FLOAT_EQ(o.pressure, 29.76624f);  // station pressure, 1008.0 mb in inches
  EXPECT_EQ(o.precipitation, 999.99f);
  EXPECT_EQ(o.relative_humidity, 999);
  // A record that decodes writes no message.
  EXPECT_EQ(d.messages.console.text() + d.messages.errors.text(), "");
}

TEST(AbbreviatedRecord, DecodesALayoutBRecord) {
  Decoder d;
  ASSERT_EQ(d.decode(layout_b), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::b);
  EXPECT_EQ(d.obs.year, 17);
  EXPECT_EQ(d.obs.month, 8);
  EXPECT_EQ(d.obs.ceiling_text, "---");
  EXPECT_EQ(d.obs.sky_cover, 3);
  // Read as layout A, the dry bulb would be token 17, which holds 0 here.
  EXPECT_EQ(d.obs.dry_bulb, 58.0f);
  EXPECT_EQ(d.obs.dew_point, 57.0f);
  EXPECT_FLOAT_EQ(d.obs.pressure, 29.710133f);  // 1006.1 mb
}

// The factor is 0.02953 inches per millibar: 1013.6 gives 29.931608 and 1008.0 gives 29.76624.
// Each line holds two different pressures, so taking the wrong one shows in the result.
TEST(AbbreviatedRecord, PressureSwitchSelectsSeaLevelPressure) {
  struct Case {
    const Tokens& tokens;
    bool sea_level_switch;
    float inches;  // of the line's 1013.6, 1008.0, 1012.5 or 1006.1 mb
  };
  for (const Case& c : {Case{layout_a, true, 29.931608f}, Case{layout_a, false, 29.76624f},
                        Case{layout_b, true, 29.899125f}, Case{layout_b, false, 29.710133f}}) {
    Decoder d;
    ASSERT_EQ(d.decode(c.tokens, c.sea_level_switch), DecodeStatus::ok);
    EXPECT_FLOAT_EQ(d.obs.pressure, c.inches) << c.inches;
  }
  Decoder d;
  // The switch is off by default, so token 21, the station pressure, is the one to replace: 1013.2
  // times 0.02953 is about 29.92.
  ASSERT_EQ(d.decode(with(layout_a, 21, "1013.2")), DecodeStatus::ok);
  EXPECT_NEAR(d.obs.pressure, 29.92f, 0.005f);
}

TEST(AbbreviatedRecord, RemembersTheLayoutOfTheLatestRecordThatChoseOne) {
  Decoder d;
  ASSERT_EQ(d.decode(layout_a), DecodeStatus::ok);
  // A marker of three characters chooses no layout, so the one from the record before applies.
  ASSERT_EQ(d.decode(with(layout_a, 16, "ABC")), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::a);
  EXPECT_EQ(d.obs.dry_bulb, 77.0f);

  // Two characters choose layout B even when they are digits: the length of the marker counts, not
  // its asterisks.
  ASSERT_EQ(d.decode(with(layout_b, 16, "99")), DecodeStatus::ok);
  ASSERT_EQ(d.decode(with(layout_b, 16, "ABC")), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::b);
  // Token 17 of this line is 0, so 58 can only come from reading it as layout B.
  EXPECT_EQ(d.obs.dry_bulb, 58.0f);
}

// One token replaced in the layout A record, and the value one element must then have.
struct TokenCase {
  std::size_t number;
  std::string value;
  // Returns double for integer and float elements alike, so a single test body can check them all.
  double (*element)(const Observation&);
  double expected;
};

double direction(const Observation& o) { return o.wind_direction; }
double speed(const Observation& o) { return o.wind_speed; }
double sky_cover(const Observation& o) { return o.sky_cover; }
double dry_bulb(const Observation& o) { return o.dry_bulb; }
double dew_point(const Observation& o) { return o.dew_point; }
double pressure(const Observation& o) { return o.pressure; }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TokenCase; without it a failing case would be shown as raw bytes.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << "token " << c.number << " \"" << c.value << '"'; }

// Holds nothing; it only binds the parameter type to the suite that the value lists below fill.
class LayoutAToken : public testing::TestWithParam<TokenCase> {};

TEST_P(LayoutAToken, GivesTheElement) {
  const TokenCase& c = GetParam();
  Decoder d;
  ASSERT_EQ(d.decode(with(layout_a, c.number, c.value)), DecodeStatus::ok);
  // The tolerance covers expected values written as floats and widened to double.
  EXPECT_NEAR(c.element(d.obs), c.expected, 1e-4);
}

// The speed is converted with 0.86839 knots per mile per hour, so 100 gives 86.839. Only three
// characters of the token count: 1234 is read as 123 and gives 106.81197. Two or three asterisks
// both mean missing.
INSTANTIATE_TEST_SUITE_P(
    Wind, LayoutAToken,
    testing::Values(TokenCase{4, "***", direction, 999}, TokenCase{4, "360", direction, 360},
                    TokenCase{5, "5", speed, 4.34195f}, TokenCase{5, "100", speed, 86.839f},
                    TokenCase{5, "***", speed, 999.0}, TokenCase{5, "**", speed, 999.0},
                    TokenCase{5, "1234", speed, 106.81197f}));

// POB counts as BKN and OBS as OVC, while a missing sky cover is 99, outside the range of the
// codes.
INSTANTIATE_TEST_SUITE_P(
    SkyCover, LayoutAToken,
    testing::Values(TokenCase{8, "***", sky_cover, 99}, TokenCase{8, "CLR", sky_cover, 0},
                    TokenCase{8, "SCT", sky_cover, 3}, TokenCase{8, "BKN", sky_cover, 7},
                    TokenCase{8, "POB", sky_cover, 7}, TokenCase{8, "OVC", sky_cover, 10},
                    TokenCase{8, "OBS", sky_cover, 10}));

// The missing pressure is 9999.0 itself; passed through the conversion to inches it would come out
// near 295.
INSTANTIATE_TEST_SUITE_P(
    TemperatureAndPressure, LayoutAToken,
    testing::Values(TokenCase{17, "-5", dry_bulb, -5.0}, TokenCase{17, "****", dry_bulb, 999.0},
                    TokenCase{18, "****", dew_point, 999.0}, TokenCase{18, "-12", dew_point, -12.0},
                    TokenCase{21, "******", pressure, 9999.0}));

TEST(AbbreviatedRecord, LayoutBMarkers) {
  Decoder d;
  // The layout marker in token 16 is left alone, so the line is still read as layout B.
  ASSERT_EQ(d.decode(with(with(with(layout_b, 18, "****"), 19, "****"), 22, "******")), DecodeStatus::ok);
  EXPECT_EQ(d.obs.dry_bulb, 999.0f);
  EXPECT_EQ(d.obs.dew_point, 999.0f);
  EXPECT_EQ(d.obs.pressure, 9999.0f);
}

// The ceiling stays text of three characters: 722 becomes dashes, asterisks become blanks, and a
// shorter token is padded on the right, so 25 gives "25 ".
TEST(AbbreviatedRecord, CeilingText) {
  for (auto [token, ceiling] : {std::pair{"722", "---"}, std::pair{"***", "   "}, std::pair{"030", "030"},
                                std::pair{"25", "25 "}}) {
    Decoder d;
    ASSERT_EQ(d.decode(with(layout_a, 7, token)), DecodeStatus::ok);
    EXPECT_EQ(d.obs.ceiling_text, ceiling) << token;
  }
}

TEST(AbbreviatedRecord, ValuesAfterTheTwentySecondAreIgnored) {
  Decoder d;
  // The added text starts with token 23. Its 73 and asterisks must not displace values already
  // read.
  ASSERT_EQ(d.decode(join(layout_a) + "***  73 ***** ***** ***** ***** ** "), DecodeStatus::ok);
  EXPECT_EQ(d.obs.dry_bulb, 77.0f);
}

TEST(AbbreviatedRecord, FailedReadsLeaveTheObservation) {
  struct Case {
    std::string line;
    DecodeStatus status;
  };
  Tokens short_record = layout_a;
  std::string twenty_one;
  // Stops before token 22. Layout A takes its station pressure from token 21, yet the line still
  // counts as too short.
  for (std::size_t k = 0; k < 21; ++k) twenty_one += short_record[k] + ' ';
  // The timestamp holds a letter O in place of a zero, and 0x5 is not taken as hexadecimal. Five
  // asterisks are no marker for the station pressure, which needs six, so they fail as a number.
  for (const Case& c : {Case{twenty_one, DecodeStatus::too_few_values},
                        Case{join(with(layout_a, 3, "1974O9240000")), DecodeStatus::conversion_error},
                        Case{join(with(layout_a, 4, "0x5")), DecodeStatus::conversion_error},
                        Case{join(with(layout_a, 5, "M")), DecodeStatus::conversion_error},
                        Case{join(with(layout_a, 17, "M")), DecodeStatus::conversion_error},
                        Case{join(with(layout_a, 21, "*****")), DecodeStatus::conversion_error}}) {
    Decoder d;
    // Day 3 and ceiling 010 differ from the 24 and 118 that the line would give, so storing part
    // of a failed record would be noticed.
    d.obs.day = 3;
    d.obs.ceiling_text = "010";
    EXPECT_EQ(d.decode(c.line), c.status) << c.line;
    EXPECT_EQ(d.obs.day, 3) << c.line;
    EXPECT_EQ(d.obs.ceiling_text, "010") << c.line;
    // These failures are reported by the status alone; unlike the two format problems below, they
    // write no text.
    EXPECT_EQ(d.messages.console.text() + d.messages.errors.text(), "") << c.line;
  }
}

TEST(AbbreviatedRecord, NoLayoutWritesTheFormatMessages) {
  Decoder d;
  d.obs.day = 3;
  // The decoder is new, so there is no earlier layout to fall back on for the three-character
  // marker.
  EXPECT_EQ(d.decode(with(layout_a, 16, "ABC")), DecodeStatus::no_layout);
  EXPECT_EQ(d.messages.errors.text(), "  There is a fatal problem with the file format\r\n");
  // The console text starts with a small letter and the error text with a capital, so the two need
  // separate comparisons.
  EXPECT_EQ(d.messages.console.text(), "  there is a fatal problem with the file format\r\n");
  EXPECT_EQ(d.messages.report.text(), "");
  EXPECT_EQ(d.obs.day, 3);  // nothing decoded
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::unset);
}

TEST(AbbreviatedRecord, UnknownSkyCoverWritesTheSkyCoverMessages) {
  Decoder d;
  // The timestamp gives five different numbers, 74, 10, 5, 12 and 30, so a swapped pair would show
  // in the message.
  EXPECT_EQ(d.decode(with(with(layout_a, 3, "197410051230"), 8, "FEW")), DecodeStatus::invalid_sky_cover);
  // Compared byte for byte, with the blank before the first line end and the break after the
  // month. Both sinks get this same text.
  const std::string lines =
      "  Invalid sky cover code for Abbreviated DATSAV3 format. \r\n"
      "  Error occured at year-month-day-hour-minute:           74          10\r\n"
      "           5          12          30\r\n"
      "  Program is ending.\r\n";
  EXPECT_EQ(d.messages.errors.text(), lines);
  EXPECT_EQ(d.messages.console.text(), lines);
  EXPECT_EQ(d.messages.report.text(), "");
}

}  // namespace
}  // namespace obs
