// The cumulative-day tables, the hour count of a two-digit year and the day
// and month roll-over used by the input scan and the hour sequencer.
#include "pass1/calendar.h"

#include <array>
#include <cstddef>

namespace obs {

namespace {

constexpr std::array<int, 13> common_days = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> leap_days = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& table_of(int year) { return is_leap_year(year) ? leap_days : common_days; }

// Years since 1960 of a two-digit year.
int years_since_1960(int two_digit_year) { return two_digit_year >= 60 ? two_digit_year - 60 : two_digit_year + 40; }

int floor_div(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

bool is_leap_year(int year) { return year % 4 == 0; }

int days_before_month(int year, int month) {
  if (month < 1) return 0;
  if (month > 12) return year_length(year);
  return table_of(year)[static_cast<std::size_t>(month - 1)];
}

int year_length(int year) { return table_of(year)[12]; }

int month_length(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto& table = table_of(year);
  return table[static_cast<std::size_t>(month)] - table[static_cast<std::size_t>(month - 1)];
}

int year_base(int two_digit_year) {
  const int yy = years_since_1960(two_digit_year);
  return 8760 * yy + 24 * ((yy + 3) / 4);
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
  const auto& table = table_of(result.year);
  int month = 1;
  while (month < 12 && table[static_cast<std::size_t>(month)] <= rest) ++month;
  result.month = month;
  result.day = rest - table[static_cast<std::size_t>(month - 1)] + 1;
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
