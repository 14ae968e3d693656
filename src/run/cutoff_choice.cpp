// Choosing the minute cutoff from the minutes of the reports.
#include "run/cutoff_choice.h"

#include <algorithm>
#include <utility>

namespace obs {

namespace {

constexpr int lowest_late_cutoff = 40;
constexpr int highest_cutoff = 59;
// Counts short of the most by no more than one part in this many are ties:
// a few routine reports off their usual minute do not move the cutoff.
constexpr long tie_parts = 1000;

ReportMinutes minutes_of(const std::vector<ReportTime>& reports) {
  ReportMinutes minutes;
  for (const ReportTime& report : reports) minutes.add(report);
  return minutes;
}

bool counts_as_most(long count, long most) { return count * tie_parts >= most * (tie_parts - 1); }

}  // namespace

long routine_hours(const std::vector<ReportTime>& reports, int cutoff) {
  return minutes_of(reports).routine_hours(cutoff);
}

int best_cutoff(const ReportMinutes& reports) {
  std::vector<std::pair<int, long>> counts;  // from the largest cutoff down
  for (int cutoff = highest_cutoff; cutoff >= lowest_late_cutoff; --cutoff) {
    counts.emplace_back(cutoff, reports.routine_hours(cutoff));
  }
  counts.emplace_back(0, reports.routine_hours(0));
  long most = 0;
  for (const auto& entry : counts) most = std::max(most, entry.second);
  for (const auto& [cutoff, count] : counts) {
    if (counts_as_most(count, most)) return cutoff;
  }
  return highest_cutoff;
}

int best_cutoff(const std::vector<ReportTime>& reports) { return best_cutoff(minutes_of(reports)); }

CutoffOfAnyReport cutoff_of_any_report(const ReportMinutes& reports) {
  const ReportMinutes all = reports.every_report_routine();
  const int late = best_cutoff(all);
  const long at_late = all.routine_hours(late);
  const long at_zero = all.routine_hours(0);
  if (counts_as_most(at_zero, at_late)) return {0, at_zero};
  return {late, at_late};
}

}  // namespace obs
