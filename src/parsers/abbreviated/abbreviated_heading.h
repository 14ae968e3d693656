// The heading line of an abbreviated file: whether it names the present-weather
// (AW) columns of the current layout, and under which labels the elements stand.
#pragma once

#include <string_view>

namespace obs {

// Where a current-layout heading puts the element columns: value numbers of a
// data line (1-based, token n standing under label n), 0 for a label it lacks.
struct HeadingColumns {
  bool current_layout = false;  // the labels include "AW"
  int temperature = 0;          // "TEMP"
  int dew_point = 0;            // "DEWP"
  int sea_level_pressure = 0;   // "SLP"
  int station_pressure = 0;     // "STP"
  int values_needed = 0;        // values a data line must hold: up to the last of these
  int altimeter_setting = 0;    // "ALT": read where a line holds it, never needed
};

// The values ahead of the element columns whose meaning is fixed (station
// tokens, timestamp, wind, ceiling, sky cover); a label among them names no
// element column.
constexpr int fixed_leading_values = 8;

// Data lines are read from a buffer of 700 characters, which holds at most 350
// blank-separated values; a label further on stands over no value.
constexpr int most_line_values = 350;

// The labels of a heading line that begins "USAF WBAN YR--MODAHRMN", as the
// heading of an abbreviated file does: every data line holds one value under
// each label.
struct HeadingLabels {
  int count = 0;                 // 0: the first line is no such heading, and lines are not checked by it
  std::string_view first_value;  // the first word with no letter in it, a view into the heading; empty for none
};
HeadingLabels read_heading_labels(std::string_view heading);

// The blank- or tab-separated values of a line, counted; the third of them
// (the timestamp), empty when there are fewer; and the first value after it
// that is a timestamp too (12 digits), empty when there is none.
struct LineValues {
  std::size_t count = 0;
  std::string_view third;
  std::string_view later_timestamp;
};
LineValues count_line_values(std::string_view line);

// The element columns of a heading; a heading without "AW" gives the default
// (not the current layout), and the layout of its records is left to them.
HeadingColumns read_abbreviated_heading(std::string_view heading);

}  // namespace obs
