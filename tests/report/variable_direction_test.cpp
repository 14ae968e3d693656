// A wind direction of 990 (variable) is no direction: it is not valid for WDIR
// or WIND in any table, the heat map colours its hour missing, and both say why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "test_support.h"

namespace obs::report::test {
namespace {

// 2010-07-01 hours 1 to 10: hours 2, 3 and 4 variable before filling; filling
// gave hour 3 a direction, hour 4 stays variable.
std::vector<TestHour> july_hours(bool filled) {
  std::vector<TestHour> hours;
  for (int h = 1; h <= 10; ++h) {
    TestHour hour;
    // The year goes in as two digits; the reports checked below print it as 2010.
    hour.year = 10;
    hour.month = 7;
    hour.day = 1;
    hour.hour = h;
    // Unfilled, h = 2, 3 and 4 are variable. With filled set, the second test clears 2 and 3, so
    // only 4 stays, which is where the expected counts of 3 and 1 come from.
    hour.variable = (h >= 2 && h <= 4) && !(filled && h <= 3);
    hours.push_back(hour);
  }
  return hours;
}

class VariableDirection : public ::testing::Test {
 protected:
  // Runs afresh for each TEST_F, whose fixture has its own directory; the two names must match
  // those in report().
  void SetUp() override {
    obs::test::write_file(dir / "u.sam", samson_file(july_hours(false)));
    obs::test::write_file(dir / "f.sam", samson_file(july_hours(true)));
  }
  ReportRun report(const std::string& options) { return run_report_program(dir.path(), options + " u.sam --filled f.sam"); }
  obs::test::TempDir dir;
};

TEST_F(VariableDirection, TextTablesCountItAsNotValid) {
  ReportRun run = report("");
  ASSERT_EQ(run.status, 0) << run.err;
  // Three of ten hours are variable, so WDIR and WIND show 7 / 10 = 70.0 while WSPD, from the same
  // hours, stays at 100.0.
  EXPECT_EQ(text_table(run.out, "Valid hours before filling, percent of the hours in the period"),
            (std::vector<std::string>{
                "Period Hours Present WDIR WSPD TEMP SKY RH PRES WIND",
                "2010 Q3 * 10 10 70.0 100.0 100.0 100.0 100.0 100.0 70.0",
                "2010-07 * 10 10 70.0 100.0 100.0 100.0 100.0 100.0 70.0",
                "whole period 10 10 70.0 100.0 100.0 100.0 100.0 100.0 70.0",
            }));
  std::vector<std::string> after = text_table(run.out, "Valid hours after filling, percent of the hours in the period");
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[3], "whole period 10 10 90.0 100.0 100.0 100.0 100.0 100.0 90.0");
  std::vector<std::string> runs = text_table(run.out, "Longest run of missing hours, before filling");
  ASSERT_EQ(runs.size(), 8u);
  // Hours 2, 3 and 4 are adjacent, so they make one run of 3. Row 0 holds the headings, which puts
  // WDIR at 1 and WIND at 7.
  EXPECT_EQ(runs[1], "WDIR 3 2010-07-01 hour 2 2010-07-01 hour 4");
  EXPECT_EQ(runs[7], "WIND 3 2010-07-01 hour 2 2010-07-01 hour 4");
  std::vector<std::string> verdict =
      text_table(run.out, "Verdict before filling: at least 90 % of the hours valid in every quarter");
  ASSERT_GE(verdict.size(), 2u);
  // 70.0 percent is under the 90 percent limit, so only WDIR and WIND fail.
  EXPECT_EQ(verdict[1], "2010 Q3 * FAIL pass pass pass FAIL");
  EXPECT_NE(run.out.find("Variable wind direction (990), not valid: 3 hours before filling, 1 after filling\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\nA wind direction of 990 (variable) counts as not valid for WDIR and WIND.\n"),
            std::string::npos);
}

TEST_F(VariableDirection, CsvCountsItApart) {
  ReportRun run = report("--csv");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("files,variable wind direction hours before filling,3\n"), std::string::npos);
  EXPECT_NE(run.out.find("files,variable wind direction hours after filling,1\n"), std::string::npos);
  std::vector<std::string> before = csv_block(run.out, "valid before filling");
  ASSERT_EQ(before.size(), 3u);
  // After the present count of 10, each element has a count and a percentage: 7,70.0 for WDIR and
  // WIND, 10,100.0 for the five between.
  EXPECT_EQ(before[2],
            "valid before filling,whole period,whole,no,10,10,7,70.0,10,100.0,10,100.0,10,100.0,10,100.0,10,100.0,7,70.0");
}

TEST_F(VariableDirection, HeatMapShowsItsHourMissing) {
  ReportRun run = report("--svg map.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string svg = obs::test::read_file(dir / "map.svg");
  // The three legend counts share out the ten hours: hour 4 missing, hours 2 and 3 filled, the
  // other seven complete.
  EXPECT_NE(svg.find(">missing (not filled): 1</text>"), std::string::npos);
  EXPECT_NE(svg.find(">filled in pass 2: 2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">complete before filling: 7</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>2010-07-01 hour 4: missing WDIR (variable)</title>"), std::string::npos);
  // The note counts before filling, so it says 3 although only one hour is still missing on the
  // map.
  EXPECT_NE(svg.find(">A wind direction of 990 (variable) counts as not valid for WDIR and WIND. "
                     "Variable hours before filling: 3.</text>"),
            std::string::npos);
}

TEST(VariableDirectionWithoutIt, ReportSaysNothingOfVariableHours) {
  obs::test::TempDir dir;
  // These hours keep the default of variable, and no --filled file is given.
  std::vector<TestHour> hours(3);
  for (int h = 0; h < 3; ++h) hours[static_cast<std::size_t>(h)].hour = h + 1;
  obs::test::write_file(dir / "u.sam", samson_file(hours));
  ReportRun run = run_report_program(dir.path(), "u.sam");
  ASSERT_EQ(run.status, 0) << run.err;
  // Equality with npos means the text is absent, the reverse of the checks above.
  EXPECT_EQ(run.out.find("Variable wind direction"), std::string::npos);
}

}  // namespace
}  // namespace obs::report::test
