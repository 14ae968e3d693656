// The GHCNh reader on real rows of both versions, each checked against the
// METAR or synoptic text the row carries in REM (remarks in 1.0.1), and on
// damaged rows: a failed read names what it could not read.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "derived/missing_values.h"
#include "parsers/ghcnh/ghcnh_reader.h"
#include "parsers/input_reader.h"
#include "reader_run.h"

namespace obs {
namespace {

std::vector<std::string> lines_of(const std::string& file) {
  std::ifstream in(std::string(OBS_PROJECT_DATA_DIR) + "/ghcnh/" + file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file of a header and rows read by the GHCNh reader.
struct GhcnhRun : test::ReaderRun {
  explicit GhcnhRun(const std::string& text, bool sea_level = false)
      : ReaderRun(make_ghcnh_reader(options(sea_level)), "in.psv", text) {}
  static ReaderOptions options(bool sea_level) {
    ReaderOptions o;
    o.pressure = sea_level ? PressureKeyword::subslp : PressureKeyword::other;
    return o;
  }
};

// Back to the units of the file, by the textbook factors, for comparisons within a tenth.
float celsius(float fahrenheit) { return (fahrenheit - 32.0f) / 1.8f; }
float metres_per_second(float knots) { return knots * 0.51444f; }
float hectopascals(float inches) { return inches * 1013.2f / 29.92f; }

constexpr float none = 9999.0f;  // the value is missing

struct RealRow {
  const char* name;
  const char* file;
  std::size_t line;  // 1-based, the header being line 1
  bool special;
  std::string timestamp;
  float dry_bulb, dew_point, pressure;  // degrees Celsius, hectopascals; none: missing
  int direction;                        // degrees, calm_direction, wind_direction_variable
  float speed;                          // metres per second
  int sky_cover;                        // tenths
  const char* ceiling;                  // hundreds of feet
  float precipitation;                  // millimetres; none: missing
};

void PrintTo(const RealRow& row, std::ostream* os) { *os << row.name; }

class GhcnhRealRows : public testing::TestWithParam<RealRow> {};

TEST_P(GhcnhRealRows, GiveTheValuesOfTheirReportText) {
  const RealRow& want = GetParam();
  const std::vector<std::string> lines = lines_of(want.file);
  ASSERT_GE(lines.size(), want.line) << "is " << want.file << " in the project's real data?";
  GhcnhRun run(lines[0] + "\n" + lines[want.line - 1] + "\n");
  ASSERT_FALSE(run.heading_fault.has_value());
  const RecordVerdict verdict = run.next();
  ASSERT_EQ(verdict.outcome, RecordVerdict::Outcome::keep) << verdict.fault.detail;
  EXPECT_EQ(verdict.report, want.special ? ReportKind::special : ReportKind::routine);
  EXPECT_EQ(run.asked, want.timestamp);
  const Observation& kept = run.reader->observation();
  const auto expect_value = [](float value, float missing_from, float expected, float (*to_unit)(float)) {
    if (expected == none) {
      EXPECT_GE(value, missing_from);
    } else {
      EXPECT_NEAR(to_unit(value), expected, 0.051f);
    }
  };
  expect_value(kept.dry_bulb, observed_temperature_missing_from, want.dry_bulb, celsius);
  expect_value(kept.dew_point, observed_temperature_missing_from, want.dew_point, celsius);
  expect_value(kept.pressure, observed_pressure_missing_from, want.pressure, hectopascals);
  EXPECT_EQ(kept.wind_direction, want.direction);
  EXPECT_NEAR(metres_per_second(kept.wind_speed), want.speed, 0.051f);
  EXPECT_EQ(kept.sky_cover, want.sky_cover);
  EXPECT_EQ(kept.ceiling_text, want.ceiling);
  if (want.precipitation == none) {
    EXPECT_GE(kept.precipitation, observed_precipitation_missing);
  } else {
    EXPECT_NEAR(kept.precipitation * 25.4f, want.precipitation, 0.13f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothVersions, GhcnhRealRows,
    testing::Values(
        // SYN ... 00305 10178 21028 39889: 030 at 5 kt, 17.8 C, dew point -2.8 C,
        // station pressure 988.9 hPa; total cover 0 oktas, no ceiling.
        RealRow{"SanAntonioSynoptic", "GHCNh_USW00012921_2025-head.psv", 2, false, "202501010000", 17.8f, -2.8f,
                988.9f, 30, 2.6f, 0, "---", none},
        // METAR KSAT 010051Z 05004KT 10SM CLR 16/M02 ... T01611022: no station pressure from USAF's copy.
        RealRow{"SanAntonioMetar", "GHCNh_USW00012921_2025-head.psv", 3, false, "202501010051", 16.1f, -2.2f, none,
                50, 2.1f, 0, "---", none},
        // SPECI KSAT 022308Z 00000KT 10SM OVC014 17/09 ... T01670094: a calm special.
        RealRow{"SanAntonioCalmSpecial", "GHCNh_USW00012921_2025-head.psv", 67, true, "202501022308", 16.7f, 9.4f,
                992.8f, calm_direction, 0.0f, 10, "014", none},
        // METAR KSAT 031251Z 06006KT 3/4SM ... -DZ BR OVC002 13/13 ... P0000 T01330133: a trace.
        RealRow{"SanAntonioTrace", "GHCNh_USW00012921_2025-head.psv", 95, false, "202501031251", 13.3f, 13.3f,
                996.8f, 60, 3.1f, 10, "002", 0.0f},
        // 1.0.1 SAO of 1931: the calm written as an empty direction with C-Calm.
        RealRow{"ButteSaoCalm", "GHCNh_USW00024135_por.psv", 2, false, "193104061500", 3.3f, none, none,
                calm_direction, 0.0f, sky_cover_missing, "   ", none},
        // METAR KBTM 052153Z 30003KT 2SM -SN BR BKN034 OVC046 M02/M03 ... P0000 T10171033: 2-Trace.
        RealRow{"ButteTrace", "GHCNh_USW00024135_por.psv", 3, false, "202501052153", -1.7f, -3.3f, 832.0f, 300, 1.5f,
                10, "034", 0.0f},
        // METAR PAVW ... VRB02KT 20SM ... 12/07 ... T01190068: variable (VRB, V-Variable).
        RealRow{"ValdezVariable", "GHCNh_USW00026442_por.psv", 2, false, "200506101750", 11.9f, 6.8f, 1003.7f,
                wind_direction_variable, 1.0f, 4, "---", none},
        // SPECI KOKC 120850Z 33025G35KT 10SM BKN023 BKN250 04/M01: a 1.0.1 special.
        RealRow{"OklahomaCitySpecial", "GHCNh_USW00013967_por.psv", 2, true, "202301120850", 4.0f, -1.0f, 968.3f,
                330, 12.9f, 9, "023", none},
        // METAR KOKC 031552Z 23011KT 10SM M FEW250 17/M01: NCEI marked the temperatures erroneous (7).
        RealRow{"OklahomaCityRejected", "GHCNh_USW00013967_por.psv", 4, false, "202502031552", none, none, 964.8f,
                230, 5.7f, 3, "---", none}),
    [](const testing::TestParamInfo<RealRow>& param) { return std::string(param.param.name); });

TEST(GhcnhReader, ValuesRejectedByTheirQualityCodesAreOneWarningAFile) {
  const std::vector<std::string> lines = lines_of("GHCNh_USW00013967_por.psv");
  ASSERT_GE(lines.size(), 4u);
  GhcnhRun run(lines[0] + "\n" + lines[1] + "\n" + lines[3] + "\n");
  EXPECT_EQ(run.next().outcome, RecordVerdict::Outcome::keep);
  EXPECT_EQ(run.next().outcome, RecordVerdict::Outcome::keep);
  EXPECT_EQ(run.reader->findings(),
            (std::vector<std::string>{"obs2samson: warning: 2 values rejected by quality codes taken as missing "
                                      "in in.psv, the first in line 3"}));
}

TEST(GhcnhReader, TheSeaLevelPressureUnderItsKeyword) {
  const std::vector<std::string> lines = lines_of("GHCNh_USW00026442_por.psv");
  ASSERT_GE(lines.size(), 2u);
  GhcnhRun run(lines[0] + "\n" + lines[1] + "\n", true);
  ASSERT_EQ(run.next().outcome, RecordVerdict::Outcome::keep);
  EXPECT_NEAR(hectopascals(run.reader->observation().pressure), 1004.8f, 0.051f);  // SLP048
}

// A small file of version 1.1.0's leading columns and three elements.
const std::string header =
    "STATION|Station_name|DATE|Year|Month|Day|Hour|Minute|LATITUDE|LONGITUDE|ELEVATION|temperature|"
    "temperature_Measurement_Code|temperature_Quality_Code|temperature_Report_Type|temperature_Source_Code|"
    "temperature_Source_Station_ID";
std::string row(const std::string& temperature, const std::string& type = "FM15",
                const std::string& date = "2025-01-01T00:51:00|2025|01|01|00|51") {
  return "USW00012921|SAN ANTONIO INTL AP|" + date + "|29.5443|-98.4839|240.0|" + temperature + "||5|" + type +
         "|343|722530-12921";
}

struct DamagedRow {
  const char* name;
  std::string text;
  RecordVerdict::Outcome outcome;
  std::string detail;  // of a failed read
};

void PrintTo(const DamagedRow& c, std::ostream* os) { *os << c.name; }

class GhcnhRows : public testing::TestWithParam<DamagedRow> {};

TEST_P(GhcnhRows, FailOrPassAsTheyMust) {
  GhcnhRun run(header + "\n" + GetParam().text + "\n");
  ASSERT_FALSE(run.heading_fault.has_value());
  const RecordVerdict verdict = run.next();
  EXPECT_EQ(verdict.outcome, GetParam().outcome);
  if (verdict.outcome == RecordVerdict::Outcome::fail) {
    EXPECT_EQ(verdict.fault.detail, GetParam().detail);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GhcnhRows,
    testing::Values(
        DamagedRow{"ShortOfAField", row("16.1").substr(0, row("16.1").rfind('|')), RecordVerdict::Outcome::fail,
                   "the row has 16 fields, the header line 17"},
        DamagedRow{"CutInItsTemperature", "USW00012921|SAN ANTONIO INTL AP|2025-01-01T00:51:00|2025|01|01|00|51|29.5",
                   RecordVerdict::Outcome::fail, "the row has 9 fields, the header line 17"},
        DamagedRow{"OneFieldMore", row("16.1") + "|", RecordVerdict::Outcome::fail,
                   "the row has 18 fields, the header line 17"},
        DamagedRow{"NotANumber", row("1O.5"), RecordVerdict::Outcome::fail,
                   "the field temperature holds \"1O.5\", not a number"},
        DamagedRow{"NoTime", row("16.1", "FM15", "2025-01-01T00:51:00|2025|01|O1|00|51"), RecordVerdict::Outcome::fail,
                   "the row holds no date and time"},
        DamagedRow{"TheHeaderRepeated", header, RecordVerdict::Outcome::skip, ""},
        DamagedRow{"ADailySummary", row("16.1", "SOD"), RecordVerdict::Outcome::skip, ""},
        DamagedRow{"ABlankLine", "", RecordVerdict::Outcome::skip, ""}),
    [](const testing::TestParamInfo<DamagedRow>& param) { return std::string(param.param.name); });

// Rows of temperature, wind_direction and ceiling_height, each with its five
// code columns, whose values out of range are counted in one warning for the
// file, naming the header's column and the text of the first.
std::string element_columns(const std::string& element) {
  return "|" + element + "|" + element + "_Measurement_Code|" + element + "_Quality_Code|" + element +
         "_Report_Type|" + element + "_Source_Code|" + element + "_Source_Station_ID";
}
const std::string three_elements_header = "STATION|Station_name|DATE|Year|Month|Day|Hour|Minute|LATITUDE|LONGITUDE|"
                                          "ELEVATION" +
                                          element_columns("temperature") + element_columns("wind_direction") +
                                          element_columns("ceiling_height");
std::string three_elements_row(const std::string& temperature, const std::string& direction,
                               const std::string& ceiling) {
  const auto element = [](const std::string& value) { return "|" + value + "||5|FM-15|343|722530-12921"; };
  return "USW00012921|SAN ANTONIO INTL AP|2025-01-01T00:51:00|2025|01|01|00|51|29.5443|-98.4839|240.0" +
         element(temperature) + element(direction) + element(ceiling);
}

class GhcnhOutOfRange : public testing::TestWithParam<test::KeptRowsWarning> {};

TEST_P(GhcnhOutOfRange, AreMissingAndNamedInOneWarning) {
  EXPECT_EQ(test::findings_of_kept_rows<GhcnhRun>(three_elements_header, GetParam()),
            (std::vector<std::string>{GetParam().warning}));
}

// Dry bulbs from -93.2 to 61.8 C, directions 1 to 360 (999 calm or variable),
// ceiling heights from 0 m.
INSTANTIATE_TEST_SUITE_P(
    Rows, GhcnhOutOfRange,
    testing::Values(
        test::KeptRowsWarning{"ATemperatureAboveItsRange",
                              {three_elements_row("61.9", "250", "579")},
                              "obs2samson: warning: 1 value out of range taken as missing in in.psv, the first in "
                              "line 2 (temperature: 61.9)"},
        test::KeptRowsWarning{"ADirectionOf370",
                              {three_elements_row("16.1", "370", "579")},
                              "obs2samson: warning: 1 value out of range taken as missing in in.psv, the first in "
                              "line 2 (wind_direction: 370)"},
        test::KeptRowsWarning{"ANegativeCeiling",
                              {three_elements_row("16.1", "250", "-30")},
                              "obs2samson: warning: 1 value out of range taken as missing in in.psv, the first in "
                              "line 2 (ceiling_height: -30)"},
        test::KeptRowsWarning{"TwoInARowTheFirstNamed",
                              {three_elements_row("-99.0", "370", "579")},
                              "obs2samson: warning: 2 values out of range taken as missing in in.psv, the first in "
                              "line 2 (temperature: -99.0)"},
        test::KeptRowsWarning{"TheFirstRowsValueNamedAfterTheNextIsRead",
                              {three_elements_row("16.1", "250", "579"), three_elements_row("16.1", "361", "579"),
                               three_elements_row("70.0", "250", "579")},
                              "obs2samson: warning: 2 values out of range taken as missing in in.psv, the first in "
                              "line 3 (wind_direction: 361)"}),
    [](const testing::TestParamInfo<test::KeptRowsWarning>& param) { return std::string(param.param.name); });

TEST(GhcnhReader, AFileWithoutItsHeaderFailsAtItsFirstLine) {
  GhcnhRun run("USW00012921|SAN ANTONIO INTL AP|2025-01-01T00:51:00|2025|01|01|00|51|29.5443|-98.4839\n");
  ASSERT_TRUE(run.heading_fault.has_value());
  EXPECT_EQ(run.heading_fault->detail,
            "it is not a GHCNh header line (STATION or Station_ID, ..., temperature, ...)");
  GhcnhRun no_time("STATION|Station_name|temperature|temperature_Quality_Code\n");
  ASSERT_TRUE(no_time.heading_fault.has_value());
  EXPECT_EQ(no_time.heading_fault->detail, "the header line names no DATE, nor Year to Minute");
}

}  // namespace
}  // namespace obs
