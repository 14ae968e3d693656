// The heading line of an abbreviated file: its blank-separated labels counted
// from the first, the "AW" test and the positions of the element labels.
#include "parsers/abbreviated/abbreviated_heading.h"

#include <cstddef>

namespace obs {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The first position of a label wins; later repeats are ignored.
void note_label(std::string_view label, int position, HeadingColumns& columns) {
  if (label == "AW") columns.current_layout = true;
  if (position <= fixed_leading_values) return;
  auto take = [position](int& column) {
    if (column == 0) column = position;
  };
  if (label == "TEMP") take(columns.temperature);
  else if (label == "DEWP") take(columns.dew_point);
  else if (label == "SLP") take(columns.sea_level_pressure);
  else if (label == "STP") take(columns.station_pressure);
  else if (label == "ALT") take(columns.altimeter_setting);
}

int last_of(const HeadingColumns& c) {
  int last = fixed_leading_values;
  for (int column : {c.temperature, c.dew_point, c.sea_level_pressure, c.station_pressure}) {
    if (column > last) last = column;
  }
  return last;
}

bool holds_a_letter(std::string_view word) {
  for (const char c : word) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// The next blank-separated word of text from `at` on; empty at the end.
std::string_view next_word(std::string_view text, std::size_t& at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  const std::size_t start = at;
  while (at < text.size() && !is_blank(text[at])) ++at;
  return text.substr(start, at - start);
}

}  // namespace

HeadingLabels read_heading_labels(std::string_view heading) {
  constexpr std::string_view leading[] = {"USAF", "WBAN", "YR--MODAHRMN"};
  HeadingLabels labels;
  std::size_t at = 0;
  int count = 0;
  for (std::string_view word = next_word(heading, at); !word.empty(); word = next_word(heading, at)) {
    if (count < 3 && word != leading[count]) return {};
    if (labels.first_value.empty() && !holds_a_letter(word)) labels.first_value = word;
    ++count;
  }
  labels.count = count;
  return labels;
}

namespace {

// A value of 12 digits, as a timestamp is.
bool is_timestamp(std::string_view word) {
  return word.size() == 12 && word.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

LineValues count_line_values(std::string_view line) {
  LineValues values;
  std::size_t at = 0;
  for (std::string_view word = next_word(line, at); !word.empty(); word = next_word(line, at)) {
    if (++values.count == 3) {
      values.third = word;
    } else if (values.count > 3 && values.later_timestamp.empty() && is_timestamp(word)) {
      values.later_timestamp = word;
    }
  }
  return values;
}

HeadingColumns read_abbreviated_heading(std::string_view heading) {
  HeadingColumns columns;
  int position = 0;
  std::size_t k = 0;
  while (position < most_line_values) {
    while (k < heading.size() && is_blank(heading[k])) ++k;
    if (k == heading.size()) break;
    const std::size_t start = k;
    while (k < heading.size() && !is_blank(heading[k])) ++k;
    note_label(heading.substr(start, k - start), ++position, columns);
  }
  if (!columns.current_layout) return HeadingColumns{};
  columns.values_needed = last_of(columns);
  return columns;
}

}  // namespace obs
