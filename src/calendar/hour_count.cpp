// The hour count's inverse and the texts of an hour.
#include "calendar/hour_count.h"

namespace obs {

namespace {

constexpr long hours_a_day = 24;
constexpr long days_in_four_years = 3 * 365 + 366;  // from a leap year on

// Rounds down for a positive divisor, where plain division rounds toward zero: -1 by 24 gives -1,
// so hours before 1960 fall in the right day.
long floor_div(long value, long divisor) {
  const long quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

CalendarHour calendar_hour(long index) {
  CalendarHour result;
  const long days = floor_div(index, hours_a_day);
  // Index -1 has days -1 and so becomes hour 24, of 31 December 1959.
  result.hour = static_cast<int>(index - hours_a_day * days) + 1;
  const long cycle = floor_div(days, days_in_four_years);
  long rest = days - days_in_four_years * cycle;  // the first year of a cycle is the leap year
  long year_in_cycle = 0;
  if (rest >= year_length(first_calendar_year)) {
    rest -= year_length(first_calendar_year);
    // On the last day of a cycle rest is 1460, 1094 here: year 3, day 364 counted from 0.
    year_in_cycle = 1 + rest / 365;
    rest %= 365;
  }
  result.year = static_cast<int>(first_calendar_year + 4 * cycle + year_in_cycle);
  // In a leap year rest 59 stops at February, as 31 <= 59 < 60, and gives day 29.
  int month = 1;
  while (month < 12 && days_before_month(result.year, month + 1) <= rest) ++month;
  result.month = month;
  result.day = static_cast<int>(rest) - days_before_month(result.year, month) + 1;
  return result;
}

CalendarHour normal_hour(const CalendarHour& when) {
  const bool in_its_day = when.hour >= 1 && when.hour <= hours_a_day;
  // Only the hour is tested, so 31 April hour 5 passes unchanged.
  return in_its_day ? when : calendar_hour(hour_index(when));
}

std::string month_text(const CalendarHour& when) { return month_text(when.year, when.month); }

std::string date_text(const CalendarHour& when) { return date_text(when.year, when.month, when.day); }

std::string date_hour_text(const CalendarHour& when) {
  return date_hour_text(when.year, when.month, when.day, when.hour);
}

}  // namespace obs
