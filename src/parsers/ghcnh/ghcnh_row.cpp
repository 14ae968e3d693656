// One GHCNh row into the observation. Values are in their units (degrees
// Celsius, hectopascals, metres per second, millimetres, metres) and go into
// the observation's units so that pass 1 gives them back to the tenth.
#include "parsers/ghcnh/ghcnh_row.h"

#include <array>
#include <cmath>
#include <optional>

#include "derived/altimeter.h"
#include "derived/missing_values.h"
#include "parsers/ghcnh/ghcnh_sky.h"
#include "parsers/ghcnh/ghcnh_values.h"
#include "parsers/isd_groups/isd_units.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// The ranges of the values taken, in tenths of their units.
struct Range {
  // Both bounds belong to the range and are compared after rounding to tenths: a dry bulb of 61.8
  // becomes 618 and is kept, 61.9 becomes 619 and is taken as missing.
  int low;
  int high;
};
constexpr Range dry_bulb_range{-932, 618};      // degrees Celsius
constexpr Range dew_point_range{-982, 368};
constexpr Range speed_range{0, 900};            // metres per second
// Also bounds the pressure computed from an altimeter setting, so a computed value meets the same
// limits as a reported one.
constexpr Range station_pressure_range{4500, 10900};  // hectopascals
constexpr Range sea_level_range{8600, 10900};
constexpr Range altimeter_range{8635, 10904};   // hectopascals, as ISD's MA1
constexpr Range precipitation_range{0, 9998};   // millimetres
constexpr int lowest_direction = 1, highest_direction = 360;
// Lies outside 1 to 360, so read_wind has to handle it before its range test, or such rows would
// be counted as out of range.
constexpr int calm_or_variable_direction = 999;  // 1.1.0: with the code C or V
constexpr std::string_view variable_direction_text = "VRB";  // 1.0.1

// The report types of a row's kinds: specials and summaries; every other one is routine.
constexpr std::array<std::string_view, 3> special_types = {"FM16", "FM-16", "SAOSP"};
constexpr std::array<std::string_view, 2> summary_types = {"SOD", "SOM"};

// Compares prefixes, so a report type with further text after the listed one, such as "FM-16"
// followed by a description, still matches.
template <std::size_t N>
bool starts_with_any(std::string_view text, const std::array<std::string_view, N>& prefixes) {
  for (const std::string_view prefix : prefixes) {
    if (text.starts_with(prefix)) return true;
  }
  return false;
}

// A measurement code of 1.1.0 ("C") or 1.0.1 ("C-Calm").
bool code_is(std::string_view code, char letter) {
  // The second character must be a dash, so a longer word that merely begins with the letter does
  // not count as the code. The size is tested first, which keeps code[1] within the text.
  return !code.empty() && code[0] == letter && (code.size() == 1 || code[1] == '-');
}

// Stricter than a number parser: a sign, a decimal point or an empty text fails, so "-10" and
// "270.0" are both refused.
bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

const GhcnhElementColumns& column_of(const GhcnhRow& row, GhcnhElement element) { return row.columns.at(element); }

// An empty, rejected, out-of-range or unreadable field all give the same missing value here. Only
// the notes behind `values` tell them apart, and an unreadable field is what makes
// read_ghcnh_elements return false.
float temperature(GhcnhValues& values, const GhcnhRow& row, GhcnhElement element, std::string_view name,
                  const Range& range) {
  const std::optional<int> tenths = values.tenths(column_of(row, element), name, range.low, range.high);
  return tenths ? fahrenheit_from_tenths_celsius(*tenths) : observed_temperature_missing;
}

float pressure(GhcnhValues& values, const GhcnhRow& row, GhcnhElement element, std::string_view name,
               const Range& range) {
  const std::optional<int> tenths = values.tenths(column_of(row, element), name, range.low, range.high);
  return tenths ? inches_from_tenths_hectopascals(*tenths) : observed_pressure_missing;
}

// The station pressure of the altimeter setting at `elevation_m`
// (derived/altimeter.h), in tenths of hectopascals as station pressures are
// given; missing when the row gives no setting.
float pressure_from_altimeter(GhcnhValues& values, const GhcnhRow& row, float elevation_m) {
  const std::optional<int> setting = values.tenths(column_of(row, GhcnhElement::altimeter), "the field altimeter",
                                                   altimeter_range.low, altimeter_range.high);
  if (!setting) return observed_pressure_missing;
  // The setting arrives in tenths and is divided back to hectopascals, 10132 becoming 1013.2. The
  // result is scaled to tenths again below.
  const std::optional<double> station =
      station_pressure_from_altimeter(static_cast<double>(*setting) / 10.0, static_cast<double>(elevation_m));
  // The half-tenth margins agree with lround, which rounds halves away from zero: 4499.5 becomes
  // 4500 and is kept, while 10900.5 would become 10901 and is refused. Testing before the
  // conversion also keeps lround and the cast to int within range.
  if (!station || *station * 10.0 < station_pressure_range.low - 0.5 ||
      *station * 10.0 >= station_pressure_range.high + 0.5) {
    return observed_pressure_missing;  // an elevation that no station pressure fits
  }
  return inches_from_tenths_hectopascals(static_cast<int>(std::lround(*station * 10.0)));
}

