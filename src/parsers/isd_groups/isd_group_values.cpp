// The elements of ISD groups, by the format document's codes and bounds.
#include "parsers/isd_groups/isd_group_values.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "derived/altimeter.h"
#include "derived/missing_values.h"
#include "derived/sky_cover.h"
#include "parsers/isd_groups/isd_units.h"
#include "parsers/parser_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// Missing values of the records, the format's own codes (the observation's are
// those of derived/missing_values.h).
constexpr int record_missing_direction = 999;
constexpr int record_missing_speed = 9999;
constexpr int record_missing_ceiling = 99999;
constexpr int record_missing_temperature = 9999;
constexpr int record_missing_pressure = 99999;
constexpr int record_missing_coverage = 99;
constexpr int record_missing_depth = 9999;
constexpr int one_hour = 1;

// The bounds of the format document (MIN and MAX), in the records' units.
constexpr int lowest_direction = 1, highest_direction = 360;
constexpr int highest_speed = 900;                 // m/s x 10
constexpr int lowest_dry_bulb = -932, highest_dry_bulb = 618;    // C x 10
constexpr int lowest_dew_point = -982, highest_dew_point = 368;  // C x 10
constexpr int lowest_sea_level = 8600, highest_sea_level = 10900;  // hPa x 10
constexpr int lowest_station = 4500, highest_station = 10900;      // hPa x 10
constexpr int lowest_altimeter = 8635, highest_altimeter = 10904;  // hPa x 10

float read_temperature(std::string_view group, IsdNumbers& numbers, int low, int high, std::string_view element) {
  const int tenths =
      numbers.bounded(numbers.signed_at(group.substr(0, 5)), record_missing_temperature, low, high, element);
  if (tenths == record_missing_temperature || isd_erroneous(group[5])) return observed_temperature_missing;
  return fahrenheit_from_tenths_celsius(tenths);
}

float pressure_of(int tenths, char quality) {
  if (tenths == record_missing_pressure || isd_erroneous(quality)) return observed_pressure_missing;
  return inches_from_tenths_hectopascals(tenths);
}

// GF1 total coverage in tenths; sky_cover_missing when it gives none, and
// has_value false when the layers are to be asked instead (absent, 99, erroneous).
int coverage_from_code(int code, bool& has_value) {
  has_value = true;
  if (code >= 0 && code <= 9) return tenths_from_oktas(code);  // 09 obscured
  if (code >= 11 && code <= 13) return 3;   // scattered
  if (code >= 14 && code <= 16) return 7;   // broken
  if (code >= 17 && code <= 19) return 10;  // overcast
  if (code == record_missing_coverage) has_value = false;
  return sky_cover_missing;  // 10 partial obscuration, and codes outside the table
}

// The oktas of a GD layer (coverage code #2); record_missing_coverage when
// it gives none or its two characters are not digits.
int layer_oktas(std::string_view layer) {
  int oktas = 0;
  if (!read_digits({layer.data() + 1, 2}, oktas)) return record_missing_coverage;  // a layer holds them
  return oktas;
}

// GD layers: the highest cover of those that give one, each by its oktas
// (coverage code #2, 00 to 09) where it gives them, else by its coverage code.
int cover_of_layers(const IsdGroups& groups, IsdNumbers& numbers) {
  static constexpr std::array<LayerCover, 6> layer_covers = {LayerCover::clear,    LayerCover::few,
                                                             LayerCover::scattered, LayerCover::broken,
                                                             LayerCover::overcast, LayerCover::obscured};
  int highest = sky_cover_missing;
  for (std::size_t k = 0; k < groups.sky_layer_count; ++k) {
    const std::string_view layer = groups.sky_layers[k];
    const int code = numbers.unsigned_at(layer.substr(0, 1));
    if (code >= static_cast<int>(layer_covers.size()) || isd_erroneous(layer[3])) continue;  // 6 partly obscured, 9 missing
    int tenths = tenths_from_oktas(layer_oktas(layer));
    if (tenths == sky_cover_missing) tenths = tenths_of_layer(layer_covers[static_cast<std::size_t>(code)]);
    if (highest == sky_cover_missing || tenths > highest) highest = tenths;
  }
  return highest;
}

}  // namespace

void read_wind_group(std::string_view wind, IsdNumbers& numbers, Observation& observation) {
  const char type = wind[4];
  int direction = numbers.unsigned_at(wind.substr(0, 3));
  if (type != 'C') {
    direction =
        numbers.bounded(direction, record_missing_direction, lowest_direction, highest_direction, "WND direction");
  }
  const int speed =
      numbers.bounded(numbers.unsigned_at(wind.substr(5, 4)), record_missing_speed, 0, highest_speed, "WND speed");
  observation.wind_direction =
      direction == record_missing_direction || isd_erroneous(wind[3]) ? wind_direction_missing : direction;
  observation.wind_speed =
      speed == record_missing_speed || isd_erroneous(wind[9]) ? observed_wind_speed_missing
                                                              : knots_from_tenths_metres_per_second(speed);
  if (type == 'C') {
    observation.wind_direction = calm_direction;
    observation.wind_speed = 0.0f;
  } else if (type == 'V' && direction == record_missing_direction) {
    observation.wind_direction = wind_direction_variable;  // a direction given with V is the mean one: kept
  }
}

