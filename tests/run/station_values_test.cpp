// The station values that --init works out: decimal degrees to degrees and
// minutes, the minute cutoff from the reports' times, the options, and the
// closest keyword of a data set's name, in the stop on an unknown keyword.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "run/cutoff_choice.h"
#include "run/degrees_minutes.h"
#include "run/init_options.h"
#include "random_input.h"
#include "test_support.h"

namespace obs {
namespace {

TEST(DegreesMinutes, RoundToTheNearestMinuteWithSixtyCarried) {
  const struct {
    float degrees;
    bool latitude;
    char hemisphere;
    int whole;
    int minutes;
  } cases[] = {
      {41.995f, true, 'N', 42, 0},      // 41 59.7: 60 minutes carried
      {-87.934f, false, 'W', 87, 56},   // 87 56.04
      {40.8508f, true, 'N', 40, 51},    // 40 51.048
      {-96.7475f, false, 'W', 96, 45},  // 96 44.85
      {41.328f, true, 'N', 41, 20},     // 41 19.68
      {-33.5f, true, 'S', 33, 30},
      {0.0f, false, 'E', 0, 0},
      {179.9999f, false, 'E', 180, 0},
  };
  for (const auto& c : cases) {
    const DegreesMinutes value = c.latitude ? latitude_of(c.degrees) : longitude_of(c.degrees);
    EXPECT_EQ(value.hemisphere, c.hemisphere) << c.degrees;
    EXPECT_EQ(value.degrees, c.whole) << c.degrees;
    EXPECT_EQ(value.minutes, c.minutes) << c.degrees;
  }
}

// Minutes from 1 January 1960 of an hour and minute of one day.
long at(int hour, int minute) { return 23'000L * 1440 + hour * 60 + minute; }

TEST(CutoffChoice, TheCutoffThatGivesTheMostHoursARoutineReport) {
  const struct {
    const char* name;
    std::vector<ReportTime> reports;
    int cutoff;
  } cases[] = {
      {"metars_at_51", {{at(0, 51), true}, {at(1, 51), true}, {at(2, 51), true}}, 51},
      // Under 45 the SPECI of 01:47 wins hour 2 before the METAR of 01:51.
      {"special_before_the_metar", {{at(0, 51), true}, {at(1, 47), false}, {at(1, 51), true}}, 51},
      // Whole hours only: every cutoff ties, and the larger wins.
      {"whole_hours", {{at(1, 0), true}, {at(2, 0), true}}, 59},
      // A SPECI at minute 30 is dropped under every cutoff.
      {"whole_hours_and_half_hours", {{at(1, 0), true}, {at(1, 30), false}, {at(2, 0), true}}, 59},
      {"metars_at_54_one_at_52", {{at(0, 54), true}, {at(1, 54), true}, {at(2, 52), true}}, 52},
      {"no_reports", {}, 59},
  };
  for (const auto& c : cases) EXPECT_EQ(best_cutoff(c.reports), c.cutoff) << c.name;
}

TEST(CutoffChoice, ACountShortOfTheMostByOneInAThousandTies) {
  // 1000 hours with a METAR at 51, one hour with a METAR at 50 only: 50 gives
  // 1001 hours and 51 gives 1000, within one in a thousand, so 51.
  std::vector<ReportTime> reports;
  for (int hour = 0; hour < 1000; ++hour) reports.push_back({at(0, 51) + 60L * hour, true});
  reports.push_back({at(0, 50) + 60L * 1000, true});
  EXPECT_EQ(routine_hours(reports, 50), 1001);
  EXPECT_EQ(routine_hours(reports, 51), 1000);
  EXPECT_EQ(best_cutoff(reports), 51);
}

// The count of routine hours as the rule says it, over every report: the
// reports in time order (of one minute in the order they came), each hour
// won by the first report that goes to it.
long routine_hours_report_by_report(std::vector<ReportTime> reports, int cutoff) {
  std::stable_sort(reports.begin(), reports.end(),
                   [](const ReportTime& a, const ReportTime& b) { return a.minutes < b.minutes; });
  std::map<long, bool> winners;  // hour and whether its winner is routine
  for (const ReportTime& report : reports) {
    const long hour = report.minutes / 60;
    const long minute = report.minutes % 60;
    long target = hour;
    if (minute != 0) {
      if (cutoff == 0 || minute < cutoff) continue;
      target = hour + 1;
    }
    winners.emplace(target, report.routine);
  }
  return std::count_if(winners.begin(), winners.end(), [](const auto& winner) { return winner.second; });
}

// The minutes kept of each hour give every cutoff the count of the reports
// themselves: random reports of two files, out of order, many at one minute,
// at the usual minutes and at any other.
TEST(CutoffChoice, MinutesOfEachHourCountAsTheReportsThemselves) {
  test::RandomInput random(34);
  const int usual[] = {0, 0, 45, 51, 52, 54, 55, 59};
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<ReportTime> files[2];
    for (std::vector<ReportTime>& file : files) {
      const std::uint32_t count = random.below(std::uint32_t{60});
      for (std::uint32_t k = 0; k < count; ++k) {
        const int minute = random.below(std::uint32_t{3}) == 0 ? static_cast<int>(random.below(std::uint32_t{60}))
                                                               : usual[random.below(std::size(usual))];
        file.push_back({at(static_cast<int>(random.below(std::uint32_t{12})), minute), random.below(std::uint32_t{4}) != 0});
      }
    }
    ReportMinutes both;
    for (const std::vector<ReportTime>& file : files) {
      ReportMinutes minutes;
      for (const ReportTime& report : file) minutes.add(report);
      both.add_later(minutes);
    }
    std::vector<ReportTime> all = files[0];
    all.insert(all.end(), files[1].begin(), files[1].end());
    for (int cutoff : {0, 40, 45, 50, 51, 52, 54, 55, 59}) {
      ASSERT_EQ(both.routine_hours(cutoff), routine_hours_report_by_report(all, cutoff)) << trial << " " << cutoff;
    }
  }
}

TEST(InitOptions, ValuesInTheirOwnArgumentOrAfterAnEqualsSign) {
  const InitParse parse =
      parse_init_arguments({"--tz", "-6", "--lat=41.995", "--lon", "-87.934", "--elev", "205", "--city", "O HARE",
                            "--state=IL", "--cutoff", "51", "--force", "a.gz", "--", "--b.gz"});
  ASSERT_EQ(parse.error, "");
  const InitOptions& o = parse.options;
  EXPECT_EQ(o.time_zone, -6);
  EXPECT_EQ(o.latitude, 41.995f);
  EXPECT_EQ(o.longitude, -87.934f);
  EXPECT_EQ(o.elevation, 205.0f);
  EXPECT_EQ(o.city, "O HARE");
  EXPECT_EQ(o.state, "IL");
  EXPECT_EQ(o.cutoff, 51);
  EXPECT_TRUE(o.force);
  EXPECT_EQ(o.files, (std::vector<std::string>{"a.gz", "--b.gz"}));
}

TEST(InitOptions, WhatCannotBeReadIsNamed) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{"--tz"}, "--tz needs a value"},
      {{"--tz", "six", "a"}, "--tz takes whole hours, not 'six'"},
      {{"--lat", "41,99", "a"}, "--lat takes a number, not '41,99'"},
      {{"--latitude", "41", "a"}, "unrecognised option '--latitude' for --init"},
      {{"--tz", "-6"}, "--init needs the input files"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_init_arguments(c.arguments).error, c.error) << c.arguments.front();
}