// The wind. Calm: the code C on the direction or the speed, with a speed of 0
// or none (1.1.0 writes the direction 999, 1.0.1 leaves it empty); variable:
// 999 with the code V (1.1.0) or VRB (1.0.1), the speed kept.
void read_wind(GhcnhValues& values, const GhcnhRow& row, Observation& observation) {
  const GhcnhElementColumns& direction_columns = column_of(row, GhcnhElement::wind_direction);
  const GhcnhElementColumns& speed_columns = column_of(row, GhcnhElement::wind_speed);
  // The speed is read before the direction because both calm tests depend on it. It stays in the
  // observation when the direction turns out missing, variable or out of range.
  const std::optional<int> speed = values.tenths(speed_columns, "the field wind_speed", speed_range.low, speed_range.high);
  observation.wind_speed = speed ? knots_from_tenths_metres_per_second(*speed) : observed_wind_speed_missing;
  const bool calm = code_is(values.measurement(direction_columns), 'C') || code_is(values.measurement(speed_columns), 'C');
  // A code C beside a speed above 0 is not taken as calm; the direction is then read as usual. A
  // calm row returns before its direction text is parsed, so a 999 there needs no code V.
  if (calm && (!speed || *speed == 0)) {
    observation.wind_direction = calm_direction;
    observation.wind_speed = 0.0f;
    return;
  }
  // Set ahead of the parsing so that each early return below leaves the direction missing unless
  // it sets another value.
  observation.wind_direction = wind_direction_missing;
  const std::optional<std::string_view> text = values.accepted_text(direction_columns);
  if (!text) return;
  if (*text == variable_direction_text) {
    observation.wind_direction = wind_direction_variable;
    return;
  }
  int direction = 0;
  // VRB has been dealt with above, so other text that is not all digits is a fault of the row, not
  // merely a missing direction.
  if (!all_digits(*text) || !read_plain_integer(*text, direction)) {
    values.fault("the field wind_direction", *text);
    return;
  }
  // Without the code V, 999 leaves the direction missing and is not counted as out of range.
  if (direction == calm_or_variable_direction) {
    if (code_is(values.measurement(direction_columns), 'V')) observation.wind_direction = wind_direction_variable;
    return;
  }
  // `speed` is an optional, and an empty one is not equal to 0. A direction of 0 with no speed
  // therefore goes on to the range test and is counted there, as is 0 with a speed above 0.
  if (direction == 0 && speed == 0) {  // the documentation's calm
    observation.wind_direction = calm_direction;
    return;
  }
  if (direction < lowest_direction || direction > highest_direction) {
    values.out_of_range(direction_columns);
    return;
  }
  observation.wind_direction = direction;
}

// The one-hour precipitation: a trace (code T, or 2-Trace in 1.0.1) is 0.
float precipitation(GhcnhValues& values, const GhcnhRow& row) {
  const GhcnhElementColumns& columns = column_of(row, GhcnhElement::precipitation);
  const std::optional<int> tenths =
      values.tenths(columns, "the field precipitation", precipitation_range.low, precipitation_range.high);
  // The measurement code is consulted only once a value has been accepted, so a rejected amount
  // stays missing even when its code says trace.
  if (!tenths) return observed_precipitation_missing;
  const std::string_view code = values.measurement(columns);
  // Returned before the conversion, so the amount given beside a trace code has no effect on the
  // result.
  if (code == "T" || code.starts_with("2-Trace")) return 0.0f;
  return inches_from_tenths_millimetres(*tenths);
}

// Two-digit parts of a time, the year of four.
bool read_part(std::string_view text, std::size_t width, int& value) {
  // Tests width and digits only; the number is not held against a calendar or a clock. The fixed
  // widths are what make the joined timestamp twelve characters long.
  return text.size() == width && all_digits(text) && read_plain_integer(text, value);
}

}  // namespace

// The bound also covers a row with fewer fields than the header has columns: its trailing columns
// read as empty.
std::string_view GhcnhRow::text(std::size_t column) const {
  return column < fields.size() ? trim_blanks(fields[column]) : std::string_view{};
}

