// LCD comma-separated files (Local Climatological Data): the columns found by
// name in a file's first line, and each row's elements in the observation's
// units, from standard (°F, mph, inHg, inches) or metric (°C, m/s, hPa, mm) files.
#pragma once

#include <array>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/carried_elements.h"
#include "parsers/observation.h"
#include "parsers/report_kind.h"

namespace obs {

enum class LcdUnits { standard, metric };

// The columns that a row is read from.
enum class LcdColumn : std::size_t {
  date, report_type, dry_bulb, dew_point, relative_humidity, wind_direction, wind_speed,
  station_pressure, sea_level_pressure, precipitation, sky_conditions, altimeter_setting,
};
inline constexpr std::size_t lcd_column_kinds = 12;

struct LcdColumns {
  std::array<int, lcd_column_kinds> position{};  // 0-based column number, -1 when absent
  std::size_t wanted = 0;                        // fields split from a row: up to the last located column
  std::size_t field_count = 0;                   // the fields of the column-name line
  int remark_position = -1;  // REM, the METAR text: split from a row only when it is asked for
};

enum class LcdHeaderStatus { ok, no_date_column };

// The column-name line: names with or without quotes, blanks around them and
// a leading byte-order mark ignored, matched exactly; of two columns of the
// same name the first counts.
LcdHeaderStatus locate_lcd_columns(std::string_view line, LcdColumns& columns);

// The fields of one row at the located columns, blanks around them dropped;
// empty for a column that is absent or beyond the row's end.
struct LcdFields {
  std::array<std::string_view, lcd_column_kinds> field{};
  std::size_t count = 0;  // the fields of the whole row
  std::string_view operator[](LcdColumn c) const { return field[static_cast<std::size_t>(c)]; }
  std::string_view row;       // the whole row, for its remark
  int remark_position = -1;
};
// scratch holds the split fields between calls, so that rows do not allocate.
LcdFields split_lcd_row(std::string_view line, const LcdColumns& columns, std::vector<std::string_view>& scratch);

// Whether the row has as many fields as the column-name line; a row with
// more or fewer would be read from the wrong columns.
bool has_every_column(const LcdFields& fields, const LcdColumns& columns);

// Whether the column-name line located a column of an element (an Hourly...
// column): a file without one holds nothing an LCD file gives.
bool has_element_columns(const LcdColumns& columns);

// A daily or monthly summary row (report type SOD or SOM): not an observation.
bool is_summary_row(const LcdFields& fields);

// The row's report kind: REPORT_TYPE "FM-16" is special.
ReportKind lcd_report_kind(const LcdFields& fields);

// The REM field of the row, blanks around it dropped; empty when the file has none.
std::string_view lcd_remark(const LcdFields& fields);

// A METAR or SPECI text whose wind group is variable ("VRB06G16KT"); the
// remarks after RMK are not looked at.
bool metar_gives_variable_wind(std::string_view metar);

// DATE as "YYYY-MM-DDTHH:MM" with or without ":SS" turned into the 12
// characters YYYYMMDDHHMM; false when it is not a date and time of that form
// (month 1 to 12, day 1 to 31, hour 0 to 23, minute 0 to 59).
bool lcd_timestamp(std::string_view date, std::string& timestamp);

// What a row showed besides its values.
struct LcdFindings {
  int suspect_values = 0;              // values with a one-letter suffix, taken as missing
  int implausible_values = 0;          // numbers outside their element's range (or not finite), taken as missing
  std::string_view first_implausible;  // the field of the first of them, in the row
  std::string_view first_implausible_column;  // and the name of its column
  std::string_view unknown_sky_layer;  // a sky-condition layer the format does not list, in the row
  bool station_pressure_read = false;  // the station pressure held a number
  float station_pressure = 0.0f;       // that number, in the file's unit
};

// The pressure fields of a row that hold a value, whichever the keyword takes.
RecordPressures lcd_carried_pressures(const LcdFields& fields);

enum class LcdStatus { ok, not_a_number, unknown_sky_layer };

// The elements of an observation row written into obs (date and time
// excepted): temperatures in °F, wind speed in knots, pressure in inches of
// mercury (the sea-level column when sea_level is set), precipitation in
// inches, sky cover and ceiling text (a VV layer's height is the ceiling). In
// metric files an empty direction with a speed above 0 is variable when the
// row's METAR text gives a VRB wind. Empty, "M" and "*" are missing; a
// number with a one-letter suffix is missing and counted in findings, and so
// is a number outside its element's range (lcd_ranges.h) or not finite; any
// other text where a number belongs gives not_a_number and leaves obs as it was.
// A sky-condition layer whose cover code is none of CLR, FEW, SCT, BKN, OVC,
// VV and X, or whose oktas are not 00 to 10, or a word that is no layer (but
// the lone number of a synoptic row), gives unknown_sky_layer, the layer in
// findings, and leaves obs as it was.
// With `altimeter_elevation` ("stnprs"), a row without a station pressure
// that gives the altimeter setting (HourlyAltimeterSetting) gives the station
// pressure of that setting at the elevation (derived/altimeter.h), marked in
// obs as computed.
LcdStatus read_lcd_elements(const LcdFields& fields, LcdUnits units, bool sea_level, Observation& obs,
                            LcdFindings& findings, std::optional<float> altimeter_elevation = std::nullopt);

// A station pressure that belongs to the other units: above 100 in a standard
// file (hectopascals), below 100 in a metric one (inches of mercury).
bool contradicts_units(float station_pressure, LcdUnits units);

}  // namespace obs
