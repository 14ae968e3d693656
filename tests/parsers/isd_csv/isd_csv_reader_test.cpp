// The global-hourly CSV reader: the quoted fields of its lines, a row read
// as the ISD record it re-encodes, and damaged rows, each a failed read that
// says what it could not read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "derived/missing_values.h"
#include "parsers/input_reader.h"
#include "parsers/isd_csv/isd_csv_fields.h"
#include "parsers/isd_csv/isd_csv_reader.h"
#include "reader_run.h"

namespace obs {
namespace {

// The tests hand the reader short CSV texts and check what it answers. Splitting a line and
// joining a group are tried alone first; after that a header line and rows go through CsvRun,
// which has dealt with the header before a test asks for a row with next(). The rows come from one
// sample, row_at, with an argument or a group swapped, so that a test differs from the good row by
// a known change. The shared strings are globals built from one another, so good must stay defined
// above the rows edited from it.
TEST(IsdCsvFields, QuotedFieldsWithCommasAndDoubledQuotesInside) {
  std::vector<std::string_view> fields;
  // The text say "hi" stands nowhere in the line, where its quotes are doubled, so a view of it
  // needs other storage; this string has to live as long as the fields are used.
  std::string unquoted;
  ASSERT_TRUE(split_isd_csv_line(R"("A","250,5,N,0015,5",,"say ""hi""","")", fields, unquoted));
  EXPECT_EQ(fields, (std::vector<std::string_view>{"A", "250,5,N,0015,5", "", "say \"hi\"", ""}));
  // The same vector again: exactly three fields are expected, so nothing of the five before may
  // remain. The comma at the end opens one more field, an empty one.
  ASSERT_TRUE(split_isd_csv_line("plain,\"x\",", fields, unquoted));
  EXPECT_EQ(fields, (std::vector<std::string_view>{"plain", "x", ""}));
  EXPECT_FALSE(split_isd_csv_line(R"("A","250,5,N)", fields, unquoted));  // cut inside its quotes
  EXPECT_FALSE(split_isd_csv_line(R"("A"B,"C")", fields, unquoted));      // text after a closing quote
  std::string joined;
  // Without its commas the group has the fixed width of the ISD record: 3 + 1 + 1 + 4 + 1 = 10
  // characters for WND.
  join_subfields("250,5,N,0015,5", joined);
  EXPECT_EQ(joined, "2505N00155");
}

// The name in.csv given here is the one the warnings further down quote.
struct CsvRun : test::ReaderRun {
  explicit CsvRun(const std::string& text) : ReaderRun(make_isd_csv_reader(ReaderOptions{}), "in.csv", text) {}
};

// 21 columns, in the order in which row_at writes its fields; a column added to one needs its
// field in the other.
const std::string header =
    R"("STATION","DATE","SOURCE","LATITUDE","LONGITUDE","ELEVATION","NAME","REPORT_TYPE","CALL_SIGN",)"
    R"("QUALITY_CONTROL","WND","CIG","VIS","TMP","DEW","SLP","AA1","GD1","GF1","MA1","REM")";

// The METAR of O'Hare at 00:51 UTC on 1 January 2014 (the ISD user guide's worked example):
// 25003KT 1 1/2SM -SN OVC019 M11/M14 A3029 RMK AO2 SLP273 P0003 T11111144.
std::string row_at(const std::string& date, const std::string& wind = "250,5,N,0015,5",
                   const std::string& type = "FM-15") {
  // The quotes around date, type and wind belong to the neighbouring literals, so the arguments
  // come without them.
  return R"("72530094846",")" + date + R"(","7","41.995","-87.934","205.0","CHICAGO OHARE",")" + type +
         R"(","KORD ","V030",")" + wind +
         R"(","00579,5,M,N","002414,5,N,5","-0111,5","-0144,5","10273,5","01,0008,9,5","4,99,1,+00579,5,9",)"
         R"("99,99,9,99,9,99,9,00579,1,99,9,99,9","10257,5,10011,5","MET116 METAR KORD 010051Z")";
}

TEST(IsdCsvReader, ARowIsReadAsTheRecordItReencodes) {
  CsvRun run(header + "\n" + row_at("2014-01-01T00:51:00") + "\n");
  ASSERT_FALSE(run.heading_fault.has_value());
  const RecordVerdict verdict = run.next();
  ASSERT_EQ(verdict.outcome, RecordVerdict::Outcome::keep) << verdict.fault.detail;
  EXPECT_EQ(verdict.report, ReportKind::routine);
  // The DATE 2014-01-01T00:51:00 without its separators and seconds.
  EXPECT_EQ(run.asked, "201401010051");
  const Observation& kept = run.reader->observation();
  // The observation holds Fahrenheit, so the value is turned back to Celsius; TMP -0111 is -11.1,
  // and the tolerance is half of the tenth it is given to.
  EXPECT_NEAR((kept.dry_bulb - 32.0f) / 1.8f, -11.1f, 0.05f);
  EXPECT_NEAR((kept.dew_point - 32.0f) / 1.8f, -14.4f, 0.05f);
  EXPECT_EQ(kept.wind_direction, 250);
  // Knots back to metres per second: the 0015 of WND is 1.5 m/s.
  EXPECT_NEAR(kept.wind_speed * 0.51444f, 1.5f, 0.05f);
  EXPECT_NEAR(kept.pressure * 1013.2f / 29.92f, 1001.1f, 0.05f);  // MA1 under stnprs
  // CIG gives 579 m, which is 1900 ft, written in hundreds of feet.
  EXPECT_EQ(kept.ceiling_text, "019");
  EXPECT_EQ(kept.sky_cover, 10);  // GD1 overcast, GF1 missing
  // AA1 gives 0008, or 0.8 mm. The tolerance is about half a hundredth of an inch (0.127 mm), so a
  // value kept as 0.03 inches, 0.76 mm, passes.
  EXPECT_NEAR(kept.precipitation * 25.4f, 0.8f, 0.13f);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table. The detail is compared for a failed read alone and stays empty
// for the others.
struct DamagedRow {
  const char* name;
  std::string text;
  RecordVerdict::Outcome outcome;
  std::string detail;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamagedRow; without it a failure would print the bytes of the struct.
void PrintTo(const DamagedRow& c, std::ostream* os) { *os << c.name; }

class IsdCsvRows : public testing::TestWithParam<DamagedRow> {};

TEST_P(IsdCsvRows, FailOrPassAsTheyMust) {
  CsvRun run(header + "\n" + GetParam().text + "\n");
  ASSERT_FALSE(run.heading_fault.has_value());
  const RecordVerdict verdict = run.next();
  EXPECT_EQ(verdict.outcome, GetParam().outcome);
  // The outcome tested is the one the reader gave, so a row that fails unexpectedly also shows its
  // detail in the test's output.
  if (verdict.outcome == RecordVerdict::Outcome::fail) {
    EXPECT_EQ(verdict.fault.detail, GetParam().detail);
  }
}

const std::string good = row_at("2014-01-01T00:51:00");

// REM holds no comma, so cutting at the last comma drops that field whole and leaves 20. The first
// 160 characters end just before the closing quote of TMP. 015 makes WND 9 characters long when
// joined, while 25X keeps it at 10 and so gets as far as the number check.
INSTANTIATE_TEST_SUITE_P(
    Rows, IsdCsvRows,
    testing::Values(
        DamagedRow{"ShortOfAField", good.substr(0, good.rfind(',')), RecordVerdict::Outcome::fail,
                   "the row has 20 fields, the header line 21"},
        DamagedRow{"CutInItsGroups", good.substr(0, 160), RecordVerdict::Outcome::fail,
                   "a quoted field of the row does not end"},
        DamagedRow{"AGroupShortOfACharacter", row_at("2014-01-01T00:51:00", "250,5,N,015,5"),
                   RecordVerdict::Outcome::fail, "the field WND holds \"250,5,N,015,5\", not a group of 10 characters"},
        DamagedRow{"NotANumber", row_at("2014-01-01T00:51:00", "25X,5,N,0015,5"), RecordVerdict::Outcome::fail,
                   "a group holds a value that is not a number"},
        DamagedRow{"NoTime", row_at("2014-01-01 00:51"), RecordVerdict::Outcome::fail,
                   "the field DATE holds no date and time"},
        DamagedRow{"ASpecial", row_at("2014-01-01T00:58:00", "250,5,N,0015,5", "FM-16"), RecordVerdict::Outcome::keep,
                   ""},
        DamagedRow{"ADailySummary", row_at("2014-01-01T23:59:00", "250,5,N,0015,5", "SOD  "),
                   RecordVerdict::Outcome::skip, ""},
        DamagedRow{"ABlankLine", "", RecordVerdict::Outcome::skip, ""}),
    [](const testing::TestParamInfo<DamagedRow>& param) { return std::string(param.param.name); });

// O'Hare's 00:51 row with one group edited: the values out of range are
// counted in one warning for the file, naming the first as the ISD reader
// names it, by its group and element, with its text.
std::string edited(std::string row, const std::string& group, const std::string& by) {
  // Only the first occurrence is replaced. The group must be in the row: otherwise find gives npos
  // and replace throws std::out_of_range.
  row.replace(row.find(group), group.size(), by);
  return row;
}
// 70.0 degrees, with the width and quality code of the group kept, so that its range alone is at
// fault.
const std::string dry_bulb_700 = edited(good, "\"-0111,5\"", "\"+0700,5\"");
// 700.0 hPa, below the lower bound.
const std::string sea_level_7000 = edited(good, "\"10273,5\"", "\"07000,5\"");

class IsdCsvOutOfRange : public testing::TestWithParam<test::KeptRowsWarning> {};

TEST_P(IsdCsvOutOfRange, AreMissingAndNamedInOneWarning) {
  EXPECT_EQ(test::findings_of_kept_rows<CsvRun>(header, GetParam()),
            (std::vector<std::string>{GetParam().warning}));
}

// The format's bounds: TMP -0932 to +0618, WND direction 001 to 360, SLP 08600 to 10900.
INSTANTIATE_TEST_SUITE_P(
    Rows, IsdCsvOutOfRange,
    testing::Values(
        test::KeptRowsWarning{"ADryBulbAboveItsMax",
                              {dry_bulb_700},
                              "obs2samson: warning: 1 value out of range taken as missing in in.csv, the first in "
                              "line 2 (TMP dry bulb: +0700)"},
        test::KeptRowsWarning{"ADirectionOf370",
                              {edited(good, "250,5,N,0015,5", "370,5,N,0015,5")},
                              "obs2samson: warning: 1 value out of range taken as missing in in.csv, the first in "
                              "line 2 (WND direction: 370)"},
        test::KeptRowsWarning{"TwoInARowTheFirstNamed",
                              {edited(sea_level_7000, "250,5,N,0015,5", "400,5,N,0015,5")},
                              "obs2samson: warning: 2 values out of range taken as missing in in.csv, the first in "
                              "line 2 (WND direction: 400)"},
        test::KeptRowsWarning{"TheFirstRowsValueNamedAfterTheNextIsRead",
                              {good, sea_level_7000, dry_bulb_700},
                              "obs2samson: warning: 2 values out of range taken as missing in in.csv, the first in "
                              "line 3 (SLP sea-level pressure: 07000)"}),
    [](const testing::TestParamInfo<test::KeptRowsWarning>& param) { return std::string(param.param.name); });

TEST(IsdCsvReader, AFileWithoutItsHeaderFailsAtItsFirstLine) {
  // The row stands where the column names should, and the fault is there before any row is asked
  // for.
  CsvRun run(good + "\n");
  ASSERT_TRUE(run.heading_fault.has_value());
  EXPECT_EQ(run.heading_fault->detail,
            "it is not a global-hourly header line (STATION, DATE, REPORT_TYPE, WND, CIG, TMP, DEW, SLP, ...)");
}

}  // namespace
}  // namespace obs