void read_ceiling_group(std::string_view ceiling, IsdNumbers& numbers, Observation& observation) {
  const int metres = numbers.bounded(numbers.unsigned_at(ceiling.substr(0, 5)), record_missing_ceiling, 0,
                                     unlimited_ceiling_metres, "CIG ceiling");
  if (metres == record_missing_ceiling || isd_erroneous(ceiling[5])) {
    observation.ceiling_text = observed_ceiling_missing;
    return;
  }
  observation.ceiling_text = ceiling_text_of_metres(metres);
}

float read_dry_bulb_group(std::string_view temperature, IsdNumbers& numbers) {
  return read_temperature(temperature, numbers, lowest_dry_bulb, highest_dry_bulb, "TMP dry bulb");
}

float read_dew_point_group(std::string_view temperature, IsdNumbers& numbers) {
  return read_temperature(temperature, numbers, lowest_dew_point, highest_dew_point, "DEW dew point");
}

float read_sea_level_group(std::string_view pressure, IsdNumbers& numbers) {
  return pressure_of(numbers.bounded(numbers.unsigned_at(pressure.substr(0, 5)), record_missing_pressure,
                                     lowest_sea_level, highest_sea_level, "SLP sea-level pressure"),
                     pressure[5]);
}

// MA1: altimeter setting, its quality, station pressure, its quality.
float read_station_pressure(const IsdGroups& groups, IsdNumbers& numbers) {
  const std::string_view group = groups.station_pressure;
  if (group.empty()) return observed_pressure_missing;
  return pressure_of(numbers.bounded(numbers.unsigned_at(group.substr(6, 5)), record_missing_pressure, lowest_station,
                                     highest_station, "MA1 station pressure"),
                     group[11]);
}

float station_pressure_from_altimeter_group(const IsdGroups& groups, float elevation_m, IsdNumbers& numbers) {
  const std::string_view group = groups.station_pressure;
  if (group.empty()) return observed_pressure_missing;
  const int altimeter = numbers.bounded(numbers.unsigned_at(group.substr(0, 5)), record_missing_pressure,
                                        lowest_altimeter, highest_altimeter, "MA1 altimeter setting");
  if (altimeter == record_missing_pressure || isd_erroneous(group[5])) return observed_pressure_missing;
  const std::optional<double> station =
      station_pressure_from_altimeter(static_cast<double>(altimeter) / 10.0, static_cast<double>(elevation_m));
  if (!station || *station * 10.0 < lowest_station - 0.5 || *station * 10.0 >= highest_station + 0.5) {
    return observed_pressure_missing;  // an elevation that no station pressure of the format fits
  }
  return inches_from_tenths_hectopascals(static_cast<int>(std::lround(*station * 10.0)));
}

void read_station_pressure_into(const IsdGroups& groups, std::optional<float> altimeter_elevation, IsdNumbers& numbers,
                                Observation& observation) {
  observation.pressure = read_station_pressure(groups, numbers);
  observation.pressure_from_altimeter = false;
  if (observation.pressure < observed_pressure_missing_from || !altimeter_elevation) return;
  observation.pressure = station_pressure_from_altimeter_group(groups, *altimeter_elevation, numbers);
  observation.pressure_from_altimeter = observation.pressure < observed_pressure_missing_from;
}

RecordPressures isd_carried_pressures(float sea_level, const IsdGroups& groups) {
  const std::string_view group = groups.station_pressure;
  // Five characters from `first` that are not all 9, and a quality that is not erroneous.
  const auto holds = [group](std::size_t first, std::size_t quality) {
    bool missing = true;
    for (std::size_t k = first; k < first + 5 && missing; ++k) missing = group[k] == '9';
    return !missing && !isd_erroneous(group[quality]);
  };
  const bool ma1 = !group.empty();
  return {ma1 && holds(6, 11), sea_level < observed_pressure_missing_from, ma1 && holds(0, 5)};
}

int read_sky_cover(const IsdGroups& groups, IsdNumbers& numbers) {
  if (!groups.sky_condition.empty()) {
    const int code = numbers.unsigned_at(groups.sky_condition.substr(0, 2));
    bool has_value = false;
    const int tenths = coverage_from_code(code, has_value);
    if (has_value && !isd_erroneous(groups.sky_condition[4])) return tenths;
  }
  return cover_of_layers(groups, numbers);
}

// GF1 opaque coverage by the same table; sky_cover_missing when it gives none.
int read_opaque_cover(const IsdGroups& groups, IsdNumbers& numbers) {
  if (groups.sky_condition.empty() || isd_erroneous(groups.sky_condition[4])) return sky_cover_missing;
  bool has_value = false;
  return coverage_from_code(numbers.unsigned_at(groups.sky_condition.substr(2, 2)), has_value);
}

// AA1-AA4: the first one-hour amount, inches; a trace is 0.
float read_precipitation(const IsdGroups& groups, IsdNumbers& numbers) {
  for (std::size_t k = 0; k < groups.precipitation_count; ++k) {
    const std::string_view group = groups.precipitation[k];
    if (numbers.unsigned_at(group.substr(0, 2)) != one_hour) continue;
    const int depth = numbers.unsigned_at(group.substr(2, 4));
    if (depth == record_missing_depth || isd_erroneous(group[7])) return observed_precipitation_missing;
    if (group[6] == '2') return 0.0f;  // trace
    return inches_from_tenths_millimetres(depth);
  }
  return observed_precipitation_missing;
}

}  // namespace obs
