// The hour indexes of a period's ends and its text.
#include "pass1/period.h"

#include "calendar/calendar.h"
#include "calendar/hour_count.h"

namespace obs {

namespace {

// Turns each given end day into an hour index once, at construction, so that contains only
// compares numbers; an end left open stays empty and sets no bound.
long hour_of(const CalendarDay& day, int hour) { return hour_index({day.year, day.month, day.day, hour}); }

}  // namespace

std::string day_text(const CalendarDay& day) { return date_text(day.year, day.month, day.day); }

Period::Period(std::optional<CalendarDay> first, std::optional<CalendarDay> last)
    : first_day_(first), last_day_(last) {
  if (first_day_) first_hour_ = hour_of(*first_day_, 1);
  // Hour 24 belongs to the period, so equal first and last days give that day's hours 1 to 24.
  if (last_day_) last_hour_ = hour_of(*last_day_, 24);
}

std::string Period::text() const {
  if (first_day_ && last_day_) return day_text(*first_day_) + " to " + day_text(*last_day_);
  if (first_day_) return "from " + day_text(*first_day_) + " on";
  if (last_day_) return "up to " + day_text(*last_day_);
  return "every hour";
}

}  // namespace obs
