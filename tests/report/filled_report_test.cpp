// The figures after filling and the values filled, on a hand-made unfilled
// file, its filled file and insertion log across the turn of the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "test_support.h"

namespace obs::report::test {
namespace {

// The hours of turn_of_year_unfilled() and a second line for 31 December
// hour 24 that lacks the temperature: it repeats that hour and does not count.
std::vector<TestHour> unfilled_hours() {
  // Indexes 0 to 4 are 31 December hours 20 to 24, and 5 to 8 are 1 January hours 2 to 5.
  std::vector<TestHour> hours = turn_of_year_unfilled();
  TestHour repeat = hour_at(5, 12, 31, 24);
  repeat.temperature = false;
  // Position 5 lies directly behind the complete line for hour 24, so the line lacking the
  // temperature is the later of the two. Were it to replace the first, the temperature in 2005 Q4
  // would drop from 3 valid hours of 5 to 2.
  hours.insert(hours.begin() + 5, repeat);
  return hours;
}

std::vector<TestHour> filled_hours() { return turn_of_year_filled(); }

// The three entries match the differences between the two SAMSON files: the temperature at hours
// 22 and 23, and the sky cover at 1 January hour 2. Keep them in step when the fixtures change,
// because the table of filled values is checked against this log.
const std::string insertion_log =
    " INSERTED       TEMP at     5  12  31  22\r\n"
    " INSERTED       TEMP at     5  12  31  23\r\n"
    " INSERTED  SKY COVER at     6   1   1   2\r\n";

class FilledReport : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so these files are written anew into a
  // directory of the test's own.
  void SetUp() override {
    obs::test::write_file(dir / "turn.sam", samson_file(unfilled_hours()));
    obs::test::write_file(dir / "turn-filled.sam", samson_file(filled_hours()));
    obs::test::write_file(dir / "turn.msg", insertion_log);
  }
  // The bare file names work because run_report_program changes into the directory first. Options
  // go in front of the unfilled file's name.
  ReportRun report(const std::string& options) {
    return run_report_program(dir.path(), options + " turn.sam --filled turn-filled.sam --log turn.msg");
  }
  obs::test::TempDir dir;
};

TEST_F(FilledReport, TextShowsBeforeAfterAndFilledValues) {
  ReportRun run = report("");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Not counted: 1 data lines of turn.sam repeat the hour of an earlier line\n"),
            std::string::npos);
  // 2005 Q4 holds 5 hours: direction is missing at one (4 of 5, 80.0) and temperature at two (3 of
  // 5, 60.0). In 2006 Q1, hour 1 has no line, so no element exceeds 4 of 5; sky cover and speed
  // each lose one more hour (60.0). WIND needs both direction and speed, hence 4 + 3 = 7 of 10
  // overall. The asterisk marks a period that the file covers in part.
  EXPECT_EQ(text_table(run.out, "Valid hours before filling, percent of the hours in the period"),
            (std::vector<std::string>{
                "Period Hours Present WDIR WSPD TEMP SKY RH PRES WIND",
                "2005 Q4 * 5 5 80.0 100.0 60.0 100.0 100.0 100.0 80.0",
                "2006 Q1 * 5 4 80.0 60.0 80.0 60.0 80.0 80.0 60.0",
                "2005-12 * 5 5 80.0 100.0 60.0 100.0 100.0 100.0 80.0",
                "2006-01 * 5 4 80.0 60.0 80.0 60.0 80.0 80.0 60.0",
                "whole period 10 9 80.0 80.0 70.0 80.0 90.0 90.0 70.0",
            }));
  // Filling raises just TEMP in 2005 (3 to 5 hours) and SKY in 2006 (3 to 4). The hour without a
  // line still counts in the 5 hours, so SKY stops at 80.0 there.
  EXPECT_EQ(text_table(run.out, "Valid hours after filling, percent of the hours in the period"),
            (std::vector<std::string>{
                "Period Hours Present WDIR WSPD TEMP SKY RH PRES WIND",
                "2005 Q4 * 5 5 80.0 100.0 100.0 100.0 100.0 100.0 80.0",
                "2006 Q1 * 5 4 80.0 60.0 80.0 80.0 80.0 80.0 60.0",
                "2005-12 * 5 5 80.0 100.0 100.0 100.0 100.0 100.0 80.0",
                "2006-01 * 5 4 80.0 60.0 80.0 80.0 80.0 80.0 60.0",
                "whole period 10 9 80.0 80.0 90.0 90.0 90.0 90.0 70.0",
            }));
  // The columns follow another order than the percentage tables: sky cover comes first and
  // pressure last.
  EXPECT_EQ(text_table(run.out, "Values filled, from the insertion log"), (std::vector<std::string>{
                "Period SKY COVER CEILING HT TEMP RH WIND DIR WIND SPD PRESSURE",
                "2005 Q4 * 0 0 2 0 0 0 0",
                "2006 Q1 * 1 0 0 0 0 0 0",
                "2005-12 * 0 0 2 0 0 0 0",
                "2006-01 * 1 0 0 0 0 0 0",
                "whole period 1 0 2 0 0 0 0",
            }));
}

