// A run cut to a period: which hours a period holds, and the hour sequencer
// writing only those, all-missing where no observation reaches them, with
// the hours inside as a run without a period writes them.
#include <gtest/gtest.h>
#include "example_station.h"
#include "record_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "pass1/hour_sequencer.h"
#include "pass1/period.h"

namespace obs {
namespace {

using test::Hour;

// Columns 13 to 137 of an all-missing hour.
const std::string missing_tail =
    " 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 999999 099999999 9999 99999."
    " 9999 999 000000";

std::optional<CalendarDay> day(int year, int month, int day_of_month) {
  return CalendarDay{year, month, day_of_month};
}

TEST(Period, HoldsHour1OfItsFirstDayToHour24OfItsLast) {
  struct Case {
    Period period;
    Hour probe;  // two-digit year; hour 0 is the same hour as 24 of the day before
    bool inside;
  };
  const Period january_second(day(2005, 1, 2), day(2005, 1, 2));
  const Period from_second(day(2005, 1, 2), std::nullopt);
  const Period up_to_second(std::nullopt, day(2005, 1, 2));
  const Case cases[] = {
      {january_second, {5, 1, 1, 24}, false},
      {january_second, {5, 1, 2, 0}, false},
      {january_second, {5, 1, 2, 1}, true},
      {january_second, {5, 1, 2, 24}, true},
      {january_second, {5, 1, 3, 0}, true},
      {january_second, {5, 1, 3, 1}, false},
      {from_second, {5, 1, 2, 0}, false},
      {from_second, {5, 1, 2, 1}, true},
      {from_second, {59, 12, 31, 24}, true},
      {up_to_second, {60, 1, 1, 1}, true},
      {up_to_second, {5, 1, 2, 24}, true},
      {up_to_second, {5, 1, 3, 1}, false},
      {Period(), {60, 1, 1, 1}, true},
      {Period(), {59, 12, 31, 24}, true},
      // The ends of the century: 1999-12-31 hour 24 is 2000-01-01 hour 0.
      {Period(day(2000, 1, 1), day(2000, 1, 1)), {99, 12, 31, 24}, false},
      {Period(day(1999, 12, 31), day(1999, 12, 31)), {0, 1, 1, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.period.contains(hour_index({full_year(c.probe.year), c.probe.month, c.probe.day, c.probe.hour})), c.inside)
        << c.period.text() << ", " << c.probe;
  }
}

TEST(Period, TextNamesItsDays) {
  EXPECT_EQ(Period(day(2014, 1, 1), day(2014, 12, 31)).text(), "2014-01-01 to 2014-12-31");
  EXPECT_EQ(Period(day(2014, 7, 1), std::nullopt).text(), "from 2014-07-01 on");
  EXPECT_EQ(Period(std::nullopt, day(2014, 6, 30)).text(), "up to 2014-06-30");
  EXPECT_TRUE(Period().whole());
  EXPECT_FALSE(Period(std::nullopt, day(2014, 6, 30)).whole());
}

// Pass 1 of a run cut to a period, on observations that differ from hour to
// hour in temperature and wind.
struct CutRun {
  explicit CutRun(const Period& period) : sequencer{settings, Pass1Files{unfilled, filled, intermediate}, unfit, period} {
    settings.station = test::example_station();
  }

  RunSettings settings;
  StringSink unfilled{"out1.sam"};
  StringSink filled{"out2.sam"};
  StringSink intermediate{"HOURMILL.TMP"};
  UnfitValues unfit;
  HourSequencer sequencer;

  void place_all(const std::vector<Hour>& times) {
    for (const Hour& t : times) sequencer.place(observation(t));
    sequencer.finish();
  }

  static Observation observation(const Hour& t) {
    Observation o;
    o.year = t.year;
    o.month = t.month;
    o.day = t.day;
    o.hour = t.hour;
    o.sky_cover = 0;
    o.ceiling_text = "---";
    o.dry_bulb = static_cast<float>(40 + t.day + t.hour);
    o.dew_point = 30.0f;
    o.relative_humidity = 999;
    o.wind_direction = 10 * t.hour;
    o.wind_speed = 10.0f;
    o.pressure = 29.92f;
    o.precipitation = 0.0f;
    return o;
  }

  // The data lines of the unfilled file, after its two header lines.
  std::vector<std::string> data_lines() const {
    std::vector<std::string> lines = test::lines_of(unfilled.text());
    if (lines.size() < 2) return {};
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  }
};

// The hours from `first` to `last` of one day, all-missing but for `observed`.
struct WrittenDay {
  Hour first;
  Hour last;
  std::vector<Hour> observed;
};

TEST(PeriodRun, WritesThePeriodsHoursAllMissingWhereNoObservationIs) {
  struct Case {
    const char* what;
    Period period;
    std::vector<Hour> observations;
    std::optional<WrittenDay> written;  // none: no hour at all
    long unreached = 0;                 // all-missing hours before the first observation or after the last
  };
  const Case cases[] = {
      {"hour 0 of the first day is hour 24 of the day before, hour 0 of the day after is hour 24 of the last",
       Period(day(2005, 1, 2), day(2005, 1, 2)),
       {{5, 1, 1, 20}, {5, 1, 2, 0}, {5, 1, 2, 1}, {5, 1, 2, 5}, {5, 1, 3, 0}, {5, 1, 3, 1}},
       WrittenDay{{5, 1, 2, 1}, {5, 1, 2, 24}, {{5, 1, 2, 1}, {5, 1, 2, 5}, {5, 1, 2, 24}}}},
      {"the hours before the first observation and after the last",
       Period(day(2005, 1, 2), day(2005, 1, 2)),
       {{5, 1, 2, 10}, {5, 1, 2, 12}},
       WrittenDay{{5, 1, 2, 1}, {5, 1, 2, 24}, {{5, 1, 2, 10}, {5, 1, 2, 12}}}, 9 + 12},
      {"from a day on: to the last observation",
       Period(day(2005, 1, 2), std::nullopt),
       {{5, 1, 1, 23}, {5, 1, 2, 3}, {5, 1, 2, 4}},
       WrittenDay{{5, 1, 2, 1}, {5, 1, 2, 4}, {{5, 1, 2, 3}, {5, 1, 2, 4}}}},
      {"up to a day: from the first observation",
       Period(std::nullopt, day(2005, 1, 1)),
       {{5, 1, 1, 22}, {5, 1, 2, 2}},
       WrittenDay{{5, 1, 1, 22}, {5, 1, 1, 24}, {{5, 1, 1, 22}}}},
      {"a two-digit year before the new year's observation at hour 0",
       Period(day(2004, 12, 31), day(2004, 12, 31)),
       {{5, 1, 1, 0}},
       WrittenDay{{4, 12, 31, 1}, {4, 12, 31, 24}, {{4, 12, 31, 24}}}, 23},
      {"a period inside a gap between observations", Period(day(2005, 1, 2), day(2005, 1, 2)),
       {{5, 1, 1, 10}, {5, 1, 3, 10}}, std::nullopt},
      {"a period after the observations", Period(day(2005, 1, 2), std::nullopt), {{5, 1, 1, 10}, {5, 1, 2, 0}},
       std::nullopt},
      {"a period before the observations", Period(std::nullopt, day(2005, 1, 1)), {{5, 1, 2, 1}, {5, 1, 2, 2}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CutRun run(c.period);
    run.place_all(c.observations);
    const std::vector<std::string> lines = run.data_lines();
    if (!c.written) {
      EXPECT_EQ(run.unfilled.text(), "");
      EXPECT_EQ(run.filled.text(), "");
      EXPECT_EQ(run.intermediate.text(), "");
      EXPECT_EQ(run.sequencer.records_written(), 0);
      continue;
    }
    const std::vector<Hour> hours = test::hours_of(lines);
    ASSERT_FALSE(hours.empty());
    EXPECT_EQ(hours.front(), c.written->first);
    EXPECT_EQ(hours.back(), c.written->last);
    EXPECT_EQ(static_cast<int>(hours.size()), c.written->last.hour - c.written->first.hour + 1);
    for (std::size_t i = 0; i < hours.size(); ++i) {
      const bool observed = std::count(c.written->observed.begin(), c.written->observed.end(), hours[i]) != 0;
      EXPECT_EQ(hours[i], (Hour{c.written->first.year, c.written->first.month, c.written->first.day,
                                c.written->first.hour + static_cast<int>(i)}));
      EXPECT_EQ(lines[i].substr(12) == missing_tail, !observed) << lines[i];
    }
    EXPECT_EQ(run.sequencer.records_written(), static_cast<long>(hours.size()));
    EXPECT_EQ(run.sequencer.filler_records(), static_cast<long>(hours.size() - c.written->observed.size()));
    EXPECT_EQ(run.sequencer.unreached_records(), c.unreached);
    EXPECT_EQ(std::count(run.intermediate.text().begin(), run.intermediate.text().end(), '\n'),
              3 * static_cast<long>(hours.size()));
  }
}

// The hours inside the period are the lines and records of a run without
// one, also where a repeat test drops an hour of the period for the hour of
// an observation outside it: the late report of 1 January hour 11 makes the
// filler of 2 January hour 11 repeat that hour.
TEST(PeriodRun, HoursInsideAreThoseOfARunWithoutAPeriod) {
  const std::vector<Hour> observations = {{5, 1, 1, 20}, {5, 1, 2, 3}, {5, 1, 2, 4}, {5, 1, 2, 4},
                                          {5, 1, 2, 10}, {5, 1, 1, 11}, {5, 1, 2, 13}, {5, 1, 2, 14},
                                          {5, 1, 3, 2}, {5, 1, 3, 3}};
  CutRun whole{Period()};
  whole.place_all(observations);
  CutRun cut{Period(day(2005, 1, 2), day(2005, 1, 2))};
  cut.place_all(observations);

  std::vector<std::string> whole_inside;
  for (const std::string& line : whole.data_lines()) {
    const Hour h = test::hours_of({line}).front();
    if (h.month == 1 && h.day == 2) whole_inside.push_back(line);
  }
  const std::vector<std::string> cut_lines = cut.data_lines();
  ASSERT_EQ(cut_lines.size(), 23u) << "hour 11 is dropped as a repeat";
  EXPECT_EQ(cut_lines, whole_inside);
  for (const std::string& line : cut_lines) EXPECT_NE(line.substr(0, 12), "  5  1  2 11");
}

}  // namespace
}  // namespace obs
