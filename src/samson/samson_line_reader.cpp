// Reading SAMSON data and header lines field by field, strictly: a field holds
// a right-aligned number, asterisks, or (for texts) anything.
#include "samson/samson_line_reader.h"

#include <utility>

#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// Turns SAMSON lines into values by cutting them at the columns of the layout tables, and throws
// at the first departure from the layout. A data line passes through a length check, then through
// one read per table entry that stores a number and an overflow flag, and last through the date
// ranges. A station header is cut the same way, but its asterisks become empty values. The length
// checks must come first, since the column cutting relies on them. The fixed texts between the
// value fields are not compared.
std::string_view drop_carriage_return(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string columns_text(int first, int last) {
  if (first == last) return "column " + std::to_string(first);
  return "columns " + std::to_string(first) + "-" + std::to_string(last);
}

// Does not return, so callers may use a parsed value right after their check. The first column
// goes into the exception as well as into the message.
[[noreturn]] void fail(std::string_view name, int first, int last, const std::string& problem) {
  throw SamsonLayoutError(std::string(name) + ", " + columns_text(first, last) + ": " + problem, first);
}

std::string quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text);
  out.push_back('"');
  return out;
}

// True for an empty text too, which the layout's fields, at least one column wide, do not produce.
bool all_asterisks(std::string_view text) { return text.find_first_not_of('*') == std::string_view::npos; }

// A right-aligned number: leading blanks, an optional minus, digits and, for
// reals, at most one decimal point. Empty when the text is not such a number.
std::optional<double> parse_number(std::string_view text, FieldKind kind) {
  // Only the left side is trimmed, so a blank after the digits reaches the loop below and is
  // refused; this is what enforces right alignment.
  const std::string_view number = trim_left(text);
  if (number.empty()) return std::nullopt;
  // The sign is set aside for the character check only; the conversion at the end gets the number
  // with its minus.
  std::string_view digits = number.front() == '-' ? number.substr(1) : number;
  bool digit_seen = false;
  int points = 0;
  for (char c : digits) {
    if (c >= '0' && c <= '9') digit_seen = true;
    else if (c == '.' && kind == FieldKind::real) ++points;
    else return std::nullopt;
  }
  // "9999." passes, as a point needs no digit after it, while "-" and "." alone do not.
  if (!digit_seen || points > 1) return std::nullopt;
  return decimal_double(number);
}

// Columns count from 1 and offsets from 0: wind speed, column 81 and width 5, is cut at offset 80.
// A short line would give a shortened text or throw out_of_range, so callers check the length
// first.
std::string_view field_text(std::string_view line, int first_column, int width) {
  return line.substr(static_cast<std::size_t>(first_column - 1), static_cast<std::size_t>(width));
}

struct Range {
  SamsonField field;
  int low;
  int high;
};
// Both ends are allowed. Hours run from 1 to 24, so an hour 0 is refused; the year has only its
// sign checked.
constexpr std::array<Range, 3> date_ranges{{
    {SamsonField::month, 1, 12},
    {SamsonField::day, 1, 31},
    {SamsonField::hour, 1, 24},
}};

// The column before the field has the offset first_column - 2; the year, starting in column 2,
// makes this 0, the lowest it gets.
void read_field(std::string_view line, const SamsonFieldLayout& layout, SamsonDataLine& values) {
  if (line[static_cast<std::size_t>(layout.first_column - 2)] != ' ')
    fail(layout.name, layout.first_column - 1, layout.first_column - 1, "a blank is expected before the field");
  std::string_view text = field_text(line, layout.first_column, layout.width);
  // Asterisks are accepted only where the layout has a missing code. In a date field or the
  // precipitation they go on to the number check and fail there.
  if (all_asterisks(text) && layout.missing) {
    values.set(layout.field, 0, true);
    return;
  }
  std::optional<double> number = parse_number(text, layout.kind);
  if (!number) fail(layout.name, layout.first_column, layout.last_column(), quoted(text) + " is not a number");
  values.set(layout.field, *number, false);
}

