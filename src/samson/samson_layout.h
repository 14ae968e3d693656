// The SAMSON hourly layout as data: the fields of the 137-character data line
// (name, columns, missing code), its fixed texts, and the station header fields.
// The line reader and the completeness report take their columns from here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "derived/missing_values.h"

namespace obs {

// The data line fields that carry values, in column order.
enum class SamsonField {
  year,
  month,
  day,
  hour,
  total_sky_cover,
  opaque_sky_cover,
  dry_bulb,
  dew_point,
  relative_humidity,
  pressure,
  wind_direction,
  wind_speed,
  ceiling_height,
  precipitation,
};
inline constexpr int samson_field_count = 14;

enum class FieldKind { integer, real };

struct SamsonFieldLayout {
  SamsonField field;
  std::string_view name;          // as messages name it: "wind speed"
  int first_column;               // 1-based
  int width;
  FieldKind kind;
  std::optional<double> missing;  // the code that marks the value missing
  constexpr int last_column() const { return first_column + width - 1; }
};

inline constexpr int samson_line_length = 137;

// Every value field is preceded by a blank column. Precipitation is field 21
// whole: a zero and five digits.
inline constexpr std::array<SamsonFieldLayout, samson_field_count> samson_data_fields{{
    {SamsonField::year, "year", 2, 2, FieldKind::integer, std::nullopt},
    {SamsonField::month, "month", 5, 2, FieldKind::integer, std::nullopt},
    {SamsonField::day, "day", 8, 2, FieldKind::integer, std::nullopt},
    {SamsonField::hour, "hour", 11, 2, FieldKind::integer, std::nullopt},
    {SamsonField::total_sky_cover, "total sky cover", 50, 2, FieldKind::integer, sky_cover_missing},
    {SamsonField::opaque_sky_cover, "opaque sky cover", 53, 2, FieldKind::integer, sky_cover_missing},
    {SamsonField::dry_bulb, "dry-bulb temperature", 56, 5, FieldKind::real, temperature_missing},
    {SamsonField::dew_point, "dew-point temperature", 62, 5, FieldKind::real, temperature_missing},
    {SamsonField::relative_humidity, "relative humidity", 68, 3, FieldKind::integer, humidity_missing},
    {SamsonField::pressure, "pressure", 72, 4, FieldKind::integer, pressure_missing},
    {SamsonField::wind_direction, "wind direction", 77, 3, FieldKind::integer, wind_direction_missing},
    {SamsonField::wind_speed, "wind speed", 81, 5, FieldKind::real, 99.9},  // the double nearest 99.9
    {SamsonField::ceiling_height, "ceiling height", 94, 6, FieldKind::integer, ceiling_height_missing},
    {SamsonField::precipitation, "precipitation", 132, 6, FieldKind::integer, std::nullopt},
}};

constexpr const SamsonFieldLayout& samson_field_layout(SamsonField field) {
  return samson_data_fields[static_cast<int>(field)];
}

// The precipitation's five digits follow its field's first column, which
// always holds a zero.
inline constexpr int samson_precipitation_digits_column = samson_field_layout(SamsonField::precipitation).first_column + 1;
inline constexpr int samson_precipitation_digits = 5;
static_assert(samson_field_layout(SamsonField::precipitation).last_column() == samson_line_length);

// The columns that this system always writes with the same text: the
// observation indicator and solar radiation (fields 1 to 5), visibility,
// present weather, and fields 17 to 20. Other producers may put values here,
// so the reader does not insist on them.
struct SamsonFixedText {
  std::string_view name;
  int first_column;
  std::string_view text;
};
inline constexpr std::array<SamsonFixedText, 4> samson_fixed_texts{{
    {"observation indicator and solar radiation", 13, " 0    0    0    0 ?0    0 ?0    0 ?0 "},
    {"visibility", 86, "  99999 "},
    {"present weather", 100, " 099999999"},
    {"precipitable water to days since last snowfall", 110, " 9999 99999. 9999 999 "},
}};

// The station header line: "~", then these fields; 59 characters.
enum class StationField {
  station_number,
  city,
  state,
  time_zone,
  latitude_hemisphere,
  latitude_degrees,
  latitude_minutes,
  longitude_hemisphere,
  longitude_degrees,
  longitude_minutes,
  elevation,
};
inline constexpr int station_field_count = 11;

enum class StationFieldKind { integer, text };

struct StationFieldLayout {
  StationField field;
  std::string_view name;
  int first_column;
  int width;
  StationFieldKind kind;
  constexpr int last_column() const { return first_column + width - 1; }
};

inline constexpr int station_header_length = 59;
inline constexpr char header_marker = '~';

inline constexpr std::array<StationFieldLayout, station_field_count> station_header_fields{{
    {StationField::station_number, "station number", 2, 5, StationFieldKind::integer},
    {StationField::city, "city", 8, 22, StationFieldKind::text},
    {StationField::state, "state", 31, 2, StationFieldKind::text},
    {StationField::time_zone, "time zone", 34, 3, StationFieldKind::integer},
    {StationField::latitude_hemisphere, "latitude hemisphere", 39, 1, StationFieldKind::text},
    {StationField::latitude_degrees, "latitude degrees", 40, 2, StationFieldKind::integer},
    {StationField::latitude_minutes, "latitude minutes", 43, 2, StationFieldKind::integer},
    {StationField::longitude_hemisphere, "longitude hemisphere", 47, 1, StationFieldKind::text},
    {StationField::longitude_degrees, "longitude degrees", 48, 3, StationFieldKind::integer},
    {StationField::longitude_minutes, "longitude minutes", 52, 2, StationFieldKind::integer},
    {StationField::elevation, "elevation", 56, 4, StationFieldKind::integer},
}};

constexpr const StationFieldLayout& station_field_layout(StationField field) {
  return station_header_fields[static_cast<int>(field)];
}

// The column header line, 138 characters: each label ends in the last column
// of its field's value in the data line, and the line ends in a blank.
inline constexpr std::string_view column_header_line =
    "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14"
    "     15        16   17     18   19  20     21 ";
static_assert(column_header_line.size() == samson_line_length + 1);

// The column header line begins with this text.
inline constexpr std::string_view column_header_start = column_header_line.substr(0, 12);

}  // namespace obs
