// Abbreviated files in the current layout: the heading's labels name the
// element columns, the layout marker is passed over and the remembered layout
// left alone; other headings leave the layout rule as it is. Real lines of the
// two current-layout files are decoded by their heading.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "parsers/abbreviated/abbreviated_heading.h"
#include "parsers/abbreviated/abbreviated_record.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

// Headings go through read_abbreviated_heading or keep_abbreviated_heading, records through
// decode_abbreviated, and the resulting columns and observation are compared with values worked
// out by hand. Most record tests use a Decoder, which keeps a heading in its state before the
// first line is decoded, since that state decides how the line is read. Columns and the remembered
// layout stay in the state from call to call, so tests of independent cases build a new Decoder
// for each. Made-up lines vary one sample record token by token; lines of real files come through
// buffer_lines and RealFile. Token and column numbers start at 1, and column 0 means the label was
// not found.
const std::string current_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB MW MW MW MW AW AW AW AW W TEMP DEWP    SLP   ALT"
    "    STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD";
// There is no AW label here, so the element columns are not taken from this heading, although it
// does name TEMP as label 17, DEWP as 18 and STP as 21. Records under it are read by the marker in
// token 16.
const std::string old_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP MAX MIN"
    " PCP01 PCP06 PCP24 PCPXX SD";

// ---------------------------------------------------------------- heading

struct HeadingCase {
  const char* name;
  std::string heading;
  // Filled by position: current_layout, temperature, dew_point, sea_level_pressure,
  // station_pressure, values_needed, altimeter_setting. Members left out keep their defaults, so
  // {} expects what a default-built HeadingColumns holds. A change in the member order would shift
  // the numbers of every case.
  HeadingColumns expected;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// HeadingCase. Without it, a failing case would be printed as raw bytes instead of its name.
void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class HeadingLabels : public testing::TestWithParam<HeadingCase> {};

// The checks are EXPECTs, so one wrong column does not hide the others: a miscounted label tends
// to shift several numbers at once.
TEST_P(HeadingLabels, GiveTheElementColumns) {
  const HeadingCase& c = GetParam();
  const HeadingColumns got = read_abbreviated_heading(c.heading);
  EXPECT_EQ(got.current_layout, c.expected.current_layout);
  EXPECT_EQ(got.temperature, c.expected.temperature);
  EXPECT_EQ(got.dew_point, c.expected.dew_point);
  EXPECT_EQ(got.sea_level_pressure, c.expected.sea_level_pressure);
  EXPECT_EQ(got.station_pressure, c.expected.station_pressure);
  EXPECT_EQ(got.values_needed, c.expected.values_needed);
  EXPECT_EQ(got.altimeter_setting, c.expected.altimeter_setting);
}

// Labels for the eight fixed leading values, so the first label appended in a case is number 9.
const std::string eight_labels = "USAF WBAN YR--MODAHRMN DIR SPD GUS CLG SKC";

// The expected numbers are label positions counted from 1. In no_station_pressure, AW is 9 and W
// is 10, so TEMP, DEWP and SLP are 11, 12 and 13. values_needed is the furthest of the
// temperature, dew point and two pressure columns; ALT at 14 does not raise it, so 13 values are
// enough. With none of those labels it falls back to the 8 fixed values. An element label among
// the first eight names nothing, and of repeated labels the first one counts.
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingLabels,
    testing::Values(
        HeadingCase{"current", current_heading, {true, 22, 23, 24, 26, 26, 25}},
        HeadingCase{"old_three_present_weather_columns", old_heading, {}},
        HeadingCase{"old_mw_columns", "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB MW MW MW W TEMP DEWP"
                                      "    SLP   ALT    STP", {}},
        HeadingCase{"empty", "", {}},
        HeadingCase{"labels_are_case_sensitive", eight_labels + " aw temp dewp slp stp", {}},
        HeadingCase{"aw_inside_a_label_is_not_aw", eight_labels + " AWX TEMP DEWP SLP STP", {}},
        HeadingCase{"no_station_pressure", eight_labels + " AW W TEMP DEWP SLP ALT", {true, 11, 12, 13, 0, 13, 14}},
        HeadingCase{"aw_without_element_labels", eight_labels + " AW AW W", {true, 0, 0, 0, 0, 8}},
        HeadingCase{"first_of_repeated_labels", eight_labels + " AW TEMP TEMP DEWP STP SLP DEWP", {true, 10, 12, 14, 13, 14}},
        HeadingCase{"tabs_separate_labels", "USAF\tWBAN YR--MODAHRMN\tDIR SPD GUS CLG SKC\tAW\tTEMP DEWP\t SLP STP",
                    {true, 10, 11, 12, 13, 13}},
        HeadingCase{"element_label_among_the_fixed_values", "TEMP WBAN YR--MODAHRMN DIR SPD GUS CLG SKC AW DEWP",
                    {true, 0, 10, 0, 0, 10}}));

