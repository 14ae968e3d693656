// Calendar arithmetic over whole hours for the report.
#include "report/report_calendar.h"

#include <array>
#include <cstdio>

namespace obs::report {

namespace {

constexpr int first_year = 1960;
constexpr std::array<int, 12> month_lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int year_length(int year) { return is_leap_year(year) ? 366 : 365; }

long days_before_year(int year) {
  long days = 0;
  for (int y = first_year; y < year; ++y) days += year_length(y);
  return days;
}

}  // namespace

bool is_leap_year(int year) { return year % 4 == 0; }

int days_in_month(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : month_lengths[static_cast<std::size_t>(month - 1)];
}

long hour_index(const CalendarHour& hour) {
  long days = days_before_year(hour.year);
  for (int m = 1; m < hour.month; ++m) days += days_in_month(hour.year, m);
  days += hour.day - 1;
  return days * 24 + (hour.hour - 1);
}

CalendarHour calendar_hour(long index) {
  CalendarHour result;
  long days = index / 24;
  result.hour = static_cast<int>(index % 24) + 1;
  while (days >= year_length(result.year)) days -= year_length(result.year++);
  while (days >= days_in_month(result.year, result.month)) days -= days_in_month(result.year, result.month++);
  result.day = static_cast<int>(days) + 1;
  return result;
}

int quarter_of_month(int month) { return (month - 1) / 3 + 1; }

std::string month_text(const CalendarHour& hour) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", hour.year, hour.month);
  return text;
}

std::string date_text(const CalendarHour& hour) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", hour.year, hour.month, hour.day);
  return text;
}

std::string date_hour_text(const CalendarHour& hour) {
  return date_text(hour) + " hour " + std::to_string(hour.hour);
}

}  // namespace obs::report