TEST_F(FilledReport, CsvShowsBeforeAfterAndFilledValues) {
  ReportRun run = report("--csv");
  ASSERT_EQ(run.status, 0) << run.err;
  // After the hours and the lines present, each element takes two fields, the count and its
  // percentage. In the row of 2006 Q1, "3,60.0" is the wind speed: 3 valid hours of 5.
  EXPECT_EQ(csv_block(run.out, "valid after filling"), (std::vector<std::string>{
                "valid after filling,2005 Q4,quarter,yes,5,5,4,80.0,5,100.0,5,100.0,5,100.0,5,100.0,5,100.0,4,80.0",
                "valid after filling,2006 Q1,quarter,yes,5,4,4,80.0,3,60.0,4,80.0,4,80.0,4,80.0,4,80.0,3,60.0",
                "valid after filling,2005-12,month,yes,5,5,4,80.0,5,100.0,5,100.0,5,100.0,5,100.0,5,100.0,4,80.0",
                "valid after filling,2006-01,month,yes,5,4,4,80.0,3,60.0,4,80.0,4,80.0,4,80.0,4,80.0,3,60.0",
                "valid after filling,whole period,whole,no,10,9,8,80.0,8,80.0,9,90.0,9,90.0,9,90.0,9,90.0,7,70.0",
            }));
  EXPECT_EQ(csv_block(run.out, "values filled"), (std::vector<std::string>{
                "values filled,2005 Q4,quarter,yes,0,0,2,0,0,0,0",
                "values filled,2006 Q1,quarter,yes,1,0,0,0,0,0,0",
                "values filled,2005-12,month,yes,0,0,2,0,0,0,0",
                "values filled,2006-01,month,yes,1,0,0,0,0,0,0",
                "values filled,whole period,whole,no,1,0,2,0,0,0,0",
            }));
  // The verdict is counted before filling: the temperature fails in 2005 Q4 although filling completed it.
  EXPECT_EQ(csv_block(run.out, "quarter verdict"), (std::vector<std::string>{
                "quarter verdict,2005 Q4,yes,fail,pass,fail,pass,fail",
                "quarter verdict,2006 Q1,yes,fail,fail,fail,fail,fail",
            }));
  EXPECT_NE(run.out.find("files,repeated data lines,1\n"), std::string::npos);
}

TEST_F(FilledReport, CsvQuotesFieldsThatHoldCommas) {
  // This name needs CSV quoting, unlike those of SetUp. The single quotes in the command below are
  // for the shell and are not part of the name.
  obs::test::write_file(dir / "a,b.sam", samson_file(unfilled_hours()));
  ReportRun run = run_report_program(dir.path(), "--csv 'a,b.sam'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("files,unfilled file,\"a,b.sam\"\n"), std::string::npos);
}

}  // namespace
}  // namespace obs::report::test