void check_date_ranges(const SamsonDataLine& values) {
  for (const Range& range : date_ranges) {
    int value = values.integer(range.field);
    if (value < range.low || value > range.high) {
      const SamsonFieldLayout& layout = samson_field_layout(range.field);
      fail(layout.name, layout.first_column, layout.last_column(),
           std::to_string(value) + " is outside " + std::to_string(range.low) + " to " +
               std::to_string(range.high));
    }
  }
  // Two columns leave room for a text such as "-5", which parses as a number.
  if (values.value(SamsonField::year) < 0) {
    const SamsonFieldLayout& layout = samson_field_layout(SamsonField::year);
    fail(layout.name, layout.first_column, layout.last_column(), "a year cannot be negative");
  }
}

// Takes asterisks as an empty value for any integer field, since header fields have no missing
// codes. The widest has five columns, so the cast to int cannot overflow.
std::optional<int> header_integer(std::string_view line, const StationFieldLayout& layout) {
  std::string_view text = field_text(line, layout.first_column, layout.width);
  if (all_asterisks(text)) return std::nullopt;
  std::optional<double> number = parse_number(text, FieldKind::integer);
  if (!number) fail(layout.name, layout.first_column, layout.last_column(), quoted(text) + " is not a number");
  return static_cast<int>(*number);
}

// Leading blanks are kept; a field of blanks gives an empty string.
std::string header_text(std::string_view line, const StationFieldLayout& layout) {
  std::string_view text = field_text(line, layout.first_column, layout.width);
  return std::string(trim_right(text));
}

}  // namespace

SamsonLayoutError::SamsonLayoutError(const std::string& message, int column)
    : std::runtime_error(message), column_(column) {}

// The comparison is exact, so the layout's code must be the very double that the text converts to.
// For wind speed that is the double 99.9; a float 99.9 widened to double would differ from it.
// Fields without a code are never missing.
bool SamsonDataLine::missing(SamsonField field) const {
  const std::optional<double>& code = samson_field_layout(field).missing;
  return code && !overflowed(field) && value(field) == *code;
}

void SamsonDataLine::set(SamsonField field, double value, bool overflowed) {
  values_[index(field)] = value;
  overflowed_[index(field)] = overflowed;
}

SamsonDataLine read_samson_data_line(std::string_view line) {
  line = drop_carriage_return(line);
  // The column reported is the one after the line's last character: a line of 130 characters gives
  // 131.
  if (line.size() != static_cast<std::size_t>(samson_line_length))
    throw SamsonLayoutError("the line has " + std::to_string(line.size()) + " characters; a data line has " +
                                std::to_string(samson_line_length),
                            static_cast<int>(line.size()) + 1);
  SamsonDataLine values;
  for (const SamsonFieldLayout& layout : samson_data_fields) read_field(line, layout, values);
  // Runs after all fields are read, so a malformed field further right is reported before a month
  // of 13.
  check_date_ranges(values);
  return values;
}

StationHeader read_station_header(std::string_view line) {
  line = drop_carriage_return(line);
  // The marker is tested before the length, so a line of another kind is reported as such and not
  // as one of wrong length. The test for empty guards front().
  if (line.empty() || line.front() != header_marker)
    throw SamsonLayoutError("a station header line begins with \"~\"", 1);
  if (line.size() != static_cast<std::size_t>(station_header_length))
    throw SamsonLayoutError("the line has " + std::to_string(line.size()) +
                                " characters; a station header line has " +
                                std::to_string(station_header_length),
                            static_cast<int>(line.size()) + 1);
  auto integer = [&](StationField field) { return header_integer(line, station_field_layout(field)); };
  auto text = [&](StationField field) { return header_text(line, station_field_layout(field)); };
  StationHeader header;
  header.station_number = integer(StationField::station_number);
  header.city = text(StationField::city);
  header.state = text(StationField::state);
  header.time_zone = integer(StationField::time_zone);
  header.latitude_hemisphere = text(StationField::latitude_hemisphere);
  header.latitude_degrees = integer(StationField::latitude_degrees);
  header.latitude_minutes = integer(StationField::latitude_minutes);
  header.longitude_hemisphere = text(StationField::longitude_hemisphere);
  header.longitude_degrees = integer(StationField::longitude_degrees);
  header.longitude_minutes = integer(StationField::longitude_minutes);
  header.elevation = integer(StationField::elevation);
  return header;
}

void check_column_header(std::string_view line) {
  // A line shorter than the start text compares unequal and throws the layout error. What follows
  // the start, a carriage return included, is not looked at.
  if (line.substr(0, column_header_start.size()) != column_header_start)
    throw SamsonLayoutError("a column header line begins with \"" + std::string(column_header_start) + "\"", 1);
}

}  // namespace obs
