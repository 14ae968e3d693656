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

// The element columns of a heading; a heading without "AW" gives the default
// (not the current layout), and the layout of its records is left to them.
HeadingColumns read_abbreviated_heading(std::string_view heading);

}  // namespace obs
