// The O'Hare ISD year (2013-12-31 hour 18 to 2014-12-31 hour 18 in local
// standard time) cut to calendar periods: the hours of the period exactly,
// all-missing where the file does not reach, and inside them the lines of
// the whole year's run.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record_lines.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;

constexpr const char* ohare_file = "725300-94846-2014.gz";
constexpr const char* ohare_control =
    "out1.sam out2.sam 94846 -6 N 41 59 W 087 55 0205 td3505 subslp 50\nCHICAGO O'HARE\nIL\n"
    "725300-94846-2014.gz\n";

// Columns 13 to 137 of an all-missing hour.
const std::string missing_tail =
    " 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 999999 099999999 9999 99999."
    " 9999 999 000000";

struct Converted {
  test::RunResult result;
  std::vector<std::string> unfilled;  // data lines
  std::vector<std::string> filled;
  std::vector<std::string> insertions;
};

Converted convert(const fs::path& isd, const std::string& args) {
  test::TempDir dir;
  fs::copy_file(isd, dir / ohare_file);
  test::write_file(dir / "FILELIST.INP", ohare_control);
  Converted run;
  run.result = test::run_program(dir.path(), "", args);
  const auto data_lines = [](const std::string& text) {
    std::vector<std::string> lines = test::lines_of(text);
    return lines.size() < 2 ? std::vector<std::string>{} : std::vector<std::string>(lines.begin() + 2, lines.end());
  };
  run.unfilled = data_lines(test::read_file(dir / "out1.sam"));
  run.filled = data_lines(test::read_file(dir / "out2.sam"));
  run.insertions = test::lines_of(test::read_file(dir / "out1.msg"));
  return run;
}

// The lines of a SAMSON file by their date and hour (the first 12 columns).
std::map<std::string, std::string> by_hour(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> hours;
  for (const std::string& line : lines) hours.emplace(line.substr(0, 12), line);
  return hours;
}

// The date and hour of an insertion line (" INSERTED       TEMP at    14   1   2   3")
// as a SAMSON line starts: " 14  1  2  3".
std::string insertion_hour(const std::string& line) {
  std::istringstream in(line.substr(line.find(" at ") + 4));
  int year = 0, month = 0, day = 0, hour = 0;
  in >> year >> month >> day >> hour;
  char text[16];
  std::snprintf(text, sizeof text, "%3d%3d%3d%3d", year, month, day, hour);
  return text;
}

struct CalendarPeriod {
  const char* args;
  std::size_t hours;
  const char* first;           // date and hour of the first data line
  const char* last;            // and of the last
  std::size_t missing_at_end;  // hours after the file's last, 2014-12-31 hour 18, all-missing
};

void PrintTo(const CalendarPeriod& p, std::ostream* os) { *os << p.args; }

std::string period_name(std::size_t index) {
  const char* const names[] = {"CalendarYear", "FirstHalf", "UpToJune", "FromJuly", "IntoTheNextYear"};
  return names[index];
}

class OhareCalendarPeriod : public testing::TestWithParam<CalendarPeriod> {};

