// Runs of missing hours and missing hours by hour of the day.
#include "report/missing_hours.h"

#include <algorithm>
#include <numeric>

namespace obs::report {

// Scans an HourGrid hour by hour to find where an element is missing, as one longest run or as 24
// tallies that most_often_missing then ranks. A run replaces the longest only when strictly
// longer, which keeps the earliest of equals.
MissingRun longest_missing_run(const HourGrid& grid, CountedElement element) {
  MissingRun longest;
  MissingRun current;
  for (long hour = grid.first_hour(); hour <= grid.last_hour(); ++hour) {
    if (!grid.missing(hour, element)) {
      current.length = 0;
      continue;
    }
    if (current.length == 0) current.first_hour = hour;
    ++current.length;
    if (current.length > longest.length) longest = current;
  }
  return longest;
}

// Hour index 0 is hour 1 of a day, so the remainder by 24 is the slot: index 23 gives slot 23,
// hour 24.
HourOfDayCounts missing_by_hour_of_day(const HourGrid& grid, CountedElement element) {
  HourOfDayCounts counts{};
  for (long hour = grid.first_hour(); hour <= grid.last_hour(); ++hour)
    if (grid.missing(hour, element)) ++counts[static_cast<std::size_t>(hour % 24)];
  return counts;
}

std::vector<int> most_often_missing(const HourOfDayCounts& counts, int count) {
  std::vector<int> hours(24);
  std::iota(hours.begin(), hours.end(), 1);
  // The sort must be stable: hours start as 1 to 24, and ties keep that order.
  std::stable_sort(hours.begin(), hours.end(), [&](int a, int b) {
    return counts[static_cast<std::size_t>(a - 1)] > counts[static_cast<std::size_t>(b - 1)];
  });
  std::vector<int> most;
  for (int hour : hours) {
    if (static_cast<int>(most.size()) == count || counts[static_cast<std::size_t>(hour - 1)] == 0) break;
    most.push_back(hour);
  }
  return most;
}

}  // namespace obs::report
