// ISD archive records into the observation: the mandatory section, the
// additional groups found by identifier, missing values and quality codes,
// and the records that are failed reads.
#include "parsers/isd/isd_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "derived/missing_values.h"
#include "parsers/isd_groups/isd_additional_groups.h"
#include "parsers/isd_groups/isd_units.h"

namespace obs {
namespace {

// A METAR of Chicago O'Hare, 1 January 2014 00:51 UTC: "25003KT 1 1/2SM -SN
// OVC019 M11/M14 A3029 RMK AO2 SLP273 P0003 T11111144".
const std::string ohare_mandatory =
    "0250725300948462014010100517+41995-087934FM-15+0205KORD V0302505N00155005795MN0024145N5-01115-01445102735";
// Groups follow ADD back to back with no separator, each an identifier of three characters and a
// body of fixed length, up to the remarks at REM. The tests take 0008 (0.8 mm) from AA1, coverage
// 4 from GD1 and station pressure 10011 from MA1; GF1 gives 99, so the layer decides the sky
// cover.
const std::string ohare_additional =
    "ADDAA101000895AU110030015AW1715GA1085+005795991GD14991+0057959GE19MSL   +99999+99999"
    "GF199999990990005791991991MA1102575100115REMMET11612/31/13 18:51:03 METAR KORD 010051Z 25003KT";

// The record of a mandatory section and an additional part, its length field set.
std::string record_of(std::string mandatory, const std::string& additional) {
  // Four digits and the terminator. The field counts the additional part alone, not the 105
  // characters of the mandatory section, so an empty part gives 0000. It overwrites whatever
  // length the literal carried; a part of 10000 characters or more would not fit.
  char length[5];
  std::snprintf(length, sizeof length, "%04zu", additional.size());
  mandatory.replace(0, 4, length);
  return mandatory + additional;
}

// The mandatory section with `text` written from 1-based column `column` on.
std::string edited(std::string text_of_record, std::size_t column, const std::string& text) {
  // Overwrites as many characters as `text` has, so the record keeps its length and the later
  // columns stay in place: column 61 is index 60. The text must end within the record, or the
  // string grows and no longer agrees with its length field.
  text_of_record.replace(column - 1, text.size(), text);
  return text_of_record;
}

// Reads in the two steps the parser needs: the control fields first, since their timestamp is
// handed to the second read. The checks are EXPECT because ASSERT can't be used in a function that
// returns a value; after a failure the caller still gets an observation.
Observation read(const std::string& record, bool sea_level = false) {
  IsdControl control;
  EXPECT_EQ(read_isd_control(record, control), IsdStatus::ok);
  Observation observation;
  EXPECT_EQ(read_isd_record(record, control.timestamp, sea_level, observation), IsdStatus::ok);
  return observation;
}

TEST(IsdRecord, ARealMetar) {
  const std::string record = record_of(ohare_mandatory, ohare_additional);
  IsdControl control;
  ASSERT_EQ(read_isd_control(record, control), IsdStatus::ok);
  EXPECT_EQ(control.station, "725300");
  EXPECT_EQ(control.wban, "94846");
  EXPECT_EQ(control.timestamp, "201401010051");
  EXPECT_FALSE(control.summary);

  Observation o;
  ASSERT_EQ(read_isd_record(record, control.timestamp, false, o), IsdStatus::ok);
  // The year is kept as its last two digits: 2014 gives 14.
  EXPECT_EQ(o.year, 14);
  EXPECT_EQ(o.month, 1);
  EXPECT_EQ(o.day, 1);
  EXPECT_EQ(o.hour, 0);
  EXPECT_EQ(o.minute, 51);
  EXPECT_EQ(o.wind_direction, 250);
  // Columns 66-69 hold 0015, which is 1.5 m/s. The expected value comes from the same conversion,
  // so exact float equality is fair, and the check is on which digits reach it.
  EXPECT_EQ(o.wind_speed, knots_from_tenths_metres_per_second(15));
  // 579 m is about 1899.6 feet, which rounds to 19 hundreds and is written with three digits.
  EXPECT_EQ(o.ceiling_text, "019");  // 579 m
  EXPECT_EQ(o.dry_bulb, fahrenheit_from_tenths_celsius(-111));
  EXPECT_EQ(o.dew_point, fahrenheit_from_tenths_celsius(-144));
  EXPECT_EQ(o.pressure, inches_from_tenths_hectopascals(10011));  // MA1 station pressure
  EXPECT_EQ(o.sky_cover, 10);  // GF1 99, GD1 overcast
  EXPECT_EQ(o.precipitation, inches_from_tenths_millimetres(8));
  // Stays at its missing value although temperature and dew point were both read: the record
  // reader does not work out humidity.
  EXPECT_EQ(o.relative_humidity, 999);

  // The sea-level pressure under the switch; the time as the minute rules made it.
  Observation shifted;
  // The date and time come from the timestamp argument, not from the record: the record says 0051,
  // the argument 0100, and the observation gets hour 1 and minute 0.
  ASSERT_EQ(read_isd_record(record, "201401010100", true, shifted), IsdStatus::ok);
  EXPECT_EQ(shifted.pressure, inches_from_tenths_hectopascals(10273));
  EXPECT_EQ(shifted.hour, 1);
  EXPECT_EQ(shifted.minute, 0);
}

// Each row changes one stretch of the O'Hare section and states all four results, so a change that
// spills into a neighbouring element is noticed. Unchanged elements keep 250 degrees, 15 tenths,
// 019 and -111.
TEST(IsdRecord, MandatoryElements) {
  struct Case {
    const char* what;
    std::size_t column;
    // May run across several elements: 9999C0000 from column 61 is direction 999 with quality 9,
    // type C and speed 0000.
    const char* text;
    int direction;
    int speed_tenths;  // -1 missing
    // Hundreds of feet in three characters, `---` for unlimited and three blanks for missing.
    const char* ceiling;
    // Here -1 can't mark a missing value as it does for speed, because -1 is a real reading of
    // -0.1 degrees.
    int temperature_tenths;  // 9999 missing
  };
  // The ceiling rows sit on the rounding edges. 381 m is 1250 feet, or 12.5 hundreds, and gives
  // 013; 380 m is 12.47 and gives 012. 21996 m is 721.65, rounds to 722 and counts as unlimited,
  // while 21991 m is 721.49 and stays 721. For direction, quality 3 and 7 drop the value and 2
  // keeps it. Type C makes the direction 0 even if one is given; type V gives 990 when the
  // direction is missing.
  const Case cases[] = {
      {"as read", 61, "250", 250, 15, "019", -111},
      {"calm", 61, "9999C0000", 0, 0, "019", -111},
      {"calm with a direction", 61, "2501C0000", 0, 0, "019", -111},
      {"variable", 61, "9999V0021", 990, 21, "019", -111},
      {"variable about a direction", 61, "2505V0021", 250, 21, "019", -111},
      {"direction missing", 61, "999", 999, 15, "019", -111},
      {"direction erroneous", 64, "3", 999, 15, "019", -111},
      {"direction erroneous at source", 64, "7", 999, 15, "019", -111},
      {"direction suspect", 64, "2", 250, 15, "019", -111},
      {"speed missing", 66, "9999", 250, -1, "019", -111},
      {"speed erroneous", 70, "7", 250, -1, "019", -111},
      {"unlimited", 71, "22000", 250, 15, "---", -111},
      {"722 hundreds", 71, "21996", 250, 15, "---", -111},
      {"721 hundreds", 71, "21991", 250, 15, "721", -111},
      {"half rounds up", 71, "00381", 250, 15, "013", -111},
      {"below the half", 71, "00380", 250, 15, "012", -111},
      {"surface", 71, "00000", 250, 15, "000", -111},
      {"ceiling missing", 71, "99999", 250, 15, "   ", -111},
      {"ceiling erroneous", 76, "7", 250, 15, "   ", -111},
      {"temperature missing", 88, "+9999", 250, 15, "019", 9999},
      {"temperature erroneous", 93, "3", 250, 15, "019", 9999},
      {"temperature accepted", 93, "A", 250, 15, "019", -111},
      {"temperature -0.6", 88, "-0006", 250, 15, "019", -6},
      {"temperature +61.8", 88, "+0618", 250, 15, "019", 618},
  };
  for (const Case& c : cases) {
    const Observation o = read(record_of(edited(ohare_mandatory, c.column, c.text), ohare_additional));
    EXPECT_EQ(o.wind_direction, c.direction) << c.what;
    // A speed of 0 is a calm and must be converted, so the test for missing is on negative values.
    EXPECT_EQ(o.wind_speed, c.speed_tenths < 0 ? 999.0f : knots_from_tenths_metres_per_second(c.speed_tenths)) << c.what;
    EXPECT_EQ(o.ceiling_text, c.ceiling) << c.what;
    EXPECT_EQ(o.dry_bulb, c.temperature_tenths == 9999 ? 999.0f : fahrenheit_from_tenths_celsius(c.temperature_tenths))
        << c.what;
  }
  // Dew point and the sea-level pressure have their own missing values and quality codes.
  EXPECT_EQ(read(record_of(edited(ohare_mandatory, 94, "+9999"), ohare_additional)).dew_point, 999.0f);
  EXPECT_EQ(read(record_of(edited(ohare_mandatory, 99, "7"), ohare_additional)).dew_point, 999.0f);
  // The pressure rows need the sea-level switch: without it the pressure would come from MA1 and
  // the edit at column 100 would not show.
  EXPECT_EQ(read(record_of(edited(ohare_mandatory, 100, "99999"), ohare_additional), true).pressure, 9999.0f);
  EXPECT_EQ(read(record_of(edited(ohare_mandatory, 105, "3"), ohare_additional), true).pressure, 9999.0f);
}

// A record of the O'Hare mandatory section and these additional groups.
Observation with_groups(const std::string& groups, bool sea_level = false) {
  // An empty `groups` gives ADDREMMET, a record whose additional part has no groups before the
  // remarks, so the mandatory section stands alone.
  return read(record_of(ohare_mandatory, "ADD" + groups + "REMMET"), sea_level);
}

// The body is total (2), opaque cover (2, here missing), quality (1) and 18 nines, which makes the
// 23 characters of a GF1 group. Any other count would shift the groups appended after it.
std::string gf1(const char* total, char quality = '1') {
  return std::string("GF1") + total + "99" + quality + "999999999999999999";
}

// The body is coverage code (1), oktas (2), quality (1) and 8 fixed characters, 12 in all. Oktas
// of 99 are missing, so by default the coverage code decides: gd(1, '3') is GD13991+0057959.
std::string gd(int n, char code, char quality = '1', const char* oktas = "99") {
  return "GD" + std::to_string(n) + code + oktas + quality + "+0057959";
}

TEST(IsdRecord, SkyCover) {
  // A usable GF1 total wins over the layers: total 11 beside a few layer gives 3, not 2. With GF1
  // at 99, erroneous or absent, the highest layer counts. A partly obscured layer gives 99 alone
  // but yields to a few layer. In the last row the overcast layer comes seventh, so the result
  // stays 2 and not 10.
  const struct {
    const char* what;
    std::string groups;
    // Oktas become the nearest tenth with halves up: 2 oktas are 2.5 tenths and give 3, 6 oktas
    // are 7.5 and give 8. 99 is missing.
    int tenths;
  } cases[] = {
      {"clear", gf1("00"), 0},         {"1 okta", gf1("01"), 1},        {"2 oktas", gf1("02"), 3},
      {"3 oktas", gf1("03"), 4},       {"4 oktas", gf1("04"), 5},       {"5 oktas", gf1("05"), 6},
      {"6 oktas", gf1("06"), 8},       {"7 oktas", gf1("07"), 9},       {"8 oktas", gf1("08"), 10},
      {"obscured", gf1("09"), 10},     {"partly obscured", gf1("10"), 99},
      {"older scattered", gf1("11") + gd(1, '1'), 3}, {"older broken", gf1("16"), 7},
      {"older overcast", gf1("19"), 10},
      {"GF1 99: the layers", gf1("99") + gd(1, '1') + gd(2, '3'), 7},
      {"GF1 erroneous: the layers", gf1("02", '3') + gd(1, '4'), 10},
      // Layers without oktas: FEW 2, SCT 4, BKN 7, OVC 10, the highest.
      {"few layer", gd(1, '1'), 2},
      {"scattered layer", gd(1, '2'), 4},
      {"layers only", gd(1, '2') + gd(2, '1'), 4},
      {"broken above few", gd(1, '1') + gd(2, '3'), 7},
      {"overcast above scattered", gd(1, '2') + gd(2, '4'), 10},
      {"obscured layer", gd(1, '5'), 10},
      {"clear layer", gd(1, '0'), 0},
      {"partly obscured layer", gd(1, '6'), 99},
      {"partly obscured and few", gd(1, '6') + gd(2, '1'), 2},
      {"erroneous layer", gd(1, '4', '7') + gd(2, '2'), 4},
      // A layer that gives oktas (coverage code #2) by the okta table.
      {"broken of 6 oktas", gd(1, '3', '1', "06"), 8},
      {"few of 1 okta", gd(1, '1', '1', "01"), 1},
      {"obscured in oktas", gd(1, '5', '1', "09"), 10},
      {"oktas not digits: the code's", gd(1, '2', '1', " 4"), 4},
      {"partial obscuration in oktas: the code's", gd(1, '3', '1', "10"), 7},
      {"missing layer", gd(1, '9'), 99},
      {"neither", "", 99},
      {"GF1 99 and no layers", gf1("99"), 99},
      {"a seventh layer passed over", gd(1, '1') + gd(2, '1') + gd(3, '1') + gd(4, '1') + gd(5, '1') + gd(6, '1') +
                                          gd(1, '4'), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(with_groups(c.groups).sky_cover, c.tenths) << c.what;
}

// GF1's opaque cover by the total's table, given apart from the total; 99
// (the total's) when GF1 gives none.
TEST(IsdRecord, OpaqueSkyCover) {
  // As gf1, but with the opaque cover open to choice. The group length is the same 23 characters.
  const auto gf1_with_opaque = [](const char* total, const char* opaque, char quality = '1') {
    return std::string("GF1") + total + opaque + quality + "999999999999999999";
  };
  // One quality digit covers both values, so an erroneous GF1 loses its opaque cover too, while
  // the total can still come from the layers. The layers do not fill in a missing opaque cover: an
  // overcast GD1 without GF1 gives 10 and 99. With total 99, opaque 03 and a broken layer, the
  // total is 7 and the opaque cover 4.
  const struct {
    const char* what;
    std::string groups;
    int total;
    int opaque;
  } cases[] = {
      {"7 oktas, 5 opaque", gf1_with_opaque("07", "05"), 9, 6},
      {"overcast, 2 opaque", gf1_with_opaque("08", "02"), 10, 3},
      {"older broken, older scattered opaque", gf1_with_opaque("15", "12"), 7, 3},
      {"opaque missing", gf1_with_opaque("08", "99"), 10, 99},
      {"opaque partly obscured", gf1_with_opaque("08", "10"), 10, 99},
      {"total from the layers, opaque from GF1", gf1_with_opaque("99", "03") + gd(1, '3'), 7, 4},
      {"erroneous", gf1_with_opaque("08", "02", '3') + gd(1, '4'), 10, 99},
      {"no GF1", gd(1, '4'), 10, 99},
  };
  for (const auto& c : cases) {
    const Observation o = with_groups(c.groups);
    EXPECT_EQ(o.sky_cover, c.total) << c.what;
    EXPECT_EQ(o.opaque_sky_cover, c.opaque) << c.what;
  }
}

TEST(IsdRecord, PrecipitationAndStationPressure) {
  const float missing = 999.99f;
  // An AA body is hours (2), depth in tenths of a millimetre (4), condition (1) and quality (1):
  // 01002591 is 2.5 mm in one hour. The one-hour group is taken wherever it stands among the first
  // four, so AA2 with 0003 gives 0.3 mm after a six-hour AA1. A trace counts as 0, which differs
  // from missing.
  const struct {
    const char* what;
    std::string groups;
    float inches;
  } cases[] = {
      {"one hour", "AA101002591", inches_from_tenths_millimetres(25)},
      {"trace", "AA101000021", 0.0f},
      {"six hours only", "AA106002591", missing},
      {"the one-hour group of several", "AA106002591AA201000351", inches_from_tenths_millimetres(3)},
      {"depth missing", "AA101999991", missing},
      {"erroneous", "AA101002597", missing},
      {"none", "", missing},
      {"a fifth group passed over", "AA106002591AA206002591AA306002591AA406002591AA101002591", missing},
  };
  for (const auto& c : cases) EXPECT_EQ(with_groups(c.groups).precipitation, c.inches) << c.what;

  // An MA1 body is altimeter setting (5), quality, station pressure (5), quality. The next two
  // lines spoil the station pressure, first by 99999 and then by quality 3.
  EXPECT_EQ(with_groups("MA1102575100115").pressure, inches_from_tenths_hectopascals(10011));
  EXPECT_EQ(with_groups("MA1102575999999").pressure, 9999.0f);
  EXPECT_EQ(with_groups("MA1102575100113").pressure, 9999.0f);
  // Without the switch a record lacking MA1 has no pressure, although its sea-level pressure is
  // there: the one does not stand in for the other.
  EXPECT_EQ(with_groups("").pressure, 9999.0f);
  EXPECT_EQ(with_groups("", true).pressure, inches_from_tenths_hectopascals(10273));
  // Groups before MA1 are passed over by their lengths; an unknown identifier,
  // or a group cut by the record's end, is a failed read.
  EXPECT_EQ(with_groups("AW1715KA1120M-01111MA1102575100115").pressure, inches_from_tenths_hectopascals(10011));
  // XX1 has no known length, so the MA1 behind it can't be reached. In the second part MA1 has 11
  // characters after its identifier instead of 12. record_of sets the length field to suit, so the
  // control read passes and the failure comes from the groups.
  for (const std::string additional : {"ADDXX1715MA1102575100115REMMET", "ADDAW1715MA110257510011"}) {
    const std::string record = record_of(ohare_mandatory, additional);
    IsdControl control;
    ASSERT_EQ(read_isd_control(record, control), IsdStatus::ok);
    Observation observation;
    EXPECT_EQ(read_isd_record(record, control.timestamp, false, observation), IsdStatus::unsplit_groups) << additional;
  }
}

// Under "stnprs" an MA1 group with an altimeter setting but no station
// pressure gives the station pressure of the setting at the control record's
// elevation, in tenths of hPa: the O'Hare METAR of 2014-01-15 16:51 (A3006,
// MA1 10179, 205 m) gives 993.4 hPa, worked out by hand in the fixture
// isd_ohare_altimeter_only; at 0 m the setting is the station pressure.
TEST(IsdRecord, StationPressureFromTheAltimeterSetting) {
  // Returns the observation with its count of out-of-range values. The flag starts true for a
  // station-pressure read, so a row that expects false shows that the read clears it.
  const auto read_at = [](const std::string& groups, std::optional<float> elevation, bool sea_level = false) {
    const std::string record = record_of(ohare_mandatory, "ADD" + groups + "REMMET");
    IsdControl control;
    EXPECT_EQ(read_isd_control(record, control), IsdStatus::ok);
    Observation observation;
    observation.pressure_from_altimeter = !sea_level;  // not kept from an earlier record
    IsdOutOfRange out_of_range;
    EXPECT_EQ(read_isd_record(record, control.timestamp, {sea_level, elevation}, observation, out_of_range),
              IsdStatus::ok);
    return std::pair{observation, out_of_range.count};
  };
  // In 101791999990 the altimeter setting is 10179 with quality 1 and the station pressure 99999
  // is missing. A station pressure of good quality wins even beside a setting; one with quality 3
  // gives way to the computed value. The flag tells which of the two was used.
  const struct {
    const char* what;
    const char* groups;
    std::optional<float> elevation;
    int tenths;  // 99999: missing
    bool computed;
  } cases[] = {
      {"O'Hare, 205 m", "MA1101791999990", 205.0f, 9934, true},
      {"sea level", "MA1101791999990", 0.0f, 10179, true},
      {"a station pressure given wins", "MA1101791099355", 205.0f, 9935, false},
      {"no elevation: not asked", "MA1101791999990", std::nullopt, 99999, false},
      {"altimeter missing", "MA1999999999990", 205.0f, 99999, false},
      {"altimeter erroneous", "MA1101797999990", 205.0f, 99999, false},
      {"station erroneous: the altimeter's", "MA1101791099353", 205.0f, 9934, true},
      {"no MA1", "", 205.0f, 99999, false},
  };
  for (const auto& c : cases) {
    const auto [o, implausible] = read_at(c.groups, c.elevation);
    EXPECT_EQ(o.pressure, c.tenths == 99999 ? 9999.0f : inches_from_tenths_hectopascals(c.tenths)) << c.what;
    EXPECT_EQ(o.pressure_from_altimeter, c.computed) << c.what;
    // Missing and erroneous values are not out of range, so none of these rows may raise the
    // count.
    EXPECT_EQ(implausible, 0) << c.what;
  }
  // The sea-level pressure is taken as it is; an altimeter setting outside
  // the format's 863.5 to 1090.4 hPa is out of range.
  const auto [sea_level, none] = read_at("MA1101791999990", 205.0f, true);
  EXPECT_EQ(sea_level.pressure, inches_from_tenths_hectopascals(10273));
  EXPECT_FALSE(sea_level.pressure_from_altimeter);
  // The setting is 08634, or 863.4 hPa, a tenth under the lower bound. It is dropped before any
  // station pressure is computed from it, and counted once.
  const auto [low, implausible] = read_at("MA1086341999990", 205.0f);
  EXPECT_EQ(low.pressure, 9999.0f);
  EXPECT_EQ(implausible, 1);
}

// The length is that of the body, without the three characters of the identifier. The digit
// matters as well as the letters: CO1 has 5 and CO9 has 8, and AA ends at 4. Zero means that no
// group can be split off, which also holds for the section marks REM and EQD, for lower case and
// for an identifier of two characters.
TEST(IsdRecord, GroupLengths) {
  EXPECT_EQ(isd_group_length("AA1"), 8u);
  EXPECT_EQ(isd_group_length("AA4"), 8u);
  EXPECT_EQ(isd_group_length("AA5"), 0u);
  EXPECT_EQ(isd_group_length("MA1"), 12u);
  EXPECT_EQ(isd_group_length("GF1"), 23u);
  EXPECT_EQ(isd_group_length("GD6"), 12u);
  EXPECT_EQ(isd_group_length("CO1"), 5u);
  EXPECT_EQ(isd_group_length("CO9"), 8u);
  EXPECT_EQ(isd_group_length("REM"), 0u);
  EXPECT_EQ(isd_group_length("EQD"), 0u);
  EXPECT_EQ(isd_group_length("ma1"), 0u);
  EXPECT_EQ(isd_group_length("MA"), 0u);
}

TEST(IsdRecord, SummariesAreToldApart) {
  // The blanks fill the five columns of the report type. Without them edited would leave the old
  // ending, and SOD over FM-15 would read SOD15.
  for (const char* type : {"SOD  ", "SOM  "}) {
    IsdControl control;
    ASSERT_EQ(read_isd_control(record_of(edited(ohare_mandatory, 42, type), ohare_additional), control), IsdStatus::ok);
    EXPECT_TRUE(control.summary) << type;
  }
  IsdControl control;
  ASSERT_EQ(read_isd_control(record_of(edited(ohare_mandatory, 42, "SY-MT"), ohare_additional), control), IsdStatus::ok);
  EXPECT_FALSE(control.summary);
}

// Characters 42-46: SPECIs, and the special reports of older records, are
// special; every other report routine.
TEST(IsdRecord, ReportKinds) {
  // SAOSP and SAO with two blanks share their first three letters but differ in kind, so the whole
  // field has to be compared.
  const struct {
    const char* type;
    ReportKind kind;
  } cases[] = {
      {"FM-16", ReportKind::special}, {"SAOSP", ReportKind::special}, {"FM-15", ReportKind::routine},
      {"FM-12", ReportKind::routine}, {"SAO  ", ReportKind::routine}, {"SY-MT", ReportKind::routine},
      {"AUTO ", ReportKind::routine},
  };
  for (const auto& c : cases) {
    IsdControl control;
    ASSERT_EQ(read_isd_control(record_of(edited(ohare_mandatory, 42, c.type), ohare_additional), control),
              IsdStatus::ok);
    EXPECT_EQ(control.kind, c.kind) << c.type;
  }
}

TEST(IsdRecord, FailedReads) {
  const std::string record = record_of(ohare_mandatory, ohare_additional);
  // A record has 105 characters plus its length field. The row with 2740 is padded to 2845
  // characters, so it agrees with its field and fails on the maximum of 2844 alone. Three
  // characters are too short to hold a length; 104 can be measured and have the wrong length.
  // Several number rows hold a letter O in place of a zero.
  const struct {
    const char* what;
    std::string record;
    IsdStatus control;
    // Given as ok where the control read fails, but not looked at there, since the loop goes on to
    // the next row.
    IsdStatus elements;
  } cases[] = {
      {"shorter than its length", record.substr(0, record.size() - 1), IsdStatus::wrong_length, IsdStatus::ok},
      {"shorter than the mandatory section", record.substr(0, 104), IsdStatus::wrong_length, IsdStatus::ok},
      {"longer than its length", record + "MA1102575999999", IsdStatus::wrong_length, IsdStatus::ok},
      {"two records on one line", record + record, IsdStatus::wrong_length, IsdStatus::ok},
      {"longer than a record may be", edited(record, 1, "2740") + std::string(2740 - (record.size() - 105), 'X'),
       IsdStatus::wrong_length, IsdStatus::ok},
      {"no length", "025", IsdStatus::too_short, IsdStatus::ok},
      {"length not a number", edited(record, 1, "02 0"), IsdStatus::not_a_number, IsdStatus::ok},
      {"date not a number", edited(record, 16, "2014O101"), IsdStatus::not_a_number, IsdStatus::ok},
      {"time not a number", edited(record, 24, "00 1"), IsdStatus::not_a_number, IsdStatus::ok},
      {"direction", edited(record, 61, "2 0"), IsdStatus::ok, IsdStatus::not_a_number},
      {"speed", edited(record, 66, "001x"), IsdStatus::ok, IsdStatus::not_a_number},
      {"ceiling", edited(record, 71, "0057 "), IsdStatus::ok, IsdStatus::not_a_number},
      {"temperature without sign", edited(record, 88, "00111"), IsdStatus::ok, IsdStatus::not_a_number},
      {"dew point", edited(record, 94, "-01A4"), IsdStatus::ok, IsdStatus::not_a_number},
      {"sea-level pressure", edited(record, 100, "1O273"), IsdStatus::ok, IsdStatus::not_a_number},
      {"GF1 coverage", record_of(ohare_mandatory, "ADD" + gf1("0A")), IsdStatus::ok, IsdStatus::not_a_number},
      {"GD coverage", record_of(ohare_mandatory, "ADD" + gd(1, 'X')), IsdStatus::ok, IsdStatus::not_a_number},
      {"AA depth", record_of(ohare_mandatory, "ADDAA10100 591"), IsdStatus::ok, IsdStatus::not_a_number},
      {"MA1 station pressure", record_of(ohare_mandatory, "ADDMA11025751O0115"), IsdStatus::ok, IsdStatus::not_a_number},
  };
  for (const auto& c : cases) {
    IsdControl control;
    ASSERT_EQ(read_isd_control(c.record, control), c.control) << c.what;
    if (c.control != IsdStatus::ok) continue;
    Observation o;
    // The switch is on so that the damaged sea-level pressure is read. The MA1 row fails under it
    // too, so the digits of the station pressure are checked even when that value is not wanted.
    EXPECT_EQ(read_isd_record(c.record, control.timestamp, true, o), c.elements) << c.what;
  }
}

// Values outside the format document's MIN and MAX are missing and counted;
// the bounds themselves are kept.
TEST(IsdRecord, ValuesOutsideTheFormatsBoundsAreMissingAndCounted) {
  const std::string record = record_of(ohare_mandatory, ohare_additional);
  // These lambdas capture nothing, so they convert to the plain function pointer that each row
  // holds.
  const auto direction = [](const Observation& o) { return o.wind_direction == wind_direction_missing; };
  const auto speed = [](const Observation& o) { return o.wind_speed == observed_wind_speed_missing; };
  const auto ceiling = [](const Observation& o) { return o.ceiling_text == "   "; };
  const auto dry = [](const Observation& o) { return o.dry_bulb == observed_temperature_missing; };
  const auto dew = [](const Observation& o) { return o.dew_point == observed_temperature_missing; };
  const auto pressure = [](const Observation& o) { return o.pressure == observed_pressure_missing; };
  // Most bounds are tried from both sides: speed 0900 is kept and 0901 dropped, station pressure
  // 04500 kept and 04499 dropped. Direction 000 is out of range here because the wind type is N; a
  // calm gets its 0 from type C.
  const struct {
    const char* what;
    std::string record;
    bool sea_level;
    bool (*missing)(const Observation&);
    int implausible;
    // Element and text joined by a colon and a blank, the text as it stands in the record with its
    // sign and zeros. Empty when nothing is out of range.
    const char* first;  // its element and text
  } cases[] = {
      {"direction 360", edited(record, 61, "360"), false, direction, 0, ""},
      {"direction 000", edited(record, 61, "000"), false, direction, 1, "WND direction: 000"},
      {"direction 361", edited(record, 61, "361"), false, direction, 1, "WND direction: 361"},
      {"speed 0900", edited(record, 66, "0900"), false, speed, 0, ""},
      {"speed 0901", edited(record, 66, "0901"), false, speed, 1, "WND speed: 0901"},
      {"ceiling 22001", edited(record, 71, "22001"), false, ceiling, 1, "CIG ceiling: 22001"},
      {"dry bulb +0618", edited(record, 88, "+0618"), false, dry, 0, ""},
      {"dry bulb +0619", edited(record, 88, "+0619"), false, dry, 1, "TMP dry bulb: +0619"},
      {"dry bulb -0933", edited(record, 88, "-0933"), false, dry, 1, "TMP dry bulb: -0933"},
      {"dew point +0369", edited(record, 94, "+0369"), false, dew, 1, "DEW dew point: +0369"},
      {"dew point -0983", edited(record, 94, "-0983"), false, dew, 1, "DEW dew point: -0983"},
      {"sea level 08600", edited(record, 100, "08600"), true, pressure, 0, ""},
      {"sea level 08599", edited(record, 100, "08599"), true, pressure, 1, "SLP sea-level pressure: 08599"},
      {"sea level 10901", edited(record, 100, "10901"), true, pressure, 1, "SLP sea-level pressure: 10901"},
      {"station 04500", record_of(ohare_mandatory, "ADDMA1102575045001"), false, pressure, 0, ""},
      {"station 04499", record_of(ohare_mandatory, "ADDMA1102575044991"), false, pressure, 1, "MA1 station pressure: 04499"},
  };
  for (const auto& c : cases) {
    IsdControl control;
    ASSERT_EQ(read_isd_control(c.record, control), IsdStatus::ok) << c.what;
    Observation o;
    IsdOutOfRange out_of_range;
    // A value out of range does not fail the read: the status stays ok and the loss shows in the
    // count.
    ASSERT_EQ(read_isd_record(c.record, control.timestamp, c.sea_level, o, out_of_range), IsdStatus::ok) << c.what;
    EXPECT_EQ(out_of_range.count, c.implausible) << c.what;
    EXPECT_EQ(c.implausible == 0 ? "" : std::string(out_of_range.element) + ": " + std::string(out_of_range.text), c.first)
        << c.what;
    // Ties the two results together: the element is missing exactly when something was counted, so
    // a bound that is kept must also leave its value in the observation.
    EXPECT_EQ(c.missing(o), c.implausible > 0) << c.what;
  }
}

TEST(IsdRecord, AWrongLengthNamesBothLengths) {
  const std::string record = record_of(ohare_mandatory, ohare_additional);
  // The length field of this record is right, so its size is also what the field makes; the cut
  // and the joined record still carry that field.
  const std::string stated = std::to_string(record.size());
  // 2800 in the field makes 2905 with the 105 mandatory characters, and being over 2844 it adds
  // the note on the maximum. The joined row has twice the size plus one for the CR, which brings
  // the hint on line ends.
  const struct {
    const char* what;
    std::string record;
    std::string detail;
  } cases[] = {
      {"cut", record.substr(0, 200), "the record has 200 characters, its length field makes " + stated},
      {"a record beyond the maximum", edited(record, 1, "2800") + std::string(2900, 'X'),
       "the record has " + std::to_string(record.size() + 2900) +
           " characters, its length field makes 2905 (a record has at most 2844)"},
      {"records joined by a CR", record + "\r" + record,
       "the record has " + std::to_string(2 * record.size() + 1) + " characters, its length field makes " + stated +
           "; its lines seem to end in CR alone; they must end in LF or CR LF"},
  };
  for (const auto& c : cases) {
    IsdControl control;
    ASSERT_EQ(read_isd_control(c.record, control), IsdStatus::wrong_length) << c.what;
    // Takes the control left by the read that has just failed, so it must follow that read with
    // the same record.
    EXPECT_EQ(isd_length_detail(c.record, control), c.detail) << c.what;
  }
}

}  // namespace
}  // namespace obs
