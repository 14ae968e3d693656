// The one count of hours of both programs, its inverse, the count of minutes
// of a clock time and the texts of an hour; on the calendar of calendar.h.
#pragma once

#include <string>

#include "calendar/calendar.h"

namespace obs {

// One hour of the calendar: a four-digit year and the hour of its day as the
// SAMSON lines number them, 1 to 24 (hour 24 ends the day). An hour or a day
// outside its range counts on linearly: hour 0 is hour 24 of the day before,
// hour 25 hour 1 of the next day, 31 April is 1 May.
struct CalendarHour {
  int year = first_calendar_year;
  int month = 1;
  int day = 1;
  int hour = 1;
  friend bool operator==(const CalendarHour&, const CalendarHour&) = default;
};

// Days from 1 January 1960 to the day (1 January 1960 is 0).
constexpr long days_since_1960(int year, int month, int day) {
  return days_before_year(year) + days_before_month(year, month) + day - 1;
}

// Hours from hour 1 of 1 January 1960, which is 0.
constexpr long hour_index(const CalendarHour& when) {
  constexpr long hours_a_day = 24;
  return hours_a_day * days_since_1960(when.year, when.month, when.day) + when.hour - 1;
}

// The hour whose index is `index`: a day of its month, hour 1 to 24.
CalendarHour calendar_hour(long index);

// The same hour with its hour in 1 to 24: an hour of 0 or less belongs to
// the day before, one above 24 to the day after (a day of its month then);
// an hour in 1 to 24 is left as it is.
CalendarHour normal_hour(const CalendarHour& when);

// The hour lies in 1960 to 2059, the years a two-digit year holds.
constexpr bool within_two_digit_years(const CalendarHour& when) {
  return when.year >= first_calendar_year && when.year <= last_calendar_year;
}

// Minutes from midnight at the start of 1 January 1960 of a clock time, its
// hour 0 to 23: hour h of the clock begins where hour h of the count ends.
constexpr long minutes_since_1960(int year, int month, int day, int hour, int minute) {
  constexpr long minutes_an_hour = 60;
  return minutes_an_hour * (hour_index({year, month, day, hour}) + 1) + minute;
}

// "2005-03" of the hour's month.
std::string month_text(const CalendarHour& when);
// "2005-03-01" of its day.
std::string date_text(const CalendarHour& when);
// "2005-03-01 hour 5".
std::string date_hour_text(const CalendarHour& when);

}  // namespace obs
