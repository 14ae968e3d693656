// The report's count of hours over the one calendar (calendar/): four-digit
// years, hours 1 to 24 of a day.
#pragma once

#include <string>

#include "calendar/calendar.h"

namespace obs::report {

// One hour of the calendar: a four-digit year, hour 1 to 24 (24 is the last
// hour of its day).
struct CalendarHour {
  int year = 1960;
  int month = 1;
  int day = 1;
  int hour = 1;
};

// Hours since hour 1 of 1 January 1960 (which is 0).
long hour_index(const CalendarHour& hour);
CalendarHour calendar_hour(long index);

int quarter_of_month(int month);  // 1 to 4

// "2005-03"
std::string month_text(const CalendarHour& hour);
// "2005-03-01"
std::string date_text(const CalendarHour& hour);
// "2005-03-01 hour 5"
std::string date_hour_text(const CalendarHour& hour);

}  // namespace obs::report
