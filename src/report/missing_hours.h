// Where an element's missing hours lie: its longest run of consecutive missing
// hours, and how often each hour of the day (1 to 24) is missing.
#pragma once

#include <array>
#include <vector>

#include "report/hour_grid.h"

namespace obs::report {

struct MissingRun {
  long length = 0;      // hours; 0 when nothing is missing
  long first_hour = 0;  // the earliest such run when several are as long
  long last_hour() const { return first_hour + length - 1; }
};

// Hours without a data line count as missing.
MissingRun longest_missing_run(const HourGrid& grid, CountedElement element);

using HourOfDayCounts = std::array<long, 24>;  // [0] is hour 1
HourOfDayCounts missing_by_hour_of_day(const HourGrid& grid, CountedElement element);

// The hours of the day (1 to 24) with the most missing hours, most first,
// ties in hour order; at most `count`, none that is never missing.
std::vector<int> most_often_missing(const HourOfDayCounts& counts, int count);

}  // namespace obs::report