// Two headings lie on either side of the limit: TEMP as label number most_line_values is still a
// column, while one label later it is ignored without the heading losing its current layout.
TEST(HeadingLabelsLimit, LabelsPastTheLastValueOfALineBufferNameNothing) {
  std::string heading = eight_labels + " AW";
  for (int k = 10; k <= most_line_values; ++k) heading += " X";  // labels 10 to 350
  // Dropping the final "X" and writing TEMP in its place puts TEMP exactly at most_line_values;
  // appending it, as for the second heading, puts it one past.
  const HeadingColumns last = read_abbreviated_heading(heading.substr(0, heading.size() - 1) + "TEMP");
  EXPECT_EQ(last.temperature, most_line_values);
  EXPECT_EQ(last.values_needed, most_line_values);
  const HeadingColumns past = read_abbreviated_heading(heading + " TEMP");
  EXPECT_TRUE(past.current_layout);
  EXPECT_EQ(past.temperature, 0);
  EXPECT_EQ(past.values_needed, fixed_leading_values);

  // A record that reaches the last value is read to its end.
  AbbreviatedState state;
  keep_abbreviated_heading(heading.substr(0, heading.size() - 1) + "TEMP", state);
  std::string line = "029740 99999 201708010000 238 5 *** 722 SCT";
  // Eight values are already in the line and the loop adds numbers 9 to most_line_values - 1,
  // which leaves it one value short of the TEMP column. The first decode must therefore fail.
  for (int k = 9; k < most_line_values; ++k) line += " 1";
  StringSink console{"console"}, report{"report"}, errors{"errors"};
  Observation obs;
  EXPECT_EQ(decode_abbreviated(line, false, state, obs, {console, report, errors}), DecodeStatus::too_few_values);
  // The -7 becomes value number most_line_values, the temperature. The 8 after it lies beyond the
  // values needed and must not disturb the read.
  ASSERT_EQ(decode_abbreviated(line + " -7 8", false, state, obs, {console, report, errors}), DecodeStatus::ok);
  EXPECT_EQ(obs.dry_bulb, -7.0f);
}

// ---------------------------------------------------------------- records

using Tokens = std::array<std::string, 33>;

// A record as the current layout writes it: four MW and four AW codes, then
// W, TEMP (22), DEWP (23), SLP (24), ALT (25) and STP (26).
const Tokens record = {"029740", "99999", "201708010000", "238",   "5",      "***",  "722", "SCT",   "*",
                       "*",      "*",     "12.5",         "03",    "**",     "**",   "**",  "61",    "21",
                       "**",     "**",    "0",            "58",    "57",     "1012.5", "*****", "1006.1",
                       "***",    "***",   "*****",        "*****", "*****",  "*****", "0"};

// Writes the first count tokens, each followed by a blank, so a smaller count gives a record cut
// short at a token boundary. The count must not exceed 33, the size of the array.
std::string join(const Tokens& tokens, std::size_t count = 33) {
  std::string line;
  for (std::size_t k = 0; k < count; ++k) line += tokens[k] + ' ';
  return line;
}

// Takes the tokens by value, so the shared sample record stays unchanged and calls can be nested
// to replace several tokens. The number is the 1-based one used in the comments and must lie
// between 1 and 33: 22 changes tokens[21], the temperature.
Tokens with(Tokens tokens, std::size_t number, const std::string& value) {
  tokens[number - 1] = value;
  return tokens;
}

