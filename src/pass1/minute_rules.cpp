// The minute rules of timestamped input: a cutoff of 0 keeps only whole hours;
// a cutoff of 40 to 59 keeps minute 0, moves minutes from the cutoff on to the
// next hour (with day, month and year roll-over) and drops the others.
#include "pass1/minute_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "calendar/time_checks.h"
#include "calendar/hour_count.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"

namespace obs {

namespace {

bool read_part(std::string_view timestamp, int first_column, int width, BlankMode mode, int& value) {
  return read_integer_field(columns(timestamp, first_column, width), width, mode, value) == FieldStatus::ok;
}

bool month_in_table(int month) { return month >= 1 && month <= 12; }

// Writes a value of 0 to 99 as two digits, the integer edit of two columns
// with two digits at least.
void put_two_digits(char* text, int value) {
  text[0] = static_cast<char>('0' + value / 10);
  text[1] = static_cast<char>('0' + value % 10);
}

// Writes year (4 columns, right-aligned), month, day, hour and minute (two
// digits with leading zeros) back into the timestamp. Fast path: a year of
// four digits and parts of at most two are written as their digits.
void write_timestamp(std::string& timestamp, int year, int month, int day, int hour, int minute) {
  char* const text = timestamp.data();  // 12 characters
  const int parts[4] = {month, day, hour, minute};
  const bool plain = year >= 1000 && year <= 9999 &&
                     std::all_of(parts, parts + 4, [](int part) { return part >= 0 && part <= 99; });
  if (plain) {
    put_two_digits(text, year / 100);
    put_two_digits(text + 2, year % 100);
    for (int k = 0; k < 4; ++k) put_two_digits(text + 4 + 2 * k, parts[k]);
    return;
  }
  put_integer(text, year, 4);
  for (int k = 0; k < 4; ++k) put_integer(text + 4 + 2 * k, parts[k], 2, 2);
}

// The same texts, without a call to the comparison of the library.
bool same_timestamp(std::string_view timestamp, std::string_view previous) {
  if (timestamp.size() != 12 || previous.size() != 12) return timestamp == previous;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint32_t c = 0;
  std::uint32_t d = 0;
  std::memcpy(&a, timestamp.data(), 8);
  std::memcpy(&b, previous.data(), 8);
  std::memcpy(&c, timestamp.data() + 8, 4);
  std::memcpy(&d, previous.data() + 8, 4);
  return a == b && c == d;
}

// A verdict with its reason, when the caller wants one.
MinuteVerdict verdict(MinuteVerdict value, std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
  return value;
}

MinuteVerdict unreadable(std::string* reason) {
  return verdict(MinuteVerdict::unreadable, reason, "the timestamp is not a date and time");
}

// The number of count digit characters at text; false when any is not a digit.
bool digits_at(std::string_view text, std::size_t first, std::size_t count, int& value) {
  return read_digits(std::string_view(text.data() + first, count), value);  // the caller's text holds them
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

MinuteVerdict whole_hours_only(const std::string& timestamp, std::string_view previous, std::string* reason) {
  if (timestamp[10] != '0' || timestamp[11] != '0' || same_timestamp(timestamp, previous)) return MinuteVerdict::drop;
  // The decoder reads the date with blanks as zeros; the month must have a table entry.
  int month = 0;
  if (!read_part(timestamp, 5, 2, BlankMode::zeros, month)) return unreadable(reason);
  if (!month_in_table(month)) return verdict(MinuteVerdict::unreadable, reason, impossible_time(0, month, 1, 0, 0));
  int year = 0, day = 0, hour = 0;
  // A year, day or hour that is not a number is left to the decoder, which reads them.
  if (!read_part(timestamp, 3, 2, BlankMode::zeros, year) || !read_part(timestamp, 7, 2, BlankMode::zeros, day) ||
      !read_part(timestamp, 9, 2, BlankMode::zeros, hour)) {
    return MinuteVerdict::keep;
  }
  std::string why = impossible_time(year, month, day, hour, 0);
  return why.empty() ? MinuteVerdict::keep : verdict(MinuteVerdict::impossible, reason, std::move(why));
}

MinuteVerdict to_whole_hour(std::string& timestamp, int cutoff, std::string_view previous, std::string* reason) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  if (!read_parts(timestamp, year, month, day, hour, minute)) return unreadable(reason);
  std::string why = impossible_time(year, month, day, hour, minute);
  if (!month_in_table(month)) return verdict(MinuteVerdict::unreadable, reason, std::move(why));
  if (!why.empty()) return verdict(MinuteVerdict::impossible, reason, std::move(why));
  if (minute > 0 && minute < cutoff) return MinuteVerdict::drop;
  if (minute > 30) {
    hour += 1;
    minute = 0;
  }
  if (hour > 24) {  // hour 24 stays, as the timestamp wrote it
    const CalendarHour next = normal_hour({year, month, day, hour});
    year = next.year;
    month = next.month;
    day = next.day;
    hour = next.hour;
  }
  write_timestamp(timestamp, year, month, day, hour, minute);
  return same_timestamp(timestamp, previous) ? MinuteVerdict::drop : MinuteVerdict::keep;
}

}  // namespace

MinuteVerdict apply_minute_rules(std::string& timestamp, int cutoff, std::string_view previous, std::string* reason) {
  timestamp.resize(12, ' ');
  if (cutoff == 0) return whole_hours_only(timestamp, previous, reason);
  return to_whole_hour(timestamp, cutoff, previous, reason);
}

bool dropped_for_its_minute(std::string_view timestamp) {
  return timestamp.size() < 12 || timestamp[10] != '0' || timestamp[11] != '0';
}

}  // namespace obs
