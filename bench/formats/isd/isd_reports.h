// The reports of a generated ISD station-year, which the kinds of the formats
// that carry ISD reports (global-hourly CSV, GHCNh) walk as well.
#pragma once

#include <vector>

#include "station_year.h"
#include "synthetic_weather.h"
#include "formats/isd/isd_lines.h"

namespace bench {

// The reports of one ISD station-year, handed to `report(weather, time, kind)`:
// the hours of the year in UTC, each with its METAR at minute 51 (and a
// synoptic report at minute 00 every three hours), special reports, a daily
// summary after each day and a monthly one after each month.
template <class Report>
void walk_isd_reports(int year, WeatherModel& model, Gaps& gaps, Report report) {
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      Weather last;
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        last = weather;
        if (gaps.in_gap(random)) continue;
        if (hour % 3 == 0) report(weather, {year, month, day, hour, 0}, IsdReport::synoptic);
        const std::vector<int> specials = special_minutes(random, 0.2, {0, 51});
        auto special = specials.begin();
        for (; special != specials.end() && *special < 51; ++special) {
          report(weather, {year, month, day, hour, *special}, IsdReport::special);
        }
        if (!random.chance(0.01)) report(weather, {year, month, day, hour, 51}, IsdReport::metar);
        for (; special != specials.end(); ++special) {
          report(weather, {year, month, day, hour, *special}, IsdReport::special);
        }
      }
      report(last, {year, month, day, 23, 59}, IsdReport::day_summary);
    }
    report(model.step(day_of_year, 23), {year, month, days_in_month(year, month), 23, 59}, IsdReport::month_summary);
  }
}

// Whether a report in UTC may fall on an hour before the first of the
// program's two-digit years at UTC-6 (hour 24 of 1959-12-31 ends at 06 UTC and
// holds reports up to 06:49): the UTC kinds of O'Hare's site leave the first
// seven UTC hours of 1960 out, so that their runs warn of nothing.
inline bool before_first_local_hour(const ReportTime& time) {
  constexpr int first_year = 1960, utc_hours_before = 7;
  return time.year == first_year && time.month == 1 && time.day == 1 && time.hour < utc_hours_before;
}

}  // namespace bench