// State, observation and messages live together so that a test can decode several lines in a row
// and look at what each call left behind. The three string sinks must stay declared before sinks,
// because members are initialised in declaration order and sinks is built from them.
struct Decoder {
  AbbreviatedState state;
  Observation obs;
  StringSink console{"console"};
  StringSink report{"report"};
  StringSink errors{"errors"};
  MessageSinks sinks{console, report, errors};

  explicit Decoder(const std::string& heading = current_heading) { keep_abbreviated_heading(heading, state); }

  DecodeStatus decode(const std::string& line, bool sea_level_switch = false) {
    return decode_abbreviated(line, sea_level_switch, state, obs, sinks);
  }
  // Writes out all 33 tokens. A shortened record has to use the text overload with join and a
  // count.
  DecodeStatus decode(const Tokens& tokens, bool sea_level_switch = false) {
    return decode(join(tokens), sea_level_switch);
  }
};

// The pressures follow from a factor of 0.02953 inches per millibar: 1006.1 gives 29.710133 from
// column 26, and 1012.5 gives 29.899125 from column 24 once the switch is on. The ceiling token
// "722" comes out as "---" rather than as its digits.
TEST(CurrentLayout, ElementsComeFromTheColumnsOfTheirLabels) {
  Decoder d;
  EXPECT_EQ(d.state.heading, current_heading);
  ASSERT_EQ(d.decode(record), DecodeStatus::ok);
  EXPECT_EQ(d.obs.year, 17);
  EXPECT_EQ(d.obs.hour, 0);
  EXPECT_EQ(d.obs.wind_direction, 238);
  EXPECT_FLOAT_EQ(d.obs.wind_speed, 4.34195f);  // 5 miles per hour in knots
  EXPECT_EQ(d.obs.ceiling_text, "---");
  EXPECT_EQ(d.obs.sky_cover, 3);
  EXPECT_EQ(d.obs.dry_bulb, 58.0f);
  EXPECT_EQ(d.obs.dew_point, 57.0f);
  EXPECT_FLOAT_EQ(d.obs.pressure, 29.710133f);  // station pressure, 1006.1 mb in inches
  EXPECT_EQ(d.obs.precipitation, 999.99f);
  EXPECT_EQ(d.obs.relative_humidity, 999);
  ASSERT_EQ(d.decode(record, true), DecodeStatus::ok);
  EXPECT_FLOAT_EQ(d.obs.pressure, 29.899125f);  // sea-level pressure, 1012.5 mb
  EXPECT_EQ(d.console.text() + d.errors.text(), "");
}

TEST(CurrentLayout, UnderAnOldHeadingTheSameRecordFollowsTheLayoutMarker) {
  // Token 16 "**" chooses layout B: temperature, dew point and station
  // pressure are the AW codes of tokens 18 and 19 and the temperature of 22.
  Decoder d(old_heading);
  EXPECT_EQ(d.decode(record), DecodeStatus::conversion_error);  // "**" as a dew point
  ASSERT_EQ(d.decode(with(with(record, 18, "70"), 19, "60")), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::b);
  EXPECT_EQ(d.obs.dry_bulb, 70.0f);
  EXPECT_EQ(d.obs.dew_point, 60.0f);
  EXPECT_EQ(d.obs.pressure, 9999.0f);  // 58 mb: below the range of a station pressure, missing
}

TEST(CurrentLayout, TheLayoutMarkerIsNotLookedAtAndTheRememberedLayoutStays) {
  for (const AbbreviatedLayout remembered : {AbbreviatedLayout::unset, AbbreviatedLayout::a, AbbreviatedLayout::b}) {
    // Under an old heading these markers would choose layout A, layout B and the remembered
    // layout. Here token 16 is the last MW code, so none of them may move the temperature away
    // from column 22 or touch the state.
    for (const char* marker : {"9", "**", "ABC"}) {
      Decoder d;
      d.state.layout = remembered;
      ASSERT_EQ(d.decode(with(record, 16, marker)), DecodeStatus::ok) << marker;
      EXPECT_EQ(d.state.layout, remembered) << marker;
      EXPECT_EQ(d.obs.dry_bulb, 58.0f) << marker;
      EXPECT_EQ(d.console.text() + d.errors.text(), "") << marker;
    }
  }
}

