// The period a run is cut to: the hours from hour 1 of its first day to hour
// 24 of its last, in local standard time as the SAMSON lines carry them.
// Either end may be left open; with both open the run keeps every hour.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace obs {

// A day of the calendar, with its four-digit year.
struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// "2014-01-01".
std::string day_text(const CalendarDay& day);

class Period {
 public:
  Period() = default;  // every hour
  // Days of 1960 to 2059, the years of the hour count; `first` not after `last`.
  Period(std::optional<CalendarDay> first, std::optional<CalendarDay> last);

  bool whole() const { return !first_day_ && !last_day_; }
  bool contains(long hour_index) const {
    return (!first_hour_ || hour_index >= *first_hour_) && (!last_hour_ || hour_index <= *last_hour_);
  }
  // Hour indexes of hour 1 of the first day and of hour 24 of the last.
  std::optional<long> first_hour() const { return first_hour_; }
  std::optional<long> last_hour() const { return last_hour_; }

  // "2014-01-01 to 2014-12-31", "from 2014-01-01 on", "up to 2014-06-30".
  std::string text() const;

 private:
  std::optional<CalendarDay> first_day_;
  std::optional<CalendarDay> last_day_;
  std::optional<long> first_hour_;
  std::optional<long> last_hour_;
};

}  // namespace obs
