// The minutes of a file's reports, hour by hour.
#include "parsers/report_minutes.h"

#include <cstddef>

namespace obs {

namespace {

constexpr int minutes_per_hour = 60;

constexpr std::uint64_t bit(int minute) { return std::uint64_t{1} << minute; }

// The minutes from `cutoff` on.
constexpr std::uint64_t from_minute(int cutoff) { return ~(bit(cutoff) - 1); }

}  // namespace

ReportMinutes::HourMinutes& ReportMinutes::at_hour(long hour) {
  if (!hours_) {
    hours_.emplace();
    first_hour_ = hour;
  }
  std::deque<HourMinutes>& hours = *hours_;
  for (; hour < first_hour_; --first_hour_) hours.emplace_front();
  const auto index = static_cast<std::size_t>(hour - first_hour_);
  if (index >= hours.size()) hours.resize(index + 1);
  return hours[index];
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
  if (!later.hours_) return;
  for (std::size_t k = 0; k < later.hours_->size(); ++k) {
    const HourMinutes& theirs = (*later.hours_)[k];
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
  if (!hours_) return count;
  for (const HourMinutes& minutes : *hours_) {
    if (!won_from_before && (minutes.reported & minutes.routine & bit(0)) != 0) ++count;
    const std::uint64_t lates = minutes.reported & late;
    if (lates != 0 && (minutes.routine & lates & (~lates + 1)) != 0) ++count;
    won_from_before = lates != 0;
  }
  return count;
}

ReportMinutes ReportMinutes::every_report_routine() const {
  ReportMinutes all = *this;
  if (all.hours_) {
    for (HourMinutes& minutes : *all.hours_) minutes.routine = minutes.reported;
  }
  return all;
}

}  // namespace obs