// One state passes through three headings. The first decode remembers layout A, the current-layout
// decode must leave that memory alone, and the last decode depends on it.
TEST(CurrentLayout, EachHeadingReplacesTheOneBefore) {
  Decoder d(old_heading);
  const Tokens layout_a = with(with(record, 16, "9"), 17, "77");  // layout A: temperature in token 17
  ASSERT_EQ(d.decode(layout_a), DecodeStatus::ok);
  EXPECT_EQ(d.obs.dry_bulb, 77.0f);

  keep_abbreviated_heading(current_heading, d.state);
  // The same line now gives 58 instead of 77: token 17 has become an AW code, and the temperature
  // comes from the TEMP column, 22.
  ASSERT_EQ(d.decode(layout_a), DecodeStatus::ok);
  EXPECT_EQ(d.obs.dry_bulb, 58.0f);

  // Back under an old heading, a marker of three characters takes the
  // layout remembered from before the current-layout file.
  keep_abbreviated_heading(old_heading, d.state);
  EXPECT_EQ(d.state.heading, old_heading);
  ASSERT_EQ(d.decode(with(layout_a, 16, "ABC")), DecodeStatus::ok);
  EXPECT_EQ(d.state.layout, AbbreviatedLayout::a);
  EXPECT_EQ(d.obs.dry_bulb, 77.0f);
}

struct ElementCase {
  std::size_t number;
  std::string value;
  bool sea_level_switch;
  // A pointer to member lets one test body check different elements; it is applied to the decoded
  // observation as d.obs.*c.element. Members of another type than float do not fit.
  float Observation::*element;
  float expected;
};

void PrintTo(const ElementCase& c, std::ostream* os) {
  *os << "token " << c.number << " \"" << c.value << "\" switch " << c.sea_level_switch;
}

class CurrentLayoutToken : public testing::TestWithParam<ElementCase> {};

TEST_P(CurrentLayoutToken, GivesTheElement) {
  const ElementCase& c = GetParam();
  Decoder d;
  ASSERT_EQ(d.decode(with(record, c.number, c.value), c.sea_level_switch), DecodeStatus::ok);
  EXPECT_FLOAT_EQ(d.obs.*c.element, c.expected);
}

// The pressure cases show that the two columns do not stand in for each other. With "******" in
// 26, the switch off gives 9999 although column 24 holds 1012.5, and with "******" in 24, the
// switch on gives 9999 although column 26 holds 1006.1.
INSTANTIATE_TEST_SUITE_P(
    MarkersAndNumbers, CurrentLayoutToken,
    testing::Values(ElementCase{22, "****", false, &Observation::dry_bulb, 999.0f},
                    ElementCase{22, "*****", false, &Observation::dry_bulb, 999.0f},  // kept as four
                    ElementCase{22, "-5", false, &Observation::dry_bulb, -5.0f},
                    ElementCase{22, "100", false, &Observation::dry_bulb, 100.0f},
                    ElementCase{23, "****", false, &Observation::dew_point, 999.0f},
                    ElementCase{23, "-12", false, &Observation::dew_point, -12.0f},
                    ElementCase{26, "******", false, &Observation::pressure, 9999.0f},
                    ElementCase{26, "******", true, &Observation::pressure, 29.899125f},
                    ElementCase{24, "******", true, &Observation::pressure, 9999.0f},
                    ElementCase{24, "******", false, &Observation::pressure, 29.710133f},
                    ElementCase{24, "1013.2", true, &Observation::pressure, 29.919796f},
                    ElementCase{25, "29.92", true, &Observation::pressure, 29.899125f},  // ALT unused
                    // The MW, AW and W codes are not read.
                    ElementCase{17, "M", false, &Observation::dry_bulb, 58.0f},
                    ElementCase{21, "*", false, &Observation::dry_bulb, 58.0f}));

