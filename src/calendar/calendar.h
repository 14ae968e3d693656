// The one calendar of both programs: the leap rule, month and year lengths,
// day counts from 1 January 1960, two-digit years and the texts of dates.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace obs {

// Divisible by 4, no century rule: the only rule that matters from 1960 to
// 2059; for two- and four-digit years alike.
constexpr bool is_leap_year(int year) { return year % 4 == 0; }

// Days of the year before each month, and the year's length at the end.
constexpr std::array<int, 13> common_year_days = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> leap_year_days = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const std::array<int, 13>& cumulative_days(int year) {
  return is_leap_year(year) ? leap_year_days : common_year_days;
}

constexpr int year_length(int year) { return cumulative_days(year)[12]; }

// Days of `month`; 0 for a month outside 1 to 12.
constexpr int month_length(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const auto& days = cumulative_days(year);
  return days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month - 1)];
}

// Days of the year before `month`; a month below 1 gives 0 and one above 12
// the length of the year.
constexpr int days_before_month(int year, int month) {
  if (month < 1) return 0;
  if (month > 12) return year_length(year);
  return cumulative_days(year)[static_cast<std::size_t>(month - 1)];
}

// The first and last years of the calendar: two-digit years run from 1960
// to 2059.
constexpr int first_calendar_year = 1960;
constexpr int last_calendar_year = first_calendar_year + 99;

// Days from 1 January 1960 to 1 January of the four-digit `year`; 1960 is
// the first leap year counted, and a year before 1960 gives the days back to it.
constexpr long days_before_year(int year) {
  const long years = year - first_calendar_year;
  const long leap_years = years >= -3 ? (years + 3) / 4 : -((-years) / 4);  // in 1960 to year - 1, or year to 1959
  return 365 * years + leap_years;
}

// The four digits of a two-digit year: 60 to 99 are 1960 to 1999, 00 to 59
// are 2000 to 2059.
constexpr int full_year(int two_digit_year) {
  return two_digit_year >= 60 ? 1900 + two_digit_year : 2000 + two_digit_year;
}

// "2005-03" of a four-digit year.
std::string month_text(int year, int month);
// "2005-03-01" of a four-digit year.
std::string date_text(int year, int month, int day);
// "2005-03-01 hour 5" of a four-digit year.
std::string date_hour_text(int year, int month, int day, int hour);

}  // namespace obs
