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

}  // namespace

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