// This heading ends with SLP as label 24, so 24 tokens are enough. Without the switch the pressure
// is missing, not taken from SLP. The bare heading has AW as label 9, yet its record of eight
// values is accepted, because AW is not a value that is needed.
TEST(CurrentLayout, AMissingLabelGivesTheMissingValue) {
  const std::string no_station_pressure = "USAF WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H VSB MW MW MW MW AW AW AW AW W"
                                          " TEMP DEWP SLP";
  Decoder d(no_station_pressure);
  ASSERT_EQ(d.decode(join(record, 24)), DecodeStatus::ok);
  EXPECT_EQ(d.obs.pressure, 9999.0f);
  ASSERT_EQ(d.decode(join(record, 24), true), DecodeStatus::ok);
  EXPECT_FLOAT_EQ(d.obs.pressure, 29.899125f);

  Decoder bare("USAF WBAN YR--MODAHRMN DIR SPD GUS CLG SKC AW");
  ASSERT_EQ(bare.decode("029740 99999 201708010000 238 5 *** 722 SCT"), DecodeStatus::ok);
  EXPECT_EQ(bare.obs.dry_bulb, 999.0f);
  EXPECT_EQ(bare.obs.dew_point, 999.0f);
  EXPECT_EQ(bare.obs.pressure, 9999.0f);
  EXPECT_EQ(bare.obs.sky_cover, 3);
}

// The temperature is preset to 12.5 and must survive each failure. The cases with a bad token 23
// or 26 matter most: token 22 holds a valid 58 by then, so storing elements as they are converted
// would already have overwritten it.
TEST(CurrentLayout, FailedReadsLeaveTheObservation) {
  struct Case {
    std::string line;
    DecodeStatus status;
  };
  const std::vector<Case> cases = {
      {join(record, 25), DecodeStatus::too_few_values},  // up to the station pressure: 26 values
      {join(record, 7), DecodeStatus::too_few_values},
      {join(with(record, 22, "M")), DecodeStatus::conversion_error},
      {join(with(record, 23, "5F")), DecodeStatus::conversion_error},
      {join(with(record, 26, "10O6.1")), DecodeStatus::conversion_error},
      {join(with(record, 5, "X")), DecodeStatus::conversion_error},
  };
  for (const Case& c : cases) {
    Decoder d;
    d.obs.dry_bulb = 12.5f;
    const DecodeStatus status = d.decode(c.line);
    EXPECT_EQ(status, c.status) << c.line;
    EXPECT_EQ(d.obs.dry_bulb, 12.5f) << c.line;
  }
  Decoder d;
  EXPECT_EQ(d.decode(join(record, 26)), DecodeStatus::ok);  // no value after STP needed
}

TEST(CurrentLayout, AnUnknownSkyCoverStillStops) {
  Decoder d;
  EXPECT_EQ(d.decode(with(record, 8, "FEW")), DecodeStatus::invalid_sky_cover);
  EXPECT_NE(d.errors.text().find(" Invalid sky cover code for Abbreviated DATSAV3 format. "), std::string::npos);
}

// ---------------------------------------------------------------- real files

// The lines of a file as the line buffer holds them: 700 characters, blank padded.
std::vector<std::string> buffer_lines(const std::filesystem::path& path) {
  // Binary mode leaves the line ends as they are in the file; getline removes the newline, and a
  // carriage return before it would stay in the text. A file that cannot be opened gives an empty
  // vector.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Pads short lines and also cuts longer ones, so whatever lies beyond character 700 is lost to
    // the decoder.
    line.resize(700, ' ');
    lines.push_back(line);
  }
  return lines;
}

struct RealFile {
  std::vector<std::string> lines;
  Decoder decoder;

  explicit RealFile(const std::filesystem::path& path) : lines(buffer_lines(path)) {
    keep_abbreviated_heading(lines.at(0), decoder.state);
  }
  Observation decode(std::size_t line_number, bool sea_level_switch = false) {
    EXPECT_EQ(decoder.decode(lines.at(line_number - 1), sea_level_switch), DecodeStatus::ok) << line_number;
    return decoder.obs;
  }
};

