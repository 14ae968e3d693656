// The hour count of pass 1 over two-digit years, its inverse and the day
// roll-over, on the one calendar of calendar/.
#pragma once

#include "calendar/calendar.h"

namespace obs {

// Hours before 1 January of a two-digit year (60 to 99 are 1960 to 1999,
// 00 to 59 are 2000 to 2059), 1960 counted as the leap year it is.
int year_base(int two_digit_year);

// A date and hour of the hour count: two-digit year, hour 0 to 23.
struct CalendarHour {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
};

// The date and hour whose hour index is `index`.
CalendarHour hour_at_index(int index);

// One day back or forward on a two-digit year (00 before is 99, 99 after is 00).
void move_day_back(int& year, int& month, int& day);
void move_day_forward(int& year, int& month, int& day);

// The date and hour of the SAMSON line an observation time falls on: hours 1
// to 24, an hour of 0 or less on the day before, one above 24 on the day
// after (a time-zone shift or a late minute moves hours out of 1 to 24).
struct WrittenHour {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  int hour = 0;
};
WrittenHour written_hour(int full_year, int month, int day, int hour);

// The written hour lies in 1960 to 2059, the years a two-digit year holds.
bool within_calendar(const WrittenHour& when);

// An hour above 24 of a timestamp moved to the next day, the day rolling into
// the next month and year where it passes their end; an hour of 24 stays.
void roll_hour_over(int& year, int& month, int& day, int& hour);

}  // namespace obs
