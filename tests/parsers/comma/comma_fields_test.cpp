// Comma-delimited observation lines: splitting, markers, every element of the
// line, the Celsius preference, the pressure rule and failed reads.
#include "parsers/comma/comma_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parsers/comma/column_locator.h"
#include "records/fixed_width.h"
#include "random_input.h"

namespace obs {
namespace {

// Drives parse_comma_line with a header line and a data line given as text, then checks the
// status, observation and report type that come back. parse locates the header's columns and
// starts the parser from a chosen observation. parse_with calls it with a full line in which one
// field is replaced, so that a case shows the effect of that field. The case tables pair such a
// field with an accessor and the expected value. Further down the numbers are worked out a second
// way, through the general field readers, and must agree exactly with the parser.
struct Parsed {
  ParseStatus status;
  Observation obs;
  std::string report_type;
};

Parsed parse(const std::string& header, const std::string& line, NameSet names = NameSet::newer,
             bool sea_level_switch = false, Observation start = {}) {
  Parsed result{ParseStatus::ok, start, "??"};
  result.status = parse_comma_line(line, locate_columns(header, names), names, sea_level_switch,
                                   result.obs, result.report_type);
  return result;
}

// A line of every element, one field of which a case replaces.
const std::vector<std::string> element_columns = {
    "Date",           "Time",          "SkyCondition",     "DryBulbFarenheit", "DryBulbCelsi",
    "DewPointFarenheit", "DewPointCelsius", "RelativeHumidity", "WindSpeed", "WindDirection",
    "StationPressure", "SeaLevelPressure", "RecordType",    "HourlyPrecip",
};
// These go by index with element_columns, so both lists must keep the same order and length. The
// Celsius fields are blank so that the Fahrenheit values 72 and 60 are the ones used until a case
// fills a Celsius field.
const std::vector<std::string> element_fields = {
    "20070412", "0953", "CLR", "72", " ", "60", " ", " 85", " 10", "270", "29.92", "30.01", "AA", " ",
};

std::string join(const std::vector<std::string>& fields) {
  std::string text;
  // A comma goes in once text holds something, so the first field must not be empty or the later
  // ones would shift a column to the left. The date fills that place in the full line.
  for (const std::string& field : fields) text += (text.empty() ? "" : ",") + field;
  return text;
}

// The column is found by its exact name in element_columns; a name that is not there leaves the
// line unchanged, and the case would then test the default fields.
Parsed parse_with(const std::string& column, const std::string& field, bool sea_level_switch = false) {
  std::vector<std::string> fields = element_fields;
  for (std::size_t k = 0; k < element_columns.size(); ++k) {
    if (element_columns[k] == column) fields[k] = field;
  }
  return parse(join(element_columns), join(fields), NameSet::newer, sea_level_switch);
}

// With five columns but two commas, the last column still takes what follows the last comma, so 3
// becomes the dry bulb and not the wind speed. The columns between get their missing values.
TEST(CommaSplitting, FewerCommasThanColumnsLeaveTheMiddleFieldsBlank) {
  // Fields 1 and 2 are "1" and "2", fields 3 and 4 blank, field 5 "3".
  const Parsed p = parse("Time,RelativeHumidity,WindSpeed,WindDirection,DryBulbFarenheit", "1,2,3");
  ASSERT_EQ(p.status, ParseStatus::ok);
  EXPECT_EQ(p.obs.hour, 10);  // "1" with blanks as zeros
  EXPECT_EQ(p.obs.relative_humidity, 2);
  EXPECT_EQ(p.obs.wind_speed, 999.0f);
  EXPECT_EQ(p.obs.wind_direction, 999);
  EXPECT_EQ(p.obs.dry_bulb, 3.0f);
}

TEST(CommaSplitting, MoreCommasThanColumnsStayInTheLastField) {
  // The last field is "AB,C" here and "A,BC" in the next line, and the report type is the first
  // two characters of it, comma included.
  EXPECT_EQ(parse("Time,RecordType", "0100,AB,C").report_type, "AB");
  EXPECT_EQ(parse("Time,RecordType", "0100,A,BC").report_type, "A,");
  // A comma ends a number field.
  EXPECT_EQ(parse("Time,DryBulbFarenheit", "0100,72,5").obs.dry_bulb, 72.0f);
  // The last field is "M,5", which is not the marker M, so it is read as a number and fails.
  EXPECT_EQ(parse("Time,DryBulbFarenheit", "0100,M,5").status, ParseStatus::conversion_error);
}

TEST(CommaSplitting, TheLastFieldCanBeAMarker) {
  // Nothing but the end of the line closes this field, and the blanks after the M in the next line
  // must not hide the marker.
  EXPECT_EQ(parse("Time,DryBulbFarenheit", "0100,M").obs.dry_bulb, 999.0f);
  EXPECT_EQ(parse("Time,DryBulbFarenheit", "0100,  M   ").obs.dry_bulb, 999.0f);
}

// One case replaces one field and looks at one element; fields that fill two elements, such as
// Time, take a case for each.
struct ElementCase {
  std::string column;
  std::string field;
  double (*element)(const Observation&);
  double expected;
};

// These accessors turn integer and float members alike into double, so that one function pointer
// type serves every table.
double day(const Observation& o) { return o.day; }
double hour(const Observation& o) { return o.hour; }
double minute(const Observation& o) { return o.minute; }
double dry_bulb(const Observation& o) { return o.dry_bulb; }
double dew_point(const Observation& o) { return o.dew_point; }
double humidity(const Observation& o) { return o.relative_humidity; }
double speed(const Observation& o) { return o.wind_speed; }
double direction(const Observation& o) { return o.wind_direction; }
double pressure(const Observation& o) { return o.pressure; }
double precipitation(const Observation& o) { return o.precipitation; }

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.column << " \"" << c.field << '"'; }

class ElementTable : public testing::TestWithParam<ElementCase> {};

TEST_P(ElementTable, ReadsTheElement) {
  const ElementCase& c = GetParam();
  const Parsed p = parse_with(c.column, c.field);
  // The status is asserted first, because after a failed read the observation still holds its
  // starting values and the comparison would mislead.
  ASSERT_EQ(p.status, ParseStatus::ok);
  EXPECT_NEAR(c.element(p.obs), c.expected, 1e-4);
}

// A lone "-" is a marker while "-7" is a number, so the whole field has to be compared and not its
// first character.
INSTANTIATE_TEST_SUITE_P(
    Markers, ElementTable,
    testing::Values(ElementCase{"DryBulbFarenheit", "null", dry_bulb, 999.0},
                    ElementCase{"DryBulbFarenheit", "M", dry_bulb, 999.0},
                    ElementCase{"DryBulbFarenheit", "-", dry_bulb, 999.0},
                    ElementCase{"DryBulbFarenheit", " ", dry_bulb, 999.0},
                    ElementCase{"DryBulbFarenheit", "-7", dry_bulb, -7.0},
                    ElementCase{"DryBulbFarenheit", "  72 ", dry_bulb, 72.0},
                    ElementCase{"DewPointFarenheit", "M", dew_point, 999.0}));

// The day is characters 7 and 8 of the date. Time is cut by position with blanks read as zeros:
// "953" gives hour 95 and, from "3 ", minute 30. The hour is not held to a range at this stage,
// and a marker leaves blanks, hence 0.
INSTANTIATE_TEST_SUITE_P(
    DateAndTime, ElementTable,
    testing::Values(ElementCase{"Date", "20070412", day, 12}, ElementCase{"Time", "0953", hour, 9},
                    ElementCase{"Time", "0953", minute, 53}, ElementCase{"Time", "953", hour, 95},
                    ElementCase{"Time", "953", minute, 30}, ElementCase{"Time", "M", hour, 0}));

// A Celsius value wins over the Fahrenheit field: -5 * 1.8 + 32 = 23, not 72. A marker or blank
// falls back to Fahrenheit. The field is five characters wide, so "-15.55" is read as -15.5.
INSTANTIATE_TEST_SUITE_P(
    CelsiusPreferred, ElementTable,
    testing::Values(ElementCase{"DryBulbCelsi", "-5", dry_bulb, 23.0},
                    ElementCase{"DryBulbCelsi", "M", dry_bulb, 72.0},
                    ElementCase{"DewPointCelsius", "-9.4", dew_point, -9.4f * 1.8f + 32.0f},
                    ElementCase{"DewPointCelsius", "-15.55", dew_point, -15.5f * 1.8f + 32.0f},
                    ElementCase{"DewPointCelsius", " ", dew_point, 60.0}));

// Speeds are multiplied by 0.86839, so 5 becomes 4.34195, and 201 is the last whole number within
// the limit. A variable direction is stored as 0, the same value that "000" gives, whereas a
// marker gives 999.
INSTANTIATE_TEST_SUITE_P(
    HumidityAndWind, ElementTable,
    testing::Values(ElementCase{"RelativeHumidity", "100", humidity, 100},
                    ElementCase{"RelativeHumidity", "85", humidity, 85},
                    ElementCase{"RelativeHumidity", " 9", humidity, 9},
                    ElementCase{"RelativeHumidity", "", humidity, 999},
                    ElementCase{"WindSpeed", " 5", speed, 4.34195},  // miles per hour to knots
                    ElementCase{"WindSpeed", "8", speed, 6.94712},
                    ElementCase{"WindSpeed", "0", speed, 0.0},
                    ElementCase{"WindSpeed", "M", speed, 999.0},
                    ElementCase{"WindSpeed", "201", speed, 174.54639},  // 90 m/s is the most
                    ElementCase{"WindSpeed", "202", speed, 999.0},      // beyond it: missing
                    ElementCase{"WindSpeed", "990", speed, 999.0},
                    ElementCase{"WindDirection", "VRB", direction, 0},
                    ElementCase{"WindDirection", "VR ", direction, 0},
                    ElementCase{"WindDirection", "50", direction, 50},
                    ElementCase{"WindDirection", "000", direction, 0},
                    ElementCase{"WindDirection", "-", direction, 999}));

// Without a decimal point the last two digits are decimals, so "5" is 0.05; a written point takes
// precedence. A blank means no precipitation and gives 0, unlike a value out of range, which gives
// 999.99. At 25.4 mm to the inch, 39.36 is 999.74 mm and 39.38 is 1000.25 mm.
INSTANTIATE_TEST_SUITE_P(
    Precipitation, ElementTable,
    testing::Values(ElementCase{"HourlyPrecip", "T", precipitation, 0.0},
                    ElementCase{"HourlyPrecip", "  T", precipitation, 0.0},
                    ElementCase{"HourlyPrecip", "0.05", precipitation, 0.05f},
                    ElementCase{"HourlyPrecip", "5", precipitation, 0.05f},
                    ElementCase{"HourlyPrecip", " ", precipitation, 0.0},
                    ElementCase{"HourlyPrecip", "39.36", precipitation, 39.36f},     // 999.8 mm is the most
                    ElementCase{"HourlyPrecip", "39.38", precipitation, 999.99f},    // beyond it: missing
                    ElementCase{"HourlyPrecip", "1234.56", precipitation, 999.99f},
                    ElementCase{"HourlyPrecip", "-2", precipitation, 999.99f}));     // none below 0

// The pressure of these files is always missing, whatever the fields hold.
INSTANTIATE_TEST_SUITE_P(
    Pressure, ElementTable,
    testing::Values(ElementCase{"StationPressure", "29.92", pressure, 9999.0},
                    ElementCase{"StationPressure", "M", pressure, 9999.0}));

// With the older names the day is characters 1 and 2 of its field, not 7 and 8 as in the newer
// date.
TEST(CommaFields, OlderNamesTakeTheDayFromTheFirstCharacters) {
  const Parsed p = parse("Day,Time,Report Type,Dry Bulb Faren,Rel Humd", "12,0953,AA,72,100", NameSet::older);
  ASSERT_EQ(p.status, ParseStatus::ok);
  EXPECT_EQ(p.obs.day, 12);
  EXPECT_EQ(p.obs.dry_bulb, 72.0f);
  EXPECT_EQ(p.obs.relative_humidity, 100);
  EXPECT_EQ(p.report_type, "AA");
  EXPECT_NEAR(parse("Time,Wind Speed", "0953,8", NameSet::older).obs.wind_speed, 6.94712, 1e-4);  // miles per hour
}

TEST(CommaFields, ColumnsNotLocatedGiveTheirMissingValues) {
  Observation start;
  // These stand for values left by an earlier line; the parser must overwrite them even though the
  // header names no sky condition.
  start.sky_cover = 7;
  start.ceiling_text = "050";
  const Parsed p = parse("Date,Time,RecordType", "20070412,0953,SP", NameSet::newer, false, start);
  ASSERT_EQ(p.status, ParseStatus::ok);
  EXPECT_EQ(p.obs.dry_bulb, 999.0f);
  EXPECT_EQ(p.obs.dew_point, 999.0f);
  EXPECT_EQ(p.obs.relative_humidity, 999);
  EXPECT_EQ(p.obs.wind_speed, 999.0f);
  EXPECT_EQ(p.obs.wind_direction, 999);
  EXPECT_EQ(p.obs.pressure, 9999.0f);
  // Precipitation is the exception here: a column that was not located gives 0, not a missing
  // code.
  EXPECT_EQ(p.obs.precipitation, 0.0f);
  EXPECT_EQ(p.obs.sky_cover, 99);       // no sky condition: missing, not the earlier line's
  EXPECT_EQ(p.obs.ceiling_text, "   ");
  EXPECT_EQ(p.report_type, "SP");
}

TEST(CommaFields, SkyConditionOfTheLine) {
  // The ceiling comes from the broken layer at 070, not from the lower scattered one at 045, and
  // the CB after the height does not stop the reading.
  Parsed p = parse_with("SkyCondition", "SCT045CB BKN070");
  EXPECT_EQ(p.obs.sky_cover, 7);
  EXPECT_EQ(p.obs.ceiling_text, "070");
  p = parse_with("SkyCondition", "M");
  EXPECT_EQ(p.obs.sky_cover, 99);
  EXPECT_EQ(p.obs.ceiling_text, "   ");
}

// Blanks around the field are dropped before two characters are taken, and a shorter field is
// filled with blanks, so a marker ends up as two blanks.
TEST(CommaFields, ReportTypeIsTwoCharacters) {
  EXPECT_EQ(parse_with("RecordType", "AA").report_type, "AA");
  EXPECT_EQ(parse_with("RecordType", " SP ").report_type, "SP");
  EXPECT_EQ(parse_with("RecordType", "M").report_type, "  ");
  EXPECT_EQ(parse_with("RecordType", "A").report_type, "A ");
}

// Unreadable text shows which column is read, since the pressure itself cannot: it stays 9999 even
// for a good value. The switch selects sea level when true and station when false, and bad text in
// the other column must not fail the line.
TEST(CommaFields, OnlyTheSelectedPressureColumnIsRead) {
  EXPECT_EQ(parse_with("StationPressure", "BAD").status, ParseStatus::conversion_error);
  EXPECT_EQ(parse_with("StationPressure", "BAD", true).status, ParseStatus::ok);
  EXPECT_EQ(parse_with("SeaLevelPressure", "BAD", true).status, ParseStatus::conversion_error);
  EXPECT_EQ(parse_with("SeaLevelPressure", "BAD", false).status, ParseStatus::ok);
  EXPECT_EQ(parse_with("SeaLevelPressure", "30.01", true).obs.pressure, 9999.0f);
}

// The numbers of a line against the field readers on the field's columns,
// the general path of the parser's one-step reading of plain fields.
struct NumberColumn {
  std::string column;
  // The first character counts from 1 within the cleaned field, and a longer field is cut at the
  // width: a width of 3 takes 123 from "12345".
  int first, width, decimals;  // decimals < 0: an integer field
  BlankMode mode;
  double (*element)(const Observation&);
  float unit = 1.0f;  // what the observation holds of the number read: knots in a mile per hour for speeds
  // The element's range: a number outside it is the missing code (a direction may also be 990, variable).
  double low = -1e30;
  // Both limits are in the unit of the field and are compared before the unit factor is applied,
  // so the 201.4 for wind speed is in miles per hour.
  double high = 1e30;
  // The default 0 is never used by the Time and Date rows, whose limits are left wide open.
  double missing = 0;
};

// Time has two rows because its one field fills both hour and minute; expect_general_number relies
// on rows with the same column name to find such pairs.
const std::vector<NumberColumn> number_columns = {
    {"DryBulbFarenheit", 1, 5, 0, BlankMode::ignored, dry_bulb, 1.0f, -130, 140, 999},
    {"WindSpeed", 1, 3, 0, BlankMode::ignored, speed, 0.86839f, 0, 201.4, 999},
    {"HourlyPrecip", 1, 8, 2, BlankMode::ignored, precipitation, 1.0f, 0, 39.36, 999.99f},  // 999.8 mm
    {"RelativeHumidity", 1, 3, -1, BlankMode::ignored, humidity, 1.0f, 0, 100, 999},
    {"WindDirection", 1, 3, -1, BlankMode::ignored, direction, 1.0f, 0, 360, 999},
    {"Time", 1, 2, -1, BlankMode::zeros, hour},
    {"Time", 3, 2, -1, BlankMode::zeros, minute},
    {"Date", 7, 2, -1, BlankMode::zeros, day},
};

// The field as the splitter gives it: no blanks around it, markers blank.
std::string cleaned(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // For "  72 " the first kept character is at 2 and the last at 3, so the length is 3 + 1 - 2 =
  // 2.
  const std::string field = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  // Just the exact markers become blank; "MM" stays and must fail as a number.
  return field == "M" || field == "-" || field == "null" ? "" : field;
}

// The element read by the general field readers, false when they fail.
bool general_number(const NumberColumn& c, const std::string& text, double& value) {
  // The cleaned text is kept in a named string because cut is a view that may point into it.
  const std::string field = cleaned(text);
  if (field.empty()) return false;  // blank values are not compared here
  const std::string_view cut = columns(field, c.first, c.width);
  if (c.decimals < 0) {
    // The odd starting value, here and for the real number below, would show up in the comparison
    // if a reader reported ok without storing a number.
    int number = -12345;
    if (read_integer_field(cut, c.width, c.mode, number) != FieldStatus::ok) return false;
    value = number;
    return true;
  }
  float number = -12345.0f;
  // The mode of the row matters for integer fields alone; the rows read as real numbers all have
  // BlankMode::ignored.
  if (read_real_field(cut, c.width, c.decimals, BlankMode::ignored, number) != FieldStatus::ok) return false;
  value = number;
  return true;
}

// Works out status and value from the field readers, then requires the same of the parser. Blank,
// trace and variable texts are left out, since the parser gives them meanings that the readers do
// not know.
void expect_general_number(const NumberColumn& c, const std::string& text) {
  double expected = 0;
  bool readable = general_number(c, text, expected);
  for (const NumberColumn& other : number_columns) {  // hour and minute share their field
    double ignored = 0;
    // The line fails if either part of a shared field fails. "29.92" as a Time is cut into 29 for
    // the hour and .9 for the minute, and both have to be readable.
    if (other.column == c.column) readable = readable && general_number(other, text, ignored);
  }
  // The test for an empty text must stay first, because front() must not be called on an empty
  // string.
  if (cleaned(text).empty() || (c.column == "HourlyPrecip" && cleaned(text) == "T") ||
      (c.column == "WindDirection" && cleaned(text).front() == 'V')) {
    return;  // blank values, trace and variable have their own tests
  }
  const Parsed p = parse_with(c.column, text);
  ASSERT_EQ(p.status, readable ? ParseStatus::ok : ParseStatus::conversion_error) << c.column << " \"" << text << '"';
  if (!readable) return;
  // The range is applied to the number as read. "99999999" as a wind speed is cut to 999, lies
  // above 201.4 and so becomes the missing code. A direction of 990 passes through unchanged.
  if ((expected < c.low || expected > c.high) && !(c.column == "WindDirection" && expected == 990)) {
    expected = c.missing;
  } else if (expected < 990.0) {
    // The product is taken in single precision to round as the stored float does; in double
    // precision the exact comparison below could fail on the last digits.
    expected = static_cast<float>(expected) * c.unit;  // missing codes stay as they are
  }
  EXPECT_EQ(c.element(p.obs), expected) << c.column << " \"" << text << '"';
}

// Each text goes through every column, whatever it was written for. The long ones test the cut at
// the width: relative humidity takes 214 from "2147483648", which is above 100 and so gives 999.
TEST(CommaNumbers, PlainAndOtherFieldsReadAsTheFieldReadersReadThem) {
  const std::vector<std::string> texts = {
      "0", "-0", "+5", "-7", "5.", ".5", "-.5", "1.5", "-4.6", "29.92", "12345", "123456", "1234567",
      "12345678", "99999999", "0.0000001", "1 2", "1  ", "  1", "+", "-", ".", "1e2", "1E", "1+2", "9.5",
      "VR", "T", "0953", "953", "20070412", "200704", "2147483648", "-2147483648", "00000000012", "1.2.3",
  };
  for (const NumberColumn& c : number_columns) {
    for (const std::string& text : texts) expect_general_number(c, text);
  }
  // Random short fields of digits, signs, points, blanks and an exponent.
  const std::string alphabet = "01234567890123456789+-. E";
  test::RandomInput random(99u);
  for (int n = 0; n < 3000; ++n) {
    // Twenty of the alphabet's 25 characters are digits, so many texts are readable numbers.
    // Lengths run from 1 to 10, past the widest field of 8, so the cut is tested too.
    const std::string text = random.text(1 + random.below(10u), alphabet);
    for (const NumberColumn& c : number_columns) expect_general_number(c, text);
  }
}

struct FailureCase {
  std::string column;
  std::string field;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.column << " \"" << c.field << '"'; }

class NotANumber : public testing::TestWithParam<FailureCase> {};

// A failed read must change nothing, even when the bad field is the last in the line and those
// before it were readable. The starting values differ from what the line holds (day 12, dry bulb
// 72), so a partial write would show.
TEST_P(NotANumber, IsAConversionErrorAndLeavesTheObservation) {
  Observation start;
  start.day = 5;
  start.dry_bulb = 50.0f;
  start.ceiling_text = "010";
  std::vector<std::string> fields = element_fields;
  for (std::size_t k = 0; k < element_columns.size(); ++k) {
    if (element_columns[k] == GetParam().column) fields[k] = GetParam().field;
  }
  const Parsed p = parse(join(element_columns), join(fields), NameSet::newer, false, start);
  EXPECT_EQ(p.status, ParseStatus::conversion_error);
  EXPECT_EQ(p.obs.day, 5);
  EXPECT_EQ(p.obs.dry_bulb, 50.0f);
  EXPECT_EQ(p.obs.ceiling_text, "010");
  EXPECT_EQ(p.report_type, "??");
}

// Each text comes close to something accepted: "TRACE" is not T, and "VR" means variable for a
// direction but not for a speed. "n/a" in the Celsius column fails the line although a good
// Fahrenheit value is there, because only a blank or marker falls back. In "09:53" the hour can be
// read, but the minute is cut to ":5".
INSTANTIATE_TEST_SUITE_P(
    Fields, NotANumber,
    testing::Values(FailureCase{"DryBulbFarenheit", "MM"}, FailureCase{"DryBulbFarenheit", "7x"},
                    FailureCase{"DryBulbCelsi", "n/a"}, FailureCase{"RelativeHumidity", "9.5"},
                    FailureCase{"WindSpeed", "VR"}, FailureCase{"WindDirection", "2a0"},
                    FailureCase{"Time", "09:53"}, FailureCase{"Date", "2007041A"},
                    FailureCase{"HourlyPrecip", "TRACE"}));

}  // namespace
}  // namespace obs
