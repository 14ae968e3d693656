// The column-position table of comma-delimited files and the two sets of
// column names it is built from.
#pragma once

#include <array>
#include <cstddef>


namespace obs {

enum class NameSet { newer, older };


// The fourteen located elements, in the order their names are tried.
enum class Column : std::size_t {
  date, time, sky_condition, dry_bulb_fahrenheit, dry_bulb_celsius,
  dew_point_fahrenheit, dew_point_celsius, relative_humidity, wind_speed,
  wind_direction, sea_level_pressure, station_pressure, report_type, precipitation,
};
inline constexpr std::size_t column_kinds = 14;

struct ColumnTable {
  std::array<int, column_kinds> position{};  // 1-based column number, 0 when absent
  int count = 0;                             // number of columns: commas + 1

  int operator[](Column c) const { return position[static_cast<std::size_t>(c)]; }
  int& operator[](Column c) { return position[static_cast<std::size_t>(c)]; }
};

}  // namespace obs
