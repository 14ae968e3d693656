// The calendar check of an observation time.
#include "calendar/time_checks.h"

#include "calendar/calendar.h"

namespace obs {

namespace {

constexpr int last_month = 12;
constexpr int last_hour = 24;  // hour 24 is valid input: the end of its day
constexpr int last_minute = 59;

std::string beyond(const char* part, int value, int highest) {
  return std::string(part) + " " + std::to_string(value) + " is not 0 to " + std::to_string(highest);
}

}  // namespace

std::string impossible_time(int year, int month, int day, int hour, int minute) {
  if (month < 1 || month > last_month) return "month " + std::to_string(month) + " is not 1 to 12";
  const int length = month_length(year, month);
  if (day < 1 || day > length) {
    return "day " + std::to_string(day) + " is not in month " + std::to_string(month) + " (1 to " +
           std::to_string(length) + ")";
  }
  if (hour < 0 || hour > last_hour) return beyond("hour", hour, last_hour);
  if (minute < 0 || minute > last_minute) return beyond("minute", minute, last_minute);
  return {};
}

}  // namespace obs