// The first type that is neither special nor summary settles the row as routine. A mix of specials
// and summaries is special, and a row without any report type is routine.
GhcnhRowKind ghcnh_row_kind(const GhcnhRow& row) {
  bool special = false;
  bool summary = false;
  for (const GhcnhElementColumns& element : row.columns.elements) {
    const std::string_view type = row.text(element.report_type);
    if (type.empty()) continue;
    if (starts_with_any(type, special_types)) {
      special = true;
    } else if (starts_with_any(type, summary_types)) {
      summary = true;
    } else {
      return GhcnhRowKind::routine;
    }
  }
  if (special) return GhcnhRowKind::special;
  return summary ? GhcnhRowKind::summary : GhcnhRowKind::routine;
}

// `timestamp` is written only after all five parts pass, so a false return leaves the caller's
// string as it was.
bool ghcnh_timestamp(const GhcnhRow& row, std::string& timestamp) {
  std::string_view year = row.text(GhcnhField::year);
  std::string_view month = row.text(GhcnhField::month);
  std::string_view day = row.text(GhcnhField::day);
  std::string_view hour = row.text(GhcnhField::hour);
  std::string_view minute = row.text(GhcnhField::minute);
  // DATE is used when the file lacks the Year or Minute column, not when a row leaves them empty:
  // such a row fails in read_part below.
  if (row.columns.at(GhcnhField::year) == ghcnh_no_column || row.columns.at(GhcnhField::minute) == ghcnh_no_column) {
    const std::string_view date = row.text(GhcnhField::date);  // 2025-01-01T00:51:00
    constexpr std::size_t date_length = 19;
    // The length is tested first, which makes the fixed positions and the substr calls below
    // valid. "2025-01-01T00:51:00" gives 202501010051, its seconds dropped.
    if (date.size() != date_length || date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':' ||
        date[16] != ':') {
      return false;
    }
    year = date.substr(0, 4);
    month = date.substr(5, 2);
    day = date.substr(8, 2);
    hour = date.substr(11, 2);
    minute = date.substr(14, 2);
  }
  // Scratch for the parser: the digits themselves go into the timestamp, so leading zeros are
  // kept.
  int value = 0;
  if (!read_part(year, 4, value) || !read_part(month, 2, value) || !read_part(day, 2, value) ||
      !read_part(hour, 2, value) || !read_part(minute, 2, value)) {
    return false;
  }
  timestamp.assign(year).append(month).append(day).append(hour).append(minute);
  return true;
}

// A fault does not stop the reading: later elements are still tried and the first fault is the one
// reported. `notes` should come in with an empty fault, since one left from an earlier row would
// make this return false.
bool read_ghcnh_elements(const GhcnhRow& row, bool sea_level, Observation& observation, GhcnhRowNotes& notes,
                         std::optional<float> altimeter_elevation) {
  GhcnhValues values(row, notes);
  observation.dry_bulb = temperature(values, row, GhcnhElement::temperature, "the field temperature", dry_bulb_range);
  observation.dew_point =
      temperature(values, row, GhcnhElement::dew_point, "the field dew_point_temperature", dew_point_range);
  observation.pressure =
      sea_level ? pressure(values, row, GhcnhElement::sea_level_pressure, "the field sea_level_pressure", sea_level_range)
                : pressure(values, row, GhcnhElement::station_pressure, "the field station_level_pressure",
                           station_pressure_range);
  observation.pressure_from_altimeter = false;
  // Reached for a station pressure that is absent, rejected or out of range alike. Values from
  // observed_pressure_missing_from upwards count as missing, and the mark is set only when the
  // altimeter setting really gave a pressure.
  if (!sea_level && altimeter_elevation && observation.pressure >= observed_pressure_missing_from) {
    observation.pressure = pressure_from_altimeter(values, row, *altimeter_elevation);
    observation.pressure_from_altimeter = observation.pressure < observed_pressure_missing_from;
  }
  if (notes.wants_pressures) {
    // Looks only at whether the field has text, before quality codes and ranges, so a pressure
    // that was rejected above is still told as present.
    const auto holds = [&row](GhcnhElement element) { return !row.text(column_of(row, element).value).empty(); };
    notes.pressures = {holds(GhcnhElement::station_pressure), holds(GhcnhElement::sea_level_pressure),
                       holds(GhcnhElement::altimeter)};
  }
  read_wind(values, row, observation);
  observation.precipitation = precipitation(values, row);
  const GhcnhSky sky = read_ghcnh_sky(row, values);
  observation.sky_cover = sky.cover;
  observation.opaque_sky_cover = sky.opaque_cover;
  observation.ceiling_text = sky.ceiling;
  observation.relative_humidity = humidity_missing;  // completed from the temperatures in pass 1
  // Rejected and out-of-range values do not fail the row; only a fault does.
  return values.ok();
}

}  // namespace obs
