// The report's figures on a file whose counts were worked out by hand: a leap
// year quarter just below and just above 90 %, a gap across the month
// boundary of February and March, calms, and a quarter below 90 % for sky cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "test_support.h"

namespace obs::report::test {
namespace {

// 2004-02-28 hour 1 to 2004-04-01 hour 24: 816 hours, of which
// - 10 have no data line: 2004-02-29 hours 20-24 and 2004-03-01 hours 1-5;
// - the temperature is missing on 10 and 11 March and 12 March hours 1-21 (69);
// - the wind speed is missing on 20 and 21 March and 22 March hours 1-22 (70);
// - hour 3 of every day is a calm (direction 0);
// - on 1 April sky cover is missing at hours 1-3, pressure at 20-22 and
//   relative humidity at 1-12.
std::vector<TestHour> leap_year_hours() {
  // Month and day are enough, as the year is fixed at 4 (2004) below.
  struct Day {
    int month, day;
  };
  std::vector<Day> days{{2, 28}, {2, 29}};
  // With two days of February and one of April this makes 34 days, or 34 * 24 = 816 hours.
  for (int d = 1; d <= 31; ++d) days.push_back({3, d});
  days.push_back({4, 1});
  std::vector<TestHour> hours;
  for (const Day& d : days) {
    for (int h = 1; h <= 24; ++h) {
      // These hours get no line at all, unlike the gaps below, which keep their line and mark one
      // value as missing. The two parts join across midnight into one run of 5 + 5 = 10 hours.
      bool absent = (d.month == 2 && d.day == 29 && h >= 20) || (d.month == 3 && d.day == 1 && h <= 5);
      if (absent) continue;
      TestHour hour;
      hour.year = 4;
      hour.month = d.month;
      hour.day = d.day;
      hour.hour = h;
      // A calm is written as direction 0 and speed 0.0, and both must count as valid. On 20 to 22
      // March the speed is missing at hour 3 as well, but the direction 0 remains.
      hour.calm = h == 3;
      // Two full days and 21 hours, 24 + 24 + 21 = 69. That leaves 713 valid hours of the 792 in
      // the quarter, just enough for 90 %.
      hour.temperature = !(d.month == 3 && (d.day == 10 || d.day == 11 || (d.day == 12 && h <= 21)));
      // One hour more than the temperature, 70, leaves 712 of 792, just too few for 90 %.
      hour.speed = !(d.month == 3 && (d.day == 20 || d.day == 21 || (d.day == 22 && h <= 22)));
      bool april = d.month == 4;
      hour.sky = !(april && h <= 3);
      hour.pressure = !(april && h >= 20 && h <= 22);
      hour.humidity = !(april && h <= 12);
      hours.push_back(hour);
    }
  }
  return hours;
}

class LeapYearReport : public ::testing::Test {
 protected:
  void SetUp() override { obs::test::write_file(dir / "leap.sam", samson_file(leap_year_hours())); }
  // The default serves the tests of the plain text report; other options are put before the file
  // name.
  ReportRun report(const std::string& options = "") { return run_report_program(dir.path(), options + " leap.sam"); }
  obs::test::TempDir dir;
};

// text_table finds a table by comparing whole lines, so both headings must match the report's
// wording exactly, including the blank before the percent sign.
const std::string before_heading = "Valid hours before filling, percent of the hours in the period";
const std::string verdict_heading = "Verdict before filling: at least 90 % of the hours valid in every quarter";

TEST_F(LeapYearReport, TextTablesCountEveryHourOfThePeriod) {
  ReportRun run = report();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Unfilled file: leap.sam, 806 data lines\n"), std::string::npos);
  EXPECT_NE(run.out.find("Period: 2004-02-28 hour 1 to 2004-04-01 hour 24, 816 hours\n"), std::string::npos);
  // Percentages are cut after one decimal, not rounded: 712 of 792 is 89.899 and shows as 89.8,
  // and 43 of 48 is 89.583 and shows as 89.5. A figure just below the limit therefore does not
  // read 90.0. The first quarter has 48 + 744 = 792 hours. March has no asterisk because all of
  // its 744 hours lie within the period, even though 5 of them have no line.
  EXPECT_EQ(text_table(run.out, before_heading), (std::vector<std::string>{
                "Period Hours Present WDIR WSPD TEMP SKY RH PRES WIND",
                "2004 Q1 * 792 782 98.7 89.8 90.0 98.7 98.7 98.7 89.8",
                "2004 Q2 * 24 24 100.0 100.0 100.0 87.5 50.0 87.5 100.0",
                "2004-02 * 48 43 89.5 89.5 89.5 89.5 89.5 89.5 89.5",
                "2004-03 744 739 99.3 89.9 90.0 99.3 99.3 99.3 89.9",
                "2004-04 * 24 24 100.0 100.0 100.0 87.5 50.0 87.5 100.0",
                "whole period 816 806 98.7 90.1 90.3 98.4 97.3 98.4 90.1",
            }));
  // Right-aligned figures: every row ends in the same column.
  std::vector<std::string> raw = raw_table(run.out, before_heading);
  // front() below needs at least one row.
  ASSERT_FALSE(raw.empty());
  for (const std::string& row : raw) EXPECT_EQ(row.size(), raw.front().size()) << row;
  // Without a filled file or log, their tables are absent.
  EXPECT_EQ(run.out.find("after filling"), std::string::npos);
  // These two headings must not appear even as empty tables.
  EXPECT_EQ(run.out.find("Values filled"), std::string::npos);
}

TEST_F(LeapYearReport, TextVerdictNamesTheFailingQuarters) {
  ReportRun run = report();
  // The whole period fails although its WSPD figure is 90.1 %, because every quarter has to pass
  // by itself. WIND fails along with WSPD, since it needs both direction and speed. RH and PRES
  // have no verdict column, so their 50.0 and 87.5 in the second quarter cause no failure.
  EXPECT_EQ(text_table(run.out, verdict_heading), (std::vector<std::string>{
                "Quarter WDIR WSPD TEMP SKY WIND",
                "2004 Q1 * pass FAIL pass pass FAIL",
                "2004 Q2 * pass pass pass FAIL pass",
                "Whole period: FAIL",
                "WSPD fails in 2004 Q1",
                "SKY fails in 2004 Q2",
                "WIND fails in 2004 Q1",
            }));
}

TEST_F(LeapYearReport, TextShowsLongestRunsAndHoursOfTheDay) {
  ReportRun run = report();
  // Hours without a line are missing for each element, so the run of 10 across the month boundary
  // is the longest for WDIR, SKY and PRES. RH has a longer one on 1 April, 12 hours. WDIR stays
  // valid while the speed is missing in March, but WIND takes over the whole run of 70.
  EXPECT_EQ(text_table(run.out, "Longest run of missing hours, before filling"), (std::vector<std::string>{
                "Element Hours From To",
                "WDIR 10 2004-02-29 hour 20 2004-03-01 hour 5",
                "WSPD 70 2004-03-20 hour 1 2004-03-22 hour 22",
                "TEMP 69 2004-03-10 hour 1 2004-03-12 hour 21",
                "SKY 10 2004-02-29 hour 20 2004-03-01 hour 5",
                "RH 12 2004-04-01 hour 1 2004-04-01 hour 12",
                "PRES 10 2004-02-29 hour 20 2004-03-01 hour 5",
                "WIND 70 2004-03-20 hour 1 2004-03-22 hour 22",
            }));
  // Hours with equal counts are listed from the earliest. WDIR is missing once at each of ten
  // hours, and 1, 2 and 3 are shown. PRES is missing at hours 20 to 22 on both 29 February and 1
  // April, so these come before hour 1 with its single miss.
  EXPECT_EQ(text_table(run.out, "Hours of the day most often missing, before filling (hour: times missing)"),
            (std::vector<std::string>{
                "Element Missing Most often",
                "WDIR 10 1: 1, 2: 1, 3: 1",
                "WSPD 80 1: 4, 2: 4, 3: 4",
                "TEMP 79 1: 4, 2: 4, 3: 4",
                "SKY 13 1: 2, 2: 2, 3: 2",
                "RH 22 1: 2, 2: 2, 3: 2",
                "PRES 13 20: 2, 21: 2, 22: 2",
                "WIND 80 1: 4, 2: 4, 3: 4",
            }));
}

TEST_F(LeapYearReport, CsvGivesCountsPercentagesAndVerdicts) {
  ReportRun run = report("--csv");
  ASSERT_EQ(run.status, 0) << run.err;
  // The field after the kind of period says whether it is covered in part, like the asterisk in
  // the text: "yes" for February, "no" for March. Then follow hours, lines present, and a count
  // with its percentage for each element, such as 782 - 70 = 712 and 89.8 for WSPD.
  EXPECT_EQ(csv_block(run.out, "valid before filling"), (std::vector<std::string>{
                "valid before filling,2004 Q1,quarter,yes,792,782,782,98.7,712,89.8,713,90.0,782,98.7,782,98.7,782,98.7,712,89.8",
                "valid before filling,2004 Q2,quarter,yes,24,24,24,100.0,24,100.0,24,100.0,21,87.5,12,50.0,21,87.5,24,100.0",
                "valid before filling,2004-02,month,yes,48,43,43,89.5,43,89.5,43,89.5,43,89.5,43,89.5,43,89.5,43,89.5",
                "valid before filling,2004-03,month,no,744,739,739,99.3,669,89.9,670,90.0,739,99.3,739,99.3,739,99.3,669,89.9",
                "valid before filling,2004-04,month,yes,24,24,24,100.0,24,100.0,24,100.0,21,87.5,12,50.0,21,87.5,24,100.0",
                "valid before filling,whole period,whole,no,816,806,806,98.7,736,90.1,737,90.3,803,98.4,794,97.3,803,98.4,736,90.1",
            }));
  EXPECT_EQ(csv_block(run.out, "quarter verdict"), (std::vector<std::string>{
                "quarter verdict,2004 Q1,yes,pass,fail,pass,pass,fail",
                "quarter verdict,2004 Q2,yes,pass,pass,pass,fail,pass",
            }));
  // The last field names the failing quarter and is empty for an element that passes. The closing
  // row for all elements leaves it empty even when the verdict is fail.
  EXPECT_EQ(csv_block(run.out, "whole period verdict"), (std::vector<std::string>{
                "whole period verdict,WDIR,pass,",
                "whole period verdict,WSPD,fail,2004 Q1",
                "whole period verdict,TEMP,pass,",
                "whole period verdict,SKY,fail,2004 Q2",
                "whole period verdict,WIND,fail,2004 Q1",
                "whole period verdict,all,fail,",
            }));
  EXPECT_EQ(csv_block(run.out, "longest missing run"), (std::vector<std::string>{
                "longest missing run,WDIR,10,2004-02-29 hour 20,2004-03-01 hour 5",
                "longest missing run,WSPD,70,2004-03-20 hour 1,2004-03-22 hour 22",
                "longest missing run,TEMP,69,2004-03-10 hour 1,2004-03-12 hour 21",
                "longest missing run,SKY,10,2004-02-29 hour 20,2004-03-01 hour 5",
                "longest missing run,RH,12,2004-04-01 hour 1,2004-04-01 hour 12",
                "longest missing run,PRES,10,2004-02-29 hour 20,2004-03-01 hour 5",
                "longest missing run,WIND,70,2004-03-20 hour 1,2004-03-22 hour 22",
            }));
  std::vector<std::string> by_hour = csv_block(run.out, "missing by hour of day");
  // One row for each of the seven elements. The check must stop the test, since the rows are read
  // by index below.
  ASSERT_EQ(by_hour.size(), 7u);
  // Hours 1 to 5 are missing on the three days in March and once more on 1 March, 3 + 1 = 4. Hours
  // 20 to 22 gain one from 29 February. The gap ends at hour 22 on 22 March, so hours 23 and 24
  // have 2 + 1 = 3.
  EXPECT_EQ(by_hour[1], "missing by hour of day,WSPD,4,4,4,4,4,3,3,3,3,3,3,3,3,3,3,3,3,3,3,4,4,4,3,3");
  // This gap ends an hour earlier, at 21, so hour 22 already falls to 3.
  EXPECT_EQ(by_hour[2], "missing by hour of day,TEMP,4,4,4,4,4,3,3,3,3,3,3,3,3,3,3,3,3,3,3,4,4,3,3,3");
  // Hours 1 to 3 are missing on 1 March and again on 1 April, hours 4 and 5 on 1 March alone.
  EXPECT_EQ(by_hour[3], "missing by hour of day,SKY,2,2,2,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1");
}

TEST_F(LeapYearReport, ThresholdDecidesOnExactCounts) {
  // 712 of 792 hours is 89.899 %: enough for 89.8; 713 of 792 (90.025 %) is not enough for 90.1.
  ReportRun lower = report("--threshold 89.8");
  // The heading carries the threshold, so the table is looked up under the changed figure. SKY in
  // the second quarter, at 87.5 %, fails at this limit too.
  EXPECT_EQ(text_table(lower.out, "Verdict before filling: at least 89.8 % of the hours valid in every quarter"),
            (std::vector<std::string>{
                "Quarter WDIR WSPD TEMP SKY WIND",
                "2004 Q1 * pass pass pass pass pass",
                "2004 Q2 * pass pass pass FAIL pass",
                "Whole period: FAIL",
                "SKY fails in 2004 Q2",
            }));
  ReportRun higher = report("--threshold 90.1");
  std::vector<std::string> rows =
      text_table(higher.out, "Verdict before filling: at least 90.1 % of the hours valid in every quarter");
  // Row 0 holds the column names, so row 1, the first quarter, has to exist before it is read.
  ASSERT_GE(rows.size(), 2u);
  // 90.1 % of 792 is 713.6 hours, so the 713 valid temperatures fall short, while WDIR and SKY
  // pass with 782.
  EXPECT_EQ(rows[1], "2004 Q1 * pass FAIL FAIL pass FAIL");
}

TEST_F(LeapYearReport, OutputLinesEndWithCarriageReturnAndLineFeed) {
  // The command is run directly here because run_report_program removes the carriage returns that
  // this test looks for.
  std::string command = "cd '" + dir.path().string() + "' && " + report_program_command() + " leap.sam >raw.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string raw = obs::test::read_file(dir / "raw.txt");
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
  // The first line feed must be the one in the first CR LF pair. A bare line feed earlier in the
  // output would make the two positions differ.
  EXPECT_EQ(raw.find("\n"), raw.find("\r\n") + 1);
}

}  // namespace
}  // namespace obs::report::test
