// The texts of dates.
#include "calendar/calendar.h"

#include <cstdio>

namespace obs {

std::string month_text(int year, int month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

std::string date_text(int year, int month, int day) {
  // Ten characters and the terminator for a four-digit year; snprintf cuts a longer text off at 15
  // characters instead of overrunning.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::string date_hour_text(int year, int month, int day, int hour) {
  // The hour goes in unpadded.
  return date_text(year, month, day) + " hour " + std::to_string(hour);
}

}  // namespace obs
