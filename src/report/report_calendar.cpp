// The report's count of hours, on the one calendar.
#include "report/report_calendar.h"

namespace obs::report {

// Converts between a calendar date with hours 1 to 24 and one running count of hours, which makes
// spans and distances plain arithmetic. Hour 3 of 2 January 1960 is 1 * 24 + 2 = 26, and
// calendar_hour undoes this.
long hour_index(const CalendarHour& hour) {
  const long days = days_before_year(hour.year) + days_before_month(hour.year, hour.month) + hour.day - 1;
  return days * 24 + (hour.hour - 1);
}

CalendarHour calendar_hour(long index) {
  CalendarHour result;
  // Whole years, then whole months, are taken off from 1960 forward, so the index must not be
  // negative.
  long days = index / 24;
  result.hour = static_cast<int>(index % 24) + 1;
  while (days >= year_length(result.year)) days -= year_length(result.year++);
  while (days >= month_length(result.year, result.month)) days -= month_length(result.year, result.month++);
  result.day = static_cast<int>(days) + 1;
  return result;
}

int quarter_of_month(int month) { return (month - 1) / 3 + 1; }

// Without obs:: the name would find just this namespace's own function.
std::string month_text(const CalendarHour& hour) { return obs::month_text(hour.year, hour.month); }

std::string date_text(const CalendarHour& hour) { return obs::date_text(hour.year, hour.month, hour.day); }

std::string date_hour_text(const CalendarHour& hour) {
  return obs::date_hour_text(hour.year, hour.month, hour.day, hour.hour);
}

}  // namespace obs::report
