// Choosing the minute cutoff from the minutes of the reports.
#include "run/cutoff_choice.h"

#include <algorithm>
#include <utility>

namespace obs {

namespace {

constexpr int minutes_per_hour = 60;
constexpr int lowest_late_cutoff = 40;
constexpr int highest_cutoff = 59;
// Counts short of the most by no more than one part in this many are ties:
// a few routine reports off their usual minute do not move the cutoff.
constexpr long tie_parts = 1000;

constexpr std::uint64_t bit(int minute) { return std::uint64_t{1} << minute; }

// The minutes from `cutoff` on.
constexpr std::uint64_t from_minute(int cutoff) { return ~(bit(cutoff) - 1); }

ReportMinutes minutes_of(const std::vector<ReportTime>& reports) {
  ReportMinutes minutes;
  for (const ReportTime& report : reports) minutes.add(report);
  return minutes;
}

bool counts_as_most(long count, long most) { return count * tie_parts >= most * (tie_parts - 1); }

}  // namespace

ReportMinutes::HourMinutes& ReportMinutes::at_hour(long hour) {
  if (hours_.empty()) first_hour_ = hour;
  for (; hour < first_hour_; --first_hour_) hours_.emplace_front();
  const auto index = static_cast<std::size_t>(hour - first_hour_);
  if (index >= hours_.size()) hours_.resize(index + 1);
  return hours_[index];
}

void ReportMinutes::add(const ReportTime& report) {
  const long hour = report.minutes / minutes_per_hour;
  const long minute = report.minutes % minutes_per_hour;
  if (minute < 0) return;  // before 1960: dropped under every cutoff
  HourMinutes& minutes = at_hour(hour);
  const std::uint64_t at = bit(static_cast<int>(minute));
  if ((minutes.reported & at) != 0) return;
  minutes.reported |= at;
  if (report.routine) minutes.routine |= at;
}

void ReportMinutes::add_later(const ReportMinutes& later) {
  for (std::size_t k = 0; k < later.hours_.size(); ++k) {
    const HourMinutes& theirs = later.hours_[k];
    if (theirs.reported == 0) continue;
    HourMinutes& ours = at_hour(later.first_hour_ + static_cast<long>(k));
    const std::uint64_t only_theirs = theirs.reported & ~ours.reported;
    ours.reported |= only_theirs;
    ours.routine |= theirs.routine & only_theirs;
  }
}

// Hour H is won by the earliest report of hour H-1 from the cutoff on, else
// by a report at minute 0 of hour H (under cutoff 0 only by that one).
long ReportMinutes::routine_hours(int cutoff) const {
  const std::uint64_t late = cutoff == 0 ? 0 : from_minute(cutoff);
  long count = 0;
  bool won_from_before = false;  // by a report of the hour before, from the cutoff on
  for (const HourMinutes& minutes : hours_) {
    if (!won_from_before && (minutes.reported & minutes.routine & bit(0)) != 0) ++count;
    const std::uint64_t lates = minutes.reported & late;
    if (lates != 0 && (minutes.routine & lates & (~lates + 1)) != 0) ++count;
    won_from_before = lates != 0;
  }
  return count;
}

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

ReportMinutes ReportMinutes::every_report_routine() const {
  ReportMinutes all = *this;
  for (HourMinutes& minutes : all.hours_) minutes.routine = minutes.reported;
  return all;
}

CutoffOfAnyReport cutoff_of_any_report(const ReportMinutes& reports) {
  const ReportMinutes all = reports.every_report_routine();
  const int late = best_cutoff(all);
  const long at_late = all.routine_hours(late);
  const long at_zero = all.routine_hours(0);
  if (counts_as_most(at_zero, at_late)) return {0, at_zero};
  return {late, at_late};
}

}  // namespace obs