TEST(RealCurrentLayoutLines, EveryLineOfBothFilesIsRead) {
  for (const char* name : {"ish_abbreviated/6591337447542dat_August.txt", "ish_abbreviated/1924927457196dat.txt"}) {
    OBS_REQUIRE_REAL_DATA(path, name);
    RealFile file(path);
    EXPECT_TRUE(file.decoder.state.columns.current_layout) << name;
    std::size_t failed = 0;
    // Starts at 1 to pass over the heading. Failures are counted and checked once, which keeps a
    // broken rule from printing a message for each line of the file.
    for (std::size_t k = 1; k < file.lines.size(); ++k) {
      if (file.decoder.decode(file.lines[k]) != DecodeStatus::ok) ++failed;
    }
    EXPECT_EQ(failed, 0u) << name;
    EXPECT_EQ(file.decoder.state.layout, AbbreviatedLayout::unset) << name;
    EXPECT_EQ(file.decoder.console.text() + file.decoder.errors.text(), "") << name;
  }
}

TEST(RealCurrentLayoutLines, TurkuLinesReadByHand) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/6591337447542dat_August.txt");
  RealFile file(path);

  // 201708010000 238   5 *** 722 SCT ... 03 ** ** ** ** ** ** ** 0   58   57 1012.5 ***** 1006.1
  Observation o = file.decode(2);
  EXPECT_EQ(o.day, 1);
  EXPECT_EQ(o.dry_bulb, 58.0f);
  EXPECT_EQ(o.dew_point, 57.0f);
  EXPECT_NEAR(o.pressure, 29.71f, 0.005f);  // 1006.1 mb
  EXPECT_NEAR(file.decode(2, true).pressure, 29.90f, 0.005f);  // 1012.5 mb

  // 201708010020 210   6 *** *** *** ... *   59   57 ****** 29.88 ******
  o = file.decode(3, true);
  EXPECT_EQ(o.minute, 20);
  EXPECT_EQ(o.dry_bulb, 59.0f);
  EXPECT_EQ(o.pressure, 9999.0f);
  EXPECT_EQ(o.ceiling_text, "   ");
  EXPECT_EQ(o.sky_cover, 99);

  // 201708010100 230   5 *** 722 CLR ... ** ** ** ** 00 ** ** ** *   58   57 1012.9 ***** 1006.4
  o = file.decode(5);
  EXPECT_EQ(o.hour, 1);
  EXPECT_EQ(o.dry_bulb, 58.0f);
  EXPECT_FLOAT_EQ(o.pressure, 29.718992f);  // 1006.4 mb in inches

  // 201708180450 990   3 ***   2 OBS ... 44 ** ... *   61   61 ****** 29.97 ******
  o = file.decode(1184);
  EXPECT_EQ(o.wind_direction, 990);
  EXPECT_EQ(o.ceiling_text, "2  ");
  EXPECT_EQ(o.sky_cover, 10);
  EXPECT_EQ(o.dry_bulb, 61.0f);
  EXPECT_EQ(o.dew_point, 61.0f);
  EXPECT_EQ(o.pressure, 9999.0f);
}

TEST(RealCurrentLayoutLines, HelsinkiMalmiLinesReadByHand) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/1924927457196dat.txt");
  RealFile file(path);

  // 201201010050 280   3 ***  89 BKN ... *   28   25 ****** 29.74 ******
  Observation o = file.decode(2);
  EXPECT_EQ(o.year, 12);
  EXPECT_EQ(o.minute, 50);
  EXPECT_EQ(o.ceiling_text, "89 ");
  EXPECT_EQ(o.sky_cover, 7);
  EXPECT_EQ(o.dry_bulb, 28.0f);
  EXPECT_EQ(o.dew_point, 25.0f);
  EXPECT_EQ(o.pressure, 9999.0f);  // neither SLP nor STP in this file
  EXPECT_EQ(file.decode(2, true).pressure, 9999.0f);

  // 201202011850 020   6 ***  10 BKN ... *   -2   -6 ****** 30.98 ******
  o = file.decode(734);
  EXPECT_EQ(o.dry_bulb, -2.0f);
  EXPECT_EQ(o.dew_point, -6.0f);
  EXPECT_EQ(o.wind_direction, 20);

  // 201203162250 240   5 ***   2 BKN ... 10 ** ** ** * **** **** ****** ***** ******
  o = file.decode(1792);
  EXPECT_EQ(o.dry_bulb, 999.0f);
  EXPECT_EQ(o.dew_point, 999.0f);
}

}  // namespace
}  // namespace obs
