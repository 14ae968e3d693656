// LCD rows: columns by name, the quote-aware split (the block scan against the
// field-by-field one), dates, and the elements of standard and metric rows.
#include "parsers/lcd/lcd_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "derived/missing_values.h"
#include "derived/unit_conversions.h"
#include "parsers/comma_scan.h"
#include "parsers/lcd/lcd_split.h"
#include "parsers/lcd/lcd_units.h"
#include "test_support.h"

namespace obs {
namespace {

// The tests follow an LCD row stage by stage. A header line gives the LcdColumns, a row is split
// by them into fields that view its text, and read_lcd_elements turns the fields into an
// Observation and its LcdFindings. The LcdElements tests start from a Row of valid values, change
// some of them and go through read_row. Row::line() writes its values in the order of this header,
// 22 columns counted from 0, so the two must be changed together. The fast scans are checked
// against the plain ones, so those have to stay independent of them.
const std::string standard_header =
    "STATION,DATE,REPORT_TYPE,SOURCE,HourlyAltimeterSetting,HourlyDewPointTemperature,HourlyDryBulbTemperature,"
    "HourlyPrecipitation,HourlyPresentWeatherType,HourlyPressureChange,HourlyPressureTendency,"
    "HourlyRelativeHumidity,HourlySeaLevelPressure,HourlySkyConditions,HourlyStationPressure,HourlyVisibility,"
    "HourlyWetBulbTemperature,HourlyWindDirection,HourlyWindGustSpeed,HourlyWindSpeed,REM,REPORT_TYPE";

LcdColumns columns_of(const std::string& header) {
  LcdColumns columns;
  // EXPECT and not ASSERT, since a fatal assertion returns without a value and so compiles only in
  // a function returning void.
  EXPECT_EQ(locate_lcd_columns(header, columns), LcdHeaderStatus::ok) << header;
  return columns;
}

TEST(LcdColumns, FoundByNameQuotedOrNotTheFirstOfTwoCounting) {
  const LcdColumns plain = columns_of(standard_header);
  EXPECT_EQ(plain.position[static_cast<std::size_t>(LcdColumn::date)], 1);
  // REPORT_TYPE stands at 2 and again at 21; the later one must not replace the first.
  EXPECT_EQ(plain.position[static_cast<std::size_t>(LcdColumn::report_type)], 2);
  EXPECT_EQ(plain.position[static_cast<std::size_t>(LcdColumn::wind_speed)], 19);
  EXPECT_EQ(plain.position[static_cast<std::size_t>(LcdColumn::sky_conditions)], 13);
  // One more than the last position needed, 19 for HourlyWindSpeed, so that a split can stop
  // there.
  EXPECT_EQ(plain.wanted, 20u);  // REM and the second REPORT_TYPE are not split

  // The three bytes in front are the UTF-8 byte order mark, which must not become part of the
  // first name. The blanks inside the quotes of the last name are dropped too.
  const LcdColumns quoted = columns_of("\xEF\xBB\xBF\"STATION\",\"DATE\",\"NAME\",\" HourlyWindSpeed \"");
  EXPECT_EQ(quoted.position[static_cast<std::size_t>(LcdColumn::date)], 1);
  EXPECT_EQ(quoted.position[static_cast<std::size_t>(LcdColumn::wind_speed)], 3);
  // A column the header lacks has the position -1 and is no error; DATE is the one that must be
  // there.
  EXPECT_EQ(quoted.position[static_cast<std::size_t>(LcdColumn::dry_bulb)], -1);

  LcdColumns none;
  // Names are matched with their case: Date is not DATE.
  EXPECT_EQ(locate_lcd_columns("STATION,Date,HourlyWindSpeed", none), LcdHeaderStatus::no_date_column);
}

TEST(LcdSplit, BlockScanGivesTheFieldsOfTheCharacterScan) {
  // Empty fields, commas and doubled quotes inside quotes, a quote never closed and text after a
  // closing quote: input on which two scans could easily part ways. The malformed lines have no
  // expected fields here, only the demand that both scans agree.
  const std::string lines[] = {
      "",
      "a",
      "a,b,c",
      ",,,,",
      "1,\"LINCOLN AIRPORT, NE US\",3,4",
      "\"72219013874\",\"2020-01-01T00:52:00\",\"FM-15\"",
      "\"say \"\"hi\"\", then\",x",
      "\"unclosed, field",
      "a,\"b\"junk,c",
      std::string(70, ',') + "x",
  };
  for (const std::string& line : lines) {
    // Fewer fields than the line has, as many, and more: a,b,c is cut short at 1 and 2, and gives
    // its 3 for 5 and 40.
    for (std::size_t wanted : {1u, 2u, 3u, 5u, 40u}) {
      // Room for exactly the number wanted; a split that wrote one view more would run past the
      // end.
      std::vector<std::string_view> fast(wanted), general(wanted);
      const std::size_t n = split_lcd_fields(line, wanted, fast.data());
      // Fatal, because the loop below indexes both vectors up to n.
      ASSERT_EQ(n, split_lcd_fields_general(line, wanted, general.data())) << line;
      for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(fast[k], general[k]) << line << " field " << k;
    }
  }
  std::vector<std::string_view> fields(3);
  ASSERT_EQ(split_lcd_fields("1,\"LINCOLN AIRPORT, NE US\",3", 3, fields.data()), 3u);
  // Without its quotes, and with the comma inside them kept as text.
  EXPECT_EQ(fields[1], "LINCOLN AIRPORT, NE US");
  EXPECT_EQ(fields[2], "3");
}

// Fields of the whole line: commas outside quotes, plus one. The count of the
// split and the block count of commas agree with the character scans.
TEST(LcdSplit, FieldsOfTheWholeLine) {
  // The expected counts are written out by hand, so that an error shared by both scans would show.
  // The long lines reach far beyond the 40 fields wanted at most.
  const struct {
    std::string line;
    std::size_t fields;
  } cases[] = {
      {"", 1},
      {"a", 1},
      {"a,b,c", 3},
      {",,,,", 5},
      {"1,\"LINCOLN AIRPORT, NE US\",3,4", 4},
      {"\"say \"\"hi\"\", then\",x", 2},
      {"\"unclosed, field", 1},
      {"a,\"b\"junk,c", 3},
      {std::string(70, ',') + "x", 71},
      {std::string(5000, ','), 5001},
      {std::string(300, 'x') + "," + std::string(17, 'y') + ",\"q,q\"", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(count_lcd_fields(c.line), c.fields) << c.line;
    // The count is of the whole line whatever the number wanted: a,b,c gives 3 even when a single
    // field is split off.
    for (std::size_t wanted : {1u, 2u, 3u, 40u}) {
      std::vector<std::string_view> fields(wanted);
      std::size_t count = 0;
      split_and_count_lcd_fields(c.line, wanted, fields.data(), count);
      EXPECT_EQ(count, c.fields) << c.line << " wanted " << wanted;
    }
  }
  for (std::size_t length = 0; length < 600; ++length) {
    std::string line(length, 'x');
    // The steps are 1, 2 and 4 in turn, which puts commas at 0, 1, 3, 7, 8, 10, 14 and so on:
    // neighbours as well as gaps, at positions that shift against any block of a power of two.
    for (std::size_t k = 0; k < length; k += 1 + k % 7) line[k] = ',';
    // The quote may take the place of a comma, as at length 3, where both fall on position 1. The
    // expected count is therefore taken from the plain scan and not worked out from the length.
    if (length % 5 == 3) line[length / 2] = '"';
    const CommaCount block = count_commas(line);
    const CommaCount single = count_commas_portable(line);
    EXPECT_EQ(block.commas, single.commas) << length;
    EXPECT_EQ(block.quoted, single.quoted) << length;
    // 40 is passed as the limit, and the array has comma_scan_slack entries on top of it.
    std::uint16_t offsets[40 + comma_scan_slack];
    const LineCommas scan = find_and_count_commas(line, 40, offsets);
    // The commas past the limit are counted as well: the line of 599 characters has 258 of them.
    EXPECT_EQ(scan.commas, single.commas) << length;
    EXPECT_EQ(scan.quoted, single.quoted) << length;
  }
}

TEST(LcdRows, ARowOfAnotherFieldCountThanTheColumnNames) {
  const LcdColumns columns = columns_of(standard_header);
  EXPECT_EQ(columns.field_count, 22u);
  std::vector<std::string_view> scratch;
  const std::string row = "72219013874,2020-01-02T01:52:00,FM-15,7,30.00,29,47,0,,,,50,30.16,CLR:00,28.9,10,39,200,,3,"
                          "MET KATL,FM-15";
  EXPECT_TRUE(has_every_column(split_lcd_row(row, columns, scratch), columns));
  // The comma adds a 23rd field. The fields view the temporary row + ",", which lives to the end
  // of this statement, so they must be used within it.
  EXPECT_FALSE(has_every_column(split_lcd_row(row + ",", columns, scratch), columns));
  // The first 40 characters end just after the fourth comma, which leaves five fields.
  EXPECT_FALSE(has_every_column(split_lcd_row(row.substr(0, 40), columns, scratch), columns));
  std::string one_less = row;
  // Erasing the comma before 29 joins two fields into 30.0029, and the values after it move one
  // column to the left. They would still read as numbers, under the wrong names; the count of 21
  // is what gives the row away.
  one_less.erase(one_less.find(",29,"), 1);
  const LcdFields shifted = split_lcd_row(one_less, columns, scratch);
  EXPECT_EQ(shifted.count, 21u);
  EXPECT_FALSE(has_every_column(shifted, columns));
}

TEST(LcdDate, TwelveCharactersOfDateAndTimeOrFalse) {
  // Used again by the calls below. Its content after a refused date is not checked, so no caller
  // should count on it.
  std::string timestamp;
  ASSERT_TRUE(lcd_timestamp("2020-01-01T00:52:00", timestamp));
  EXPECT_EQ(timestamp, "202001010052");
  // The seconds may be left out; they do not appear in the timestamp either way.
  ASSERT_TRUE(lcd_timestamp("2023-12-31T23:59", timestamp));
  EXPECT_EQ(timestamp, "202312312359");
  // Seconds that are given must still be digits, though they are dropped. Hour 24 is refused
  // rather than carried to the next day, and so is a zone letter after the time.
  for (const char* bad : {"", "2020-01-01", "2020-13-01T00:52:00", "2020-01-00T00:52:00", "2020-01-01T24:00:00",
                          "2020-01-01T00:60:00", "2020-01-01 00:52:00", "2020/01/01T00:52:00", "2020-01-01T00:52:0x",
                          "20x0-01-01T00:52:00", "2020-01-01T00:52:00Z"}) {
    EXPECT_FALSE(lcd_timestamp(bad, timestamp)) << bad;
  }
}

// Text and not numbers, so that a test can put markers, suffixes or nonsense into a field. The
// defaults are in standard units and give a row without findings.
struct Row {
  std::string date = "2020-01-01T00:52:00", type = "FM-15", dew = "29", dry = "40", precip = "0", humidity = "65",
              sea_level = "30.03", sky = "FEW:02 250", station = "28.93", direction = "280", speed = "9",
              altimeter = "30.03";
  // The runs of commas are columns left empty: the three between precipitation and humidity, and
  // the wind gust. REM holds just MET, so no variable wind can come from it.
  std::string line() const {
    return "72219013874," + date + "," + type + ",7," + altimeter + "," + dew + "," + dry + "," + precip + ",,,," + humidity +
           "," + sea_level + "," + sky + "," + station + ",10.00,35," + direction + ",," + speed + ",MET,FM-15";
  }
};

// The findings hold views of the row's text, which is gone once read_row returns; the two strings
// keep what those views showed.
struct Read {
  LcdStatus status;
  Observation obs;
  LcdFindings findings;
  std::string first_implausible;  // the field of findings, which views the row, copied
  std::string unknown_sky_layer;  // the same
};

// By default the row is read in standard units, with the station pressure and with no elevation,
// so that nothing is computed from the altimeter setting.
Read read_row(const Row& row, LcdUnits units = LcdUnits::standard, bool sea_level = false,
              std::optional<float> altimeter_elevation = std::nullopt) {
  std::vector<std::string_view> scratch;
  // Kept in a variable because the fields view it until the elements are read and the findings
  // copied.
  const std::string line = row.line();
  const LcdFields fields = split_lcd_row(line, columns_of(standard_header), scratch);
  Read result;
  // 55 is no cover a row can give, so a test can tell whether the reader wrote the element.
  result.obs.sky_cover = 55;  // not kept from an earlier line
  // Starts as true so that a case expecting false proves the reader sets it, and does not just
  // find it so.
  result.obs.pressure_from_altimeter = true;
  result.status = read_lcd_elements(fields, units, sea_level, result.obs, result.findings, altimeter_elevation);
  // Copied while the line still exists; after that the view is emptied, so that no test can read
  // through it.
  result.first_implausible = result.findings.first_implausible;
  result.findings.first_implausible = {};
  result.unknown_sky_layer = result.findings.unknown_sky_layer;
  result.findings.unknown_sky_layer = {};
  return result;
}

// Under "stnprs" a row without a station pressure gives the one of its
// altimeter setting at the control record's elevation: 29.92 inches (about
// the standard sea-level pressure) at 1000 m is the standard atmosphere's
// 899 hPa there; 1017.9 hPa at 205 m is 993.4 hPa (worked out by hand in the
// fixture isd_ohare_altimeter_only).
TEST(LcdElements, StationPressureFromTheAltimeterSetting) {
  // 28.93 inches are 979.7 hPa, hence 980. The expected 9999 is the missing pressure in millibars.
  // The metric setting of 1200.0 is refused by its own range, so no station pressure is computed
  // from it.
  const struct {
    const char* what;
    const char* station;
    const char* altimeter;
    LcdUnits units;
    std::optional<float> elevation;
    int millibars;
    bool computed;
  } cases[] = {
      {"standard units", "", "29.92", LcdUnits::standard, 1000.0f, 899, true},
      {"metric units", "", "1017.9", LcdUnits::metric, 205.0f, 993, true},
      {"missing marker", "M", "1017.9", LcdUnits::metric, 205.0f, 993, true},
      {"a station pressure given wins", "28.93", "29.92", LcdUnits::standard, 1000.0f, 980, false},
      {"no elevation: not asked", "", "29.92", LcdUnits::standard, std::nullopt, 9999, false},
      {"no altimeter setting", "", "", LcdUnits::standard, 1000.0f, 9999, false},
      {"a setting out of range", "", "1200.0", LcdUnits::metric, 205.0f, 9999, false},
  };
  for (const auto& c : cases) {
    Row row;
    row.station = c.station;
    row.altimeter = c.altimeter;
    const Read r = read_row(row, c.units, false, c.elevation);
    ASSERT_EQ(r.status, LcdStatus::ok) << c.what;
    EXPECT_EQ(millibars_from_inches(r.obs.pressure), c.millibars) << c.what;
    // The flag is true only where the pressure was computed, not where one was given or none could
    // be had.
    EXPECT_EQ(r.obs.pressure_from_altimeter, c.computed) << c.what;
  }
  Row row;
  row.station = "";
  // With sea-level pressure asked for, the elevation plays no part: a station pressure computed
  // for 1000 m would be far below 30.03.
  EXPECT_FLOAT_EQ(read_row(row, LcdUnits::standard, true, 1000.0f).obs.pressure, 30.03f);  // the sea-level column
  row.altimeter = "29.92s";
  // A setting marked with s is suspect: it is counted and not used, so the pressure stays missing.
  const Read suspect = read_row(row, LcdUnits::standard, false, 1000.0f);
  EXPECT_EQ(suspect.obs.pressure, 9999.0f);
  EXPECT_EQ(suspect.findings.suspect_values, 1);
  row.altimeter = "high";
  // The setting is needed here, so text in it fails the row just as it would in the pressure
  // column itself.
  EXPECT_EQ(read_row(row, LcdUnits::standard, false, 1000.0f).status, LcdStatus::not_a_number);
}

TEST(LcdElements, StandardRowIsReadInTheObservationsUnits) {
  const Read r = read_row(Row{});
  ASSERT_EQ(r.status, LcdStatus::ok);
  EXPECT_FLOAT_EQ(r.obs.dry_bulb, 40.0f);
  EXPECT_FLOAT_EQ(r.obs.dew_point, 29.0f);
  EXPECT_EQ(r.obs.relative_humidity, 65);
  EXPECT_EQ(r.obs.wind_direction, 280);
  EXPECT_NEAR(r.obs.wind_speed * 0.51444f, 4.02336f, 1e-5f);  // 9 mph in m/s
  EXPECT_FLOAT_EQ(r.obs.pressure, 28.93f);
  EXPECT_FLOAT_EQ(r.obs.precipitation, 0.0f);
  EXPECT_EQ(r.obs.sky_cover, 3);  // FEW:02
  // Few clouds make no ceiling, which is written as three dashes and is not the same as a missing
  // one, three blanks.
  EXPECT_EQ(r.obs.ceiling_text, "---");
  EXPECT_EQ(r.findings.suspect_values, 0);
  EXPECT_TRUE(r.findings.station_pressure_read);
  // The flag for sea level picks the other pressure column of the same row.
  EXPECT_FLOAT_EQ(read_row(Row{}, LcdUnits::standard, true).obs.pressure, 30.03f);
}

TEST(LcdElements, MetricRowIsConvertedToTheObservationsUnits) {
  Row row;
  row.dry = "-3.3";
  row.dew = "-5";
  row.speed = "2.6";
  row.station = "966.5";
  row.precip = "4.3";
  // Two layers, so that cover and ceiling come from different ones: the overcast gives the 10
  // tenths, the lower broken layer the height.
  row.sky = "BKN:07 8.23 OVC:08 10.06";
  const Read r = read_row(row, LcdUnits::metric);
  ASSERT_EQ(r.status, LcdStatus::ok);
  // -3.3 * 1.8 + 32 = 26.06.
  EXPECT_NEAR(r.obs.dry_bulb, 26.06f, 1e-4f);
  EXPECT_NEAR(r.obs.dew_point, 23.0f, 1e-4f);
  EXPECT_NEAR(r.obs.wind_speed * 0.51444f, 2.6f, 1e-5f);
  EXPECT_NEAR(r.obs.pressure * 1013.2f / 29.92f, 967.0f, 1e-3f);  // whole hectopascals, the half away from zero
  EXPECT_NEAR(r.obs.precipitation, 0.1692913f, 1e-6f);  // 4.3 mm in inches
  EXPECT_EQ(r.obs.sky_cover, 10);
  EXPECT_EQ(r.obs.ceiling_text, "027");  // 823 m is 2700 ft
}

// The expected values are in the observation's units, Fahrenheit, knots and inches, with the
// missing value of the element where nothing can be read.
struct ValueCase {
  const char* what;
  Row row;
  int suspect;
  float dry_bulb, wind_speed, precipitation;
  int direction, humidity;
};

// Takes a plain function pointer, to which a lambda without captures converts; this lets a table
// write its changed row in place.
Row with(void (*change)(Row&)) {
  Row row;
  change(row);
  return row;
}

// Numbers outside their element's range, or not finite, are missing and
// counted, the large and the small alike; the bounds themselves are kept.
TEST(LcdElements, ValuesOutOfRangeAreMissingAndCounted) {
  // These values index the arrays field, columns and missing below, so the three must keep this
  // order.
  enum Element { dry, humidity, direction, speed, pressure };
  const struct {
    const char* value;
    Element element;
    LcdUnits units;
    bool sea_level;
    bool kept;
  } cases[] = {
      {"-130", dry, LcdUnits::standard, false, true},  // -90 C
      {"140", dry, LcdUnits::standard, false, true},   // +60 C
      {"-131", dry, LcdUnits::standard, false, false},
      {"141", dry, LcdUnits::standard, false, false},
      {"-1e38", dry, LcdUnits::standard, false, false},
      {"1e38", dry, LcdUnits::standard, false, false},
      {"-90", dry, LcdUnits::metric, false, true},
      {"60.1", dry, LcdUnits::metric, false, false},
      {"-1.9e38", dry, LcdUnits::metric, false, false},
      {"0", humidity, LcdUnits::standard, false, true},
      {"100", humidity, LcdUnits::standard, false, true},
      {"-5", humidity, LcdUnits::standard, false, false},
      {"150", humidity, LcdUnits::standard, false, false},
      {"1e30", humidity, LcdUnits::standard, false, false},
      {"0", direction, LcdUnits::standard, false, true},
      {"360", direction, LcdUnits::standard, false, true},
      {"990", direction, LcdUnits::standard, false, true},
      {"-10", direction, LcdUnits::standard, false, false},
      {"361", direction, LcdUnits::standard, false, false},
      {"400", direction, LcdUnits::standard, false, false},
      {"0", speed, LcdUnits::standard, false, true},
      {"-5", speed, LcdUnits::standard, false, false},
      {"-3e38", speed, LcdUnits::metric, false, false},
      {"3e38", speed, LcdUnits::metric, false, false},  // beyond the reals in knots
      {"0", pressure, LcdUnits::standard, false, false},
      {"-3", pressure, LcdUnits::standard, false, false},
      {"13.3", pressure, LcdUnits::standard, false, true},   // 450 hPa
      {"13.2", pressure, LcdUnits::standard, false, false},
      {"450", pressure, LcdUnits::metric, false, true},
      {"600", pressure, LcdUnits::metric, false, true},
      {"449", pressure, LcdUnits::metric, false, false},
      {"1090", pressure, LcdUnits::metric, false, true},
      {"1091", pressure, LcdUnits::metric, false, false},
      {"860", pressure, LcdUnits::metric, true, true},
      {"859", pressure, LcdUnits::metric, true, false},
      {"32.2", pressure, LcdUnits::standard, true, false},  // above 1090 hPa
  };
  for (const auto& c : cases) {
    Row row;
    // The defaults are in standard units: read as hectopascals, a pressure of 28.93 or 30.03 would
    // be out of range itself and add to the count of a case about another element.
    if (c.units == LcdUnits::metric) {
      row.dry = "4";
      row.station = "1000";
      row.sea_level = "1010";
    }
    // Pointers into this turn's row; the last one is the pressure column that the case reads.
    std::string* field[] = {&row.dry, &row.humidity, &row.direction, &row.speed,
                            c.sea_level ? &row.sea_level : &row.station};
    *field[c.element] = c.value;
    const Read r = read_row(row, c.units, c.sea_level);
    ASSERT_EQ(r.status, LcdStatus::ok) << c.value;
    // Exactly one value is counted, so the other elements of the row must be in range.
    EXPECT_EQ(r.findings.implausible_values, c.kept ? 0 : 1) << c.value;
    // The field and the column of the value out of range, for the warning.
    const char* columns[] = {"HourlyDryBulbTemperature", "HourlyRelativeHumidity", "HourlyWindDirection",
                             "HourlyWindSpeed", c.sea_level ? "HourlySeaLevelPressure" : "HourlyStationPressure"};
    // The text as it stands in the row, not the number read from it.
    EXPECT_EQ(r.first_implausible, c.kept ? "" : c.value);
    EXPECT_EQ(r.findings.first_implausible_column, c.kept ? "" : columns[c.element]) << c.value;
    // Compared exactly, because a missing element is set to its constant and not computed.
    const bool missing[] = {r.obs.dry_bulb == observed_temperature_missing,
                            r.obs.relative_humidity == humidity_missing,
                            r.obs.wind_direction == wind_direction_missing,
                            r.obs.wind_speed == observed_wind_speed_missing,
                            r.obs.pressure == observed_pressure_missing};
    EXPECT_EQ(missing[c.element], !c.kept) << c.value;
  }
}

TEST(LcdElements, MarkersSuffixesTraceAndVariableWind) {
  constexpr float nine_mph_in_knots = 7.8208537f;  // 9 * 0.44704 / 0.51444
  // Empty fields and the markers M and * are missing without being counted, while a trailing s
  // makes a value missing and counted: three in the suspect row. A trace of precipitation is 0.0,
  // but M gives 999.99. VRB becomes direction 990, apart from the 999 of a missing one.
  const ValueCase cases[] = {
      {"empty", with([](Row& r) { r.dry = ""; r.speed = ""; r.direction = ""; r.humidity = ""; }), 0, 999.0f, 999.0f,
       0.0f, 999, 999},
      {"M and *", with([](Row& r) { r.dry = "M"; r.speed = "*"; r.direction = "M"; r.humidity = "*"; }), 0, 999.0f,
       999.0f, 0.0f, 999, 999},
      {"suspect", with([](Row& r) { r.dry = "72s"; r.precip = "0.07s"; r.humidity = "65s"; }), 3, 999.0f,
       nine_mph_in_knots, 999.99f, 280, 999},
      {"precipitation M", with([](Row& r) { r.precip = "M"; }), 0, 40.0f, nine_mph_in_knots, 999.99f, 280, 65},
      {"trace and variable", with([](Row& r) { r.precip = "T"; r.direction = "VRB"; }), 0, 40.0f,
       nine_mph_in_knots, 0.0f, 990, 65},
      {"calm", with([](Row& r) { r.direction = "0"; r.speed = "0"; }), 0, 40.0f, 0.0f, 0.0f, 0, 65},
      {"precipitation", with([](Row& r) { r.precip = "0.83"; }), 0, 40.0f, nine_mph_in_knots, 0.83f, 280,
       65},
      {"blanks around", with([](Row& r) { r.dry = " 41 "; }), 0, 41.0f, nine_mph_in_knots, 0.0f, 280, 65},
  };
  for (const ValueCase& c : cases) {
    const Read r = read_row(c.row);
    ASSERT_EQ(r.status, LcdStatus::ok) << c.what;
    // Told apart from the values: a field can be missing with no suspect value behind it.
    EXPECT_EQ(r.findings.suspect_values, c.suspect) << c.what;
    EXPECT_FLOAT_EQ(r.obs.dry_bulb, c.dry_bulb) << c.what;
    EXPECT_FLOAT_EQ(r.obs.wind_speed, c.wind_speed) << c.what;
    EXPECT_FLOAT_EQ(r.obs.precipitation, c.precipitation) << c.what;
    EXPECT_EQ(r.obs.wind_direction, c.direction) << c.what;
    EXPECT_EQ(r.obs.relative_humidity, c.humidity) << c.what;
  }
}

TEST(LcdElements, TextThatIsNotANumberIsAnErrorAndLeavesTheObservation) {
  // The plus turns a lambda into a function pointer. Without it the lambdas would have types of
  // their own, and the list could not be deduced. One s is a suffix, so 9ss is no number; VR is
  // not VRB.
  for (void (*change)(Row&) : {+[](Row& r) { r.dry = "warm"; }, +[](Row& r) { r.speed = "9ss"; },
                               +[](Row& r) { r.station = "29.1.2"; }, +[](Row& r) { r.sky = "BKN:07 low"; },
                               +[](Row& r) { r.direction = "VR"; }}) {
    const Read r = read_row(with(change));
    EXPECT_EQ(r.status, LcdStatus::not_a_number) << with(change).line();
    // Still the 55 set by read_row, so a refused row has not written its sky cover.
    EXPECT_EQ(r.obs.sky_cover, 55);
  }
}

// The ceiling is three characters: hundreds of feet, dashes for none, or blanks for a missing one.
struct SkyCase {
  const char* field;
  LcdUnits units;
  int sky_cover;
  const char* ceiling;
};

// The layers by the cover rule of comma-delimited files, each layer's cover
// by its oktas (FEW:02 3 tenths, SCT:04 5, BKN:07 9, OVC:08 10), a layer
// without them by its code (FEW: 2, SCT: 4, BKN: 7, OVC: 10).
TEST(LcdElements, SkyConditionsByTheCommaDelimitedCoverRule) {
  // Where a row has several layers, the expected cover is the largest of theirs and the ceiling
  // the height of the first broken or overcast one: SCT:04 170 BKN:07 200 BKN:07 250 gives 9 and
  // 200. A metric height is in hundreds of metres, so 3.05 is 305 m or 1000 ft, written 010. A
  // suspect height, 250s, costs the ceiling but leaves the cover.
  const SkyCase cases[] = {
      {"CLR:00", LcdUnits::standard, 0, "---"},
      {"VV:09 2", LcdUnits::standard, 10, "002"},  // vertical visibility 200 ft: the ceiling
      {"VV:09 0.61", LcdUnits::metric, 10, "002"},
      {"VV:09", LcdUnits::standard, 10, "000"},
      {"FEW:02 250", LcdUnits::standard, 3, "---"},
      {"FEW:02 200 SCT:04 250", LcdUnits::standard, 5, "---"},
      {"SCT:04 170 BKN:07 200 BKN:07 250", LcdUnits::standard, 9, "200"},
      {"SCT:03 170", LcdUnits::standard, 4, "---"},  // the oktas as given
      {"FEW: 250", LcdUnits::standard, 2, "---"},     // no oktas: the code's
      {"SCT: 250", LcdUnits::standard, 4, "---"},
      {"FEW:02 30 BKN: 60", LcdUnits::standard, 7, "060"},
      {"X:10 20", LcdUnits::standard, 99, "   "},      // partial obscuration: no layer of the rule
      {"BKN:07 5 BKN:07 13 OVC:08 20", LcdUnits::standard, 10, "005"},
      {"FEW:02 46 FEW:02 75 OVC:08 110", LcdUnits::standard, 10, "110"},
      {"OVC:08", LcdUnits::standard, 10, "   "},
      {"41", LcdUnits::standard, 99, "   "},  // synoptic rows: a height without layers
      {"", LcdUnits::standard, 99, "   "},
      {"OVC:08 0.61", LcdUnits::metric, 10, "002"},
      {"SCT:04 1.83 BKN:07 3.05 OVC:08 11.58", LcdUnits::metric, 10, "010"},
      {"OVC:08 250s", LcdUnits::standard, 10, "   "},
  };
  for (const SkyCase& c : cases) {
    Row row;
    row.sky = c.field;
    const Read r = read_row(row, c.units);
    ASSERT_EQ(r.status, LcdStatus::ok) << c.field;
    EXPECT_EQ(r.obs.sky_cover, c.sky_cover) << c.field;
    EXPECT_EQ(r.obs.ceiling_text, c.ceiling) << c.field;
  }
}

// A layer the format does not list (a cover code outside its table, oktas
// other than 00 to 10, a word that is no layer) is no sky condition to guess
// from: the row is refused, naming the layer.
TEST(LcdElements, SkyLayersTheFormatDoesNotListAreRefused) {
  // One bad layer refuses the row even after valid ones. In FEW:02 200 250 the second number
  // belongs to no layer and is the one named. This status is for the layer itself; a height that
  // is no number, as in BKN:07 low, gives not_a_number.
  const struct {
    const char* field;
    const char* layer;
  } cases[] = {
      {"BKN:07 19 BKN:07 44 O9C:08 60", "O9C:08"}, {"CNR:00", "CNR:00"}, {"SCT:84 16.76", "SCT:84"},
      {"OVC:x 80", "OVC:x"},  {"FEW 250", "FEW"}, {"FEW:02 200 250", "250"}, {"B\tN:07 140", "B\tN:07"},
  };
  for (const auto& c : cases) {
    Row row;
    row.sky = c.field;
    const Read r = read_row(row, LcdUnits::standard);
    EXPECT_EQ(r.status, LcdStatus::unknown_sky_layer) << c.field;
    // Compared with the copy made by read_row, as the row's text no longer exists here.
    EXPECT_EQ(r.unknown_sky_layer, c.layer) << c.field;
  }
}

// REPORT_TYPE FM-16 (SPECI) is special, every other row routine.
TEST(LcdRows, ReportKinds) {
  std::vector<std::string_view> scratch;
  const LcdColumns columns = columns_of(standard_header);
  // The type is compared without the blanks after it, and an empty type counts as routine.
  for (const auto& [type, kind] : {std::pair{"FM-16", ReportKind::special}, std::pair{"FM-16 ", ReportKind::special},
                                   std::pair{"FM-15", ReportKind::routine}, std::pair{"FM-12", ReportKind::routine},
                                   std::pair{"", ReportKind::routine}}) {
    Row row;
    row.type = type;
    EXPECT_EQ(lcd_report_kind(split_lcd_row(row.line(), columns, scratch)), kind) << type;
  }
}

TEST(LcdRows, VariableWindOfTheMetarText) {
  // VRB counts only with a speed and a unit after it, in knots or metres per second and with or
  // without gusts, and only ahead of RMK.
  const struct {
    const char* metar;
    bool variable;
  } cases[] = {
      {"MET11901/03/23 03:16:02 SPECI KLNK 030916Z VRB06G16KT 4SM TS BR OVC003 01/00 A2955 RMK AO2", true},
      {"METAR KATL 011952Z VRB06KT 10SM BKN170", true},
      {"METAR XXXX 011952Z VRB03MPS 9999", true},
      {"METAR KATL 010552Z 28008KT 10SM FEW250", false},
      {"METAR KATL 041850Z      KT 10SM SCT024", false},
      {"METAR KATL 010552Z 28008KT RMK VRB04KT", false},  // remarks are not the wind group
      {"METAR KATL 010552Z VRBKT", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(metar_gives_variable_wind(c.metar), c.variable) << c.metar;
}

// Line 87 of the Lincoln excerpt, a SPECI of 2023-01-03 03:16 in metric
// units: HourlyWindDirection is empty and HourlyWindSpeed 3.1 m/s, the METAR
// in REM says VRB06G16KT. Read as it is, and with the other keyword.
TEST(LcdRows, MetricVariableWindOfTheLincolnSpecial) {
  OBS_REQUIRE_REAL_DATA(path, "lcd/lcd-metric-USW00014939-2023-01-excerpt.csv");
  std::ifstream in(path);
  std::string header, line;
  std::getline(in, header);
  for (int n = 2; n <= 87; ++n) std::getline(in, line);
  // Makes sure that the row read is the one meant, before anything is concluded from its fields.
  ASSERT_NE(line.find("VRB06G16KT"), std::string::npos);
  std::vector<std::string_view> scratch;
  const LcdFields fields = split_lcd_row(line, columns_of(header), scratch);
  EXPECT_EQ(lcd_report_kind(fields), ReportKind::special);
  // The premise of the test: the 990 below cannot come from the column.
  EXPECT_EQ(fields[LcdColumn::wind_direction], "");

  // A fresh observation for each reading, so that the direction found in metric units cannot pass
  // for the result of the standard one.
  Observation metric;
  LcdFindings findings;
  ASSERT_EQ(read_lcd_elements(fields, LcdUnits::metric, false, metric, findings), LcdStatus::ok);
  EXPECT_EQ(metric.wind_direction, 990);
  // The speed is still the one of its column, 3.1 m/s; only the direction is taken from the METAR.
  EXPECT_FLOAT_EQ(metric.wind_speed, knots_from_metres_per_second(3.1f));
  Observation standard;
  ASSERT_EQ(read_lcd_elements(fields, LcdUnits::standard, false, standard, findings), LcdStatus::ok);
  EXPECT_EQ(standard.wind_direction, 999);  // standard files write VRB in the column itself
}

// An empty direction stays missing for a calm, a missing speed, or a METAR
// whose wind is not variable.
TEST(LcdRows, EmptyMetricDirectionWithoutAVariableWind) {
  // Only the columns this rule needs, with REM among them; the elements without a column do not
  // keep the row from being read.
  const std::string header = "DATE,REPORT_TYPE,HourlyWindDirection,HourlyWindSpeed,HourlySkyConditions,REM";
  const LcdColumns columns = columns_of(header);
  // In the second row the METAR does say VRB, but the speed column is empty. The last row ends
  // after its speed, so there is no METAR text to look into, and that is no error either.
  for (const std::string row : {"2023-01-03T03:38:00,FM-16,,0,,MET SPECI KLNK 030938Z 00000KT 3SM",
                                "2023-01-03T03:38:00,FM-16,,,,MET SPECI KLNK 030938Z VRB06KT 3SM",
                                "2023-01-03T03:38:00,FM-16,,3.1,,MET SPECI KLNK 030938Z 09006KT 3SM",
                                "2023-01-03T03:38:00,FM-16,,3.1"}) {
    std::vector<std::string_view> scratch;
    Observation o;
    LcdFindings findings;
    ASSERT_EQ(read_lcd_elements(split_lcd_row(row, columns, scratch), LcdUnits::metric, false, o, findings),
              LcdStatus::ok);
    EXPECT_EQ(o.wind_direction, 999) << row;
  }
}

TEST(LcdRows, SummaryRowsAndUnitContradictions) {
  std::vector<std::string_view> scratch;
  const LcdColumns columns = columns_of(standard_header);
  // Blanks on either side of the type are ignored.
  for (const char* type : {"SOD  ", "SOM", " SOD"}) {
    Row row;
    row.type = type;
    EXPECT_TRUE(is_summary_row(split_lcd_row(row.line(), columns, scratch))) << type;
  }
  // The whole word must match, so SODA is no summary.
  for (const char* type : {"FM-15", "FM-16", "FM-12", "", "SODA"}) {
    Row row;
    row.type = type;
    EXPECT_FALSE(is_summary_row(split_lcd_row(row.line(), columns, scratch))) << type;
  }
  // The same two pressures against both units: 966.3 cannot be inches of mercury, and 28.93 cannot
  // be hectopascals.
  EXPECT_TRUE(contradicts_units(966.3f, LcdUnits::standard));
  EXPECT_FALSE(contradicts_units(28.93f, LcdUnits::standard));
  EXPECT_TRUE(contradicts_units(28.93f, LcdUnits::metric));
  EXPECT_FALSE(contradicts_units(966.3f, LcdUnits::metric));
}

}  // namespace
}  // namespace obs
