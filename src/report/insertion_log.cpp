// Reading insertion lines back: the element's name and the filled hour.
#include "report/insertion_log.h"

#include <array>
#include <optional>
#include <string_view>

#include "records/ascii_text.h"
#include "records/failures.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"
#include "report/input_error.h"
#include "calendar/hour_count.h"

namespace obs::report {

namespace {

// Turns fixed-column text lines into pairs of element and hour index. read_insertion_log takes the
// records of a source in order and read_line checks each one from left to right: length first,
// then the literals and the element name, then the date columns described by date_fields. The
// first line that does not fit throws, so a caller gets a whole log or none.
constexpr std::size_t insertion_line_length = 41;
constexpr std::string_view inserted = " INSERTED ";
constexpr std::string_view at = " at ";

struct DateField {
  const char* name;
  int first_column;
  int width;
  int low;
  int high;
};
// Columns count from 1, unlike the substr offsets in read_line; the widths 5 + 4 + 4 + 4 fill
// columns 25 to 41. Keep the order year, month, day, hour, because read_line picks the values out
// by position.
constexpr std::array<DateField, 4> date_fields{{
    {"year", 25, 5, 0, 99},
    {"month", 30, 4, 1, 12},
    {"day", 34, 4, 1, 31},
    {"hour", 38, 4, 1, 24},
}};

// Only the padding on the left is trimmed; what remains must equal a fill_element_name exactly, so
// a blank after the name makes the match fail.
std::optional<FillElement> element_named(std::string_view name) {
  name = trim_left(name);
  if (name.empty()) return std::nullopt;
  for (int i = 0; i < fill_element_count; ++i) {
    auto element = static_cast<FillElement>(i);
    if (name == fill_element_name(element)) return element;
  }
  return std::nullopt;
}

std::optional<int> date_value(std::string_view line, const DateField& field) {
  const std::string_view text = trim_left(columns(line, field.first_column, field.width));
  if (text.empty()) return std::nullopt;
  int value = 0;
  if (!read_digits(text, value)) return std::nullopt;
  if (value < field.low || value > field.high) return std::nullopt;
  return value;
}

Insertion read_line(std::string_view line, const std::string& file, long number) {
  // A line ending in CR LF may still carry its CR here, which would make it 42 characters long and
  // fail the length check.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  auto fail = [&](const std::string& problem) -> InputError {
    return InputError(file, number, "not an insertion line: " + problem);
  };
  if (line.size() != insertion_line_length)
    throw fail("it has " + std::to_string(line.size()) + " characters, an insertion line has 41");
  if (line.substr(0, inserted.size()) != inserted) throw fail("columns 1-10 are not \" INSERTED \"");
  std::optional<FillElement> element = element_named(line.substr(10, 10));
  if (!element) throw fail("columns 11-20 name no filled element");
  if (line.substr(20, at.size()) != at) throw fail("columns 21-24 are not \" at \"");
  std::array<int, 4> date{};
  for (std::size_t i = 0; i < date_fields.size(); ++i) {
    const DateField& field = date_fields[i];
    std::optional<int> value = date_value(line, field);
    if (!value)
      throw fail(std::string(field.name) + ", columns " + std::to_string(field.first_column) + "-" +
                 std::to_string(field.first_column + field.width - 1) + ", is not a valid " + field.name);
    date[i] = *value;
  }
  CalendarHour hour{full_year(date[0]), date[1], date[2], date[3]};
  // The table lets every month have 31 days, so 30 February gets this far and is refused here. The
  // month is already known to be 1 to 12 when month_length sees it.
  if (hour.day > month_length(hour.year, hour.month)) throw fail("the date does not exist");
  return {*element, hour_index(hour)};
}

}  // namespace

InsertionLog read_insertion_log(RecordSource& source) {
  InsertionLog log;
  log.name = source.name();
  std::string_view record;
  while (source.next(record)) log.insertions.push_back(read_line(record, log.name, source.line_number()));
  return log;
}

InsertionLog read_insertion_log(const std::string& path) {
  return read_whole_file(path, [](RecordSource& source) { return read_insertion_log(source); });
}

}  // namespace obs::report
