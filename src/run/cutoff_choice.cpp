// Choosing the minute cutoff from the times of the reports.
#include "run/cutoff_choice.h"

#include <algorithm>
#include <optional>

namespace obs {

namespace {

constexpr int minutes_per_hour = 60;
constexpr int lowest_late_cutoff = 40;
constexpr int highest_cutoff = 59;
// Counts short of the most by no more than one part in this many are ties:
// a few routine reports off their usual minute do not move the cutoff.
constexpr long tie_parts = 1000;

// The hour a report goes to under the cutoff; none when it is dropped.
std::optional<long> hour_of(long minutes, int cutoff) {
  const long hour = minutes / minutes_per_hour;
  const long minute = minutes % minutes_per_hour;
  if (minute == 0) return hour;
  if (cutoff != 0 && minute >= cutoff) return hour + 1;
  return std::nullopt;
}

long count_routine_winners(const std::vector<ReportTime>& by_time, int cutoff) {
  std::vector<std::pair<long, bool>> winners;  // hour and whether its winner is routine, in order of the hour
  for (const ReportTime& report : by_time) {
    const std::optional<long> hour = hour_of(report.minutes, cutoff);
    if (!hour) continue;
    if (!winners.empty() && winners.back().first >= *hour) continue;  // the hour has its earlier report
    winners.emplace_back(*hour, report.routine);
  }
  return std::count_if(winners.begin(), winners.end(), [](const auto& winner) { return winner.second; });
}

std::vector<ReportTime> in_time_order(std::vector<ReportTime> reports) {
  std::stable_sort(reports.begin(), reports.end(),
                   [](const ReportTime& a, const ReportTime& b) { return a.minutes < b.minutes; });
  return reports;
}

}  // namespace

long routine_hours(std::vector<ReportTime> reports, int cutoff) {
  return count_routine_winners(in_time_order(std::move(reports)), cutoff);
}

int best_cutoff(const std::vector<ReportTime>& reports) {
  const std::vector<ReportTime> by_time = in_time_order(reports);
  std::vector<std::pair<int, long>> counts;  // from the largest cutoff down
  for (int cutoff = highest_cutoff; cutoff >= lowest_late_cutoff; --cutoff) {
    counts.emplace_back(cutoff, count_routine_winners(by_time, cutoff));
  }
  counts.emplace_back(0, count_routine_winners(by_time, 0));
  long most = 0;
  for (const auto& entry : counts) most = std::max(most, entry.second);
  for (const auto& [cutoff, count] : counts) {
    if (count * tie_parts >= most * (tie_parts - 1)) return cutoff;
  }
  return highest_cutoff;
}

}  // namespace obs