TEST(UnknownKeyword, ADataSetsNameGetsTheClosestKeyword) {
  const struct {
    const char* keyword;
    std::string meant;  // the line after the known keywords; empty for none
  } cases[] = {
      {"isd", "  Did you mean td3505 (ISD records)?"},
      {"ISD", "  Did you mean td3505 (ISD records)?"},
      {"lcd", "  Did you mean lcdstd or lcdmet (LCD files in standard or metric units)?"},
      {"metar", "  Did you mean td3505 (ISD records), lcdstd or lcdmet (LCD files) or newcsv\r\n"
                "  (QCLCD files), which hold the METAR reports?"},
      {"qclcd", "  Did you mean newcsv (QCLCD files)?"},
      // A known keyword in mixed case, or the start of one or more.
      {"Td3505", "  Did you mean td3505, in all lower or all upper case?"},
      {"NewCsv", "  Did you mean newcsv, in all lower or all upper case?"},
      {"Csvxyz", "  Did you mean csv..., in all lower or all upper case?"},
      {"abbr", "  Did you mean abbrds?"},
      {"ABB", "  Did you mean abbrds?"},
      {"lcdm", "  Did you mean lcdmet?"},
      {"td35", "  Did you mean td3505?"},
      {"ne", "  Did you mean newcsv?"},
      {"a", ""},
      {"abbrdx", ""},
      {"xyz", ""},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::write_file(dir / "in.txt", "  USAF  WBAN YR--MODAHRMN\n");
    test::write_file(dir / "FILELIST.INP", std::string("o1.sam o2.sam 12345 -6 N 35 05 W 097 30 0366 ") + c.keyword +
                                               " subslp 50\nANYTOWN\nZZ\nin.txt\n");
    const test::RunResult run = test::run_program(dir.path());
    EXPECT_EQ(run.status, 1) << c.keyword;
    const std::string errors = test::read_file(dir / "ERRORFIL.ERR");
    const std::string known = "(also upper case)\r\n";
    const std::string after = errors.substr(errors.find(known) + known.size());
    EXPECT_EQ(after, c.meant.empty() ? "" : c.meant + "\r\n") << c.keyword;
    EXPECT_NE(run.out.find(c.meant), std::string::npos) << c.keyword;
  }
}

}  // namespace
}  // namespace obs
