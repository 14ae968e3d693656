// The minute rules of abbreviated input: a cutoff of 0 keeps only whole hours;
// a cutoff of 40 to 59 keeps minute 0, moves minutes from the cutoff on to the
// next hour (with day, month and year roll-over) and drops the others.
#include "control/minute_rules.h"

#include "control/calendar.h"
#include "records/fixed_width.h"

namespace obs {

namespace {

bool read_part(std::string_view timestamp, int first_column, int width, BlankMode mode, int& value) {
  return read_integer_field(columns(timestamp, first_column, width), width, mode, value) == FieldStatus::ok;
}

bool month_in_table(int month) { return month >= 1 && month <= 12; }

// Writes year (4 columns, right-aligned), month, day, hour and minute (two
// digits with leading zeros) back into the timestamp.
void write_timestamp(std::string& timestamp, int year, int month, int day, int hour, int minute) {
  char text[12];
  put_integer(text, year, 4);
  put_integer(text + 4, month, 2, 2);
  put_integer(text + 6, day, 2, 2);
  put_integer(text + 8, hour, 2, 2);
  put_integer(text + 10, minute, 2, 2);
  timestamp.assign(text, sizeof text);
}

MinuteVerdict whole_hours_only(const std::string& timestamp, std::string_view previous) {
  if (timestamp.compare(10, 2, "00") != 0 || timestamp == previous) return MinuteVerdict::drop;
  // The decoder reads the month with blanks as zeros; it must have a table entry.
  int month = 0;
  if (!read_part(timestamp, 5, 2, BlankMode::zeros, month) || !month_in_table(month)) {
    return MinuteVerdict::unreadable;
  }
  return MinuteVerdict::keep;
}

// The number of count digit characters at text; false when any is not a digit.
bool digits_at(std::string_view text, std::size_t first, std::size_t count, int& value) {
  int number = 0;
  for (std::size_t k = first; k < first + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    number = number * 10 + (text[k] - '0');
  }
  value = number;
  return true;
}

// The parts of the timestamp. Fast path: twelve digits, whose fields read as
// their plain values in either blank mode; any other timestamp is read field by field.
bool read_parts(std::string_view timestamp, int& year, int& month, int& day, int& hour, int& minute) {
  if (digits_at(timestamp, 0, 4, year) && digits_at(timestamp, 4, 2, month) && digits_at(timestamp, 6, 2, day) &&
      digits_at(timestamp, 8, 2, hour) && digits_at(timestamp, 10, 2, minute)) {
    return true;
  }
  return read_part(timestamp, 1, 4, BlankMode::ignored, year) && read_part(timestamp, 5, 2, BlankMode::ignored, month) &&
         read_part(timestamp, 7, 2, BlankMode::ignored, day) && read_part(timestamp, 9, 2, BlankMode::ignored, hour) &&
         read_part(timestamp, 11, 2, BlankMode::ignored, minute);
}

MinuteVerdict to_whole_hour(std::string& timestamp, int cutoff, std::string_view previous) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  if (!read_parts(timestamp, year, month, day, hour, minute) || !month_in_table(month)) {
    return MinuteVerdict::unreadable;
  }
  if (minute > 0 && minute < cutoff) return MinuteVerdict::drop;
  if (minute > 30) {
    hour += 1;
    minute = 0;
  }
  roll_hour_over(year, month, day, hour);
  write_timestamp(timestamp, year, month, day, hour, minute);
  return timestamp == previous ? MinuteVerdict::drop : MinuteVerdict::keep;
}

}  // namespace

MinuteVerdict apply_minute_rules(std::string& timestamp, int cutoff, std::string_view previous) {
  timestamp.resize(12, ' ');
  if (cutoff == 0) return whole_hours_only(timestamp, previous);
  return to_whole_hour(timestamp, cutoff, previous);
}

}  // namespace obs
