// The hour count of a two-digit year and the day and month roll-over used by
// the input scan and the hour sequencer.
#include "pass1/hour_count.h"

namespace obs {

namespace {

int floor_div(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

int year_base(int two_digit_year) {
  return 24 * static_cast<int>(days_before_year(full_year(two_digit_year)));
}

CalendarHour hour_at_index(int index) {
  // index = year base + 24 * (days before month + day) + hour, day from 1.
  CalendarHour result;
  const int days = floor_div(index, 24);
  result.hour = index - 24 * days;
  const int day_number = days - 1;  // days since 1 January 1960
  const int cycle = floor_div(day_number, 1461);
  int rest = day_number - 1461 * cycle;  // 0 to 1460; the first year of a cycle is the leap year
  int year_in_cycle = 0;
  if (rest >= 366) {
    rest -= 366;
    year_in_cycle = 1 + rest / 365;
    rest %= 365;
  }
  const int yy = 4 * cycle + year_in_cycle;
  result.year = ((yy + 60) % 100 + 100) % 100;
  int month = 1;
  while (month < 12 && days_before_month(result.year, month + 1) <= rest) ++month;
  result.month = month;
  result.day = rest - days_before_month(result.year, month) + 1;
  return result;
}

void move_day_back(int& year, int& month, int& day) {
  if (month == 1 && day == 1) {
    year = year == 0 ? 99 : year - 1;
    month = 12;
    day = 31;
  } else if (day == 1) {
    month -= 1;
    day = month_length(year, month);
  } else {
    day -= 1;
  }
}

void move_day_forward(int& year, int& month, int& day) {
  if (month == 12 && day == 31) {
    year = year == 99 ? 0 : year + 1;
    month = 1;
    day = 1;
  } else if (day == month_length(year, month)) {
    month += 1;
    day = 1;
  } else {
    day += 1;
  }
}

WrittenHour written_hour(int full_year, int month, int day, int hour) {
  constexpr int hours_a_day = 24;
  WrittenHour when{full_year, month, day, hour};
  if (when.hour <= 0) {
    move_day_back(when.year, when.month, when.day);
    when.hour += hours_a_day;
  } else if (when.hour > hours_a_day) {
    move_day_forward(when.year, when.month, when.day);
    when.hour -= hours_a_day;
  }
  return when;
}

bool within_calendar(const WrittenHour& when) {
  return when.year >= first_calendar_year && when.year <= last_calendar_year;
}

void roll_hour_over(int& year, int& month, int& day, int& hour) {
  if (hour <= 24) return;
  hour -= 24;
  day += 1;
  const int length = month_length(year, month);
  if (day > length) {
    day -= length;
    month += 1;
    if (month > 12) {
      month -= 12;
      year += 1;
    }
  }
}

}  // namespace obs