// Gap filling looks at two hours on either side, so the filled lines of the
// first two and last two hours of either run may differ; every other hour
// both runs hold is the same line, and so are its insertion lines. Hours
// after the file's last are all-missing.
TEST_P(OhareCalendarPeriod, HoldsItsHoursAndTheWholeRunsLinesInside) {
  const CalendarPeriod& p = GetParam();
  OBS_REQUIRE_REAL_DATA(isd, std::string("isd/") + ohare_file);
  const Converted whole = convert(isd, "");
  ASSERT_EQ(whole.result.status, 0) << whole.result.err;
  const Converted cut = convert(isd, p.args);
  ASSERT_EQ(cut.result.status, 0) << cut.result.err;
  EXPECT_EQ(cut.result.err, "");

  ASSERT_EQ(cut.unfilled.size(), p.hours);
  ASSERT_EQ(cut.filled.size(), p.hours);
  EXPECT_EQ(cut.unfilled.front().substr(0, 12), p.first);
  EXPECT_EQ(cut.unfilled.back().substr(0, 12), p.last);

  const std::map<std::string, std::string> whole_unfilled = by_hour(whole.unfilled);
  const std::map<std::string, std::string> whole_filled = by_hour(whole.filled);
  std::map<std::string, bool> near_an_end;  // hours of the cut run within two of either run's ends
  for (const std::vector<std::string>* lines : {&whole.filled, &cut.filled}) {
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, lines->size() - 2, lines->size() - 1}) {
      near_an_end[(*lines)[i].substr(0, 12)] = true;
    }
  }
  std::size_t shared = 0;
  std::size_t missing_after_file = 0;
  for (std::size_t i = 0; i < cut.unfilled.size(); ++i) {
    const std::string hour = cut.unfilled[i].substr(0, 12);
    const auto in_whole = whole_unfilled.find(hour);
    if (in_whole == whole_unfilled.end()) {
      EXPECT_EQ(cut.unfilled[i].substr(12), missing_tail) << hour;
      ++missing_after_file;
      continue;
    }
    ++shared;
    EXPECT_EQ(cut.unfilled[i], in_whole->second) << hour;
    if (!near_an_end.count(hour)) {
      EXPECT_EQ(cut.filled[i], whole_filled.at(hour)) << hour;
    }
  }
  EXPECT_EQ(missing_after_file, p.missing_at_end);
  EXPECT_EQ(shared + missing_after_file, p.hours);

  const std::map<std::string, std::string> cut_hours = by_hour(cut.unfilled);
  std::vector<std::string> whole_inside;
  for (const std::string& line : whole.insertions) {
    const std::string hour = insertion_hour(line);
    if (cut_hours.count(hour) && !near_an_end.count(hour)) whole_inside.push_back(line);
  }
  std::vector<std::string> cut_inside;
  for (const std::string& line : cut.insertions) {
    const std::string hour = insertion_hour(line);
    EXPECT_TRUE(cut_hours.count(hour)) << "an insertion line outside the period: " << line;
    if (whole_unfilled.count(hour) && !near_an_end.count(hour)) cut_inside.push_back(line);
  }
  EXPECT_EQ(cut_inside, whole_inside);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, OhareCalendarPeriod,
    testing::Values(
        // 1 January hour 1 to 31 December hour 24: the six hours after 18 are in the 2015 file.
        CalendarPeriod{"--from 2014-01-01 --to 2014-12-31", 8760, " 14  1  1  1", " 14 12 31 24", 6},
        CalendarPeriod{"--from 2014-01-01 --to 2014-06-30", 4344, " 14  1  1  1", " 14  6 30 24", 0},
        // Either end alone: the file's first or last hour is the other end.
        CalendarPeriod{"--to 2014-06-30", 4351, " 13 12 31 18", " 14  6 30 24", 0},
        CalendarPeriod{"--from 2014-07-01", 4410, " 14  7  1  1", " 14 12 31 18", 0},
        // Mostly after the file: its hours without a report are not those of reports
        // dropped for their minute, so the run does not warn of the cutoff.
        CalendarPeriod{"--from 2014-12-01 --to 2015-03-31", 2904, " 14 12  1  1", " 15  3 31 24", 6 + 2160}),
    [](const testing::TestParamInfo<CalendarPeriod>& period_info) { return period_name(period_info.index); });

// A period that pads the year with more than a year of all-missing hours
// warns with the counts; a year of padding (a whole year after the file) does not.
TEST(OharePadding, MoreThanAYearOfPaddingWarnsWithTheCounts) {
  OBS_REQUIRE_REAL_DATA(isd, std::string("isd/") + ohare_file);
  const struct {
    const char* args;
    std::size_t hours;
    std::string err;
  } cases[] = {
      // 1827 days; the file's 8,761 hours run from 2013-12-31 hour 18 to 2014-12-31 hour 18.
      {"--from 2012-01-01 --to 2016-12-31", 43848,
       "obs2samson: warning: the period 2012-01-01 to 2016-12-31 gives 43,848 hours, 35,087 of them all-missing "
       "before the first observation or after the last (2013-12-31 hour 18 to 2014-12-31 hour 18); --from and --to "
       "within the files' years keep them out\n"},
      // 730 days, 8,754 of them observed: 8,766 hours of padding, less than a leap year's.
      {"--from 2014-01-01 --to 2015-12-31", 17520, ""},
      // 730 days, all 8,761 observed: 8,759 of padding.
      {"--from 2013-01-01 --to 2014-12-31", 17520, ""},
  };
  for (const auto& c : cases) {
    const Converted run = convert(isd, c.args);
    EXPECT_EQ(run.result.status, 0) << c.args;
    EXPECT_EQ(run.unfilled.size(), c.hours) << c.args;
    EXPECT_EQ(run.result.err, c.err) << c.args;
  }
}

}  // namespace
}  // namespace obs
