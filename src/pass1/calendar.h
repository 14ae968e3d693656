// The calendar of pass 1: the cumulative-day tables (a year is a leap year when
// its number is divisible by 4), the hour count and day roll-over.
#pragma once

namespace obs {

// Divisible by 4, no century rule; for two- and four-digit years alike.
bool is_leap_year(int year);

// Days before `month` (entry month of the cumulative-day table); a month
// below 1 gives 0 and one above 12 the length of the year.
int days_before_month(int year, int month);
int year_length(int year);
// Days of `month`; 0 for a month outside 1 to 12.
int month_length(int year, int month);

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

// An hour above 24 of a timestamp moved to the next day, the day rolling into
// the next month and year where it passes their end; an hour of 24 stays.
void roll_hour_over(int& year, int& month, int& day, int& hour);

}  // namespace obs
