// Counting the hours of one period.
#include "report/period_counts.h"

#include <string>

namespace obs::report {

namespace {

// Tallies one period's hours by walking its range, both ends included, over an HourGrid, and its
// filled values by scanning the insertion log. count_period gathers the tallies, and the
// percentage functions turn such counts into text or a pass.
long count_present(const Period& period, const HourGrid& grid) {
  long present = 0;
  for (long hour = period.first_hour; hour <= period.last_hour; ++hour)
    if (grid.at(hour).present) ++present;
  return present;
}

ElementCounts count_valid(const Period& period, const HourGrid& grid) {
  ElementCounts counts{};
  for (long hour = period.first_hour; hour <= period.last_hour; ++hour)
    for (const CountedElementInfo& info : counted_elements)
      if (is_valid(grid.at(hour).valid, info.element)) ++counts[element_index(info.element)];
  return counts;
}

// Each log line in the range adds one, so two lines for the same element and hour count twice.
std::array<long, fill_element_count> count_filled(const Period& period, const InsertionLog& log) {
  std::array<long, fill_element_count> counts{};
  for (const Insertion& insertion : log.insertions)
    if (insertion.hour >= period.first_hour && insertion.hour <= period.last_hour)
      ++counts[static_cast<std::size_t>(insertion.element)];
  return counts;
}

}  // namespace

PeriodCounts count_period(const Period& period, const HourGrid& unfilled, const HourGrid* filled,
                          const InsertionLog* log) {
  PeriodCounts counts;
  counts.period = period;
  counts.hours_present = count_present(period, unfilled);
  counts.valid_before = count_valid(period, unfilled);
  // Without a filled grid or a log the matching optionals stay empty, which tells "not given" from
  // a count of 0.
  if (filled) {
    counts.hours_present_after = count_present(period, *filled);
    counts.valid_after = count_valid(period, *filled);
  }
  if (log) counts.filled = count_filled(period, *log);
  return counts;
}

// Integer division does the cutting: 1943 valid of 2160 hours is 1943000 / 2160 = 899, shown as
// "89.9".
long percent_tenths(long valid, long hours) { return hours > 0 ? valid * 1000 / hours : 0; }

std::string percent_text(long valid, long hours) {
  long tenths = percent_tenths(valid, hours);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Compares the uncut figures: for 1943 of 2160 at 90, 194300 is less than 194400, so it fails.
bool meets_threshold(long valid, long hours, double threshold) {
  return static_cast<double>(valid) * 100.0 >= threshold * static_cast<double>(hours);
}

}  // namespace obs::report
