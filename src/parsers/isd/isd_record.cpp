// ISD archive records into the observation: the mandatory section by column,
// the additional groups by identifier; an element is missing when it holds
// its missing value or its quality code is 3 or 7 (erroneous).
#include "parsers/isd/isd_record.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "derived/missing_values.h"
#include "parsers/isd/isd_sections.h"
#include "parsers/isd/isd_units.h"
#include "parsers/parser_text.h"
#include "records/decimal_text.h"
#include "records/record_io.h"

namespace obs {

namespace {

constexpr std::size_t mandatory_length = 105;  // control and mandatory data sections
constexpr std::size_t length_field = 4;

// Missing values of the record, the format's own codes (the observation's are
// those of derived/missing_values.h).
constexpr int record_missing_direction = 999;
constexpr int record_missing_speed = 9999;
constexpr int record_missing_ceiling = 99999;
constexpr int record_unlimited_ceiling = 22000;  // metres
constexpr int record_missing_temperature = 9999;
constexpr int record_missing_pressure = 99999;
constexpr int record_missing_coverage = 99;
constexpr int record_missing_depth = 9999;
constexpr int one_hour = 1;
constexpr int unlimited_hundreds = 722;  // hundreds of feet that stand for no ceiling

// A field of the record by its 1-based first column and width.
std::string_view field(std::string_view record, std::size_t column, std::size_t width) {
  return record.substr(column - 1, width);
}

bool has_sign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

// Digits only.
bool unsigned_number(std::string_view text, int& value) { return !has_sign(text) && read_plain_integer(text, value); }

// A sign and digits.
bool signed_number(std::string_view text, int& value) { return has_sign(text) && read_plain_integer(text, value); }

bool erroneous(char quality) { return quality == '3' || quality == '7'; }

// Reads the numbers of a record; the first that is not one makes ok false.
class NumberReader {
 public:
  int unsigned_at(std::string_view text) {
    int value = 0;
    if (!unsigned_number(text, value)) ok = false;
    return value;
  }
  int signed_at(std::string_view text) {
    int value = 0;
    if (!signed_number(text, value)) ok = false;
    return value;
  }
  // A value outside the format's MIN to MAX is taken as its missing value and counted.
  int bounded(int value, int missing_value, int low, int high) {
    if (value == missing_value || (value >= low && value <= high)) return value;
    ++implausible;
    return missing_value;
  }
  bool ok = true;
  int implausible = 0;
};

// The bounds of the format document (MIN and MAX), in the record's units.
constexpr int lowest_direction = 1, highest_direction = 360;
constexpr int highest_speed = 900;                 // m/s x 10
constexpr int highest_ceiling = 22000;             // metres
constexpr int lowest_dry_bulb = -932, highest_dry_bulb = 618;    // C x 10
constexpr int lowest_dew_point = -982, highest_dew_point = 368;  // C x 10
constexpr int lowest_sea_level = 8600, highest_sea_level = 10900;  // hPa x 10
constexpr int lowest_station = 4500, highest_station = 10900;      // hPa x 10

void read_wind(std::string_view record, NumberReader& numbers, Observation& observation) {
  const char type = record[64];
  int direction = numbers.unsigned_at(field(record, 61, 3));
  if (type != 'C') direction = numbers.bounded(direction, record_missing_direction, lowest_direction, highest_direction);
  const int speed = numbers.bounded(numbers.unsigned_at(field(record, 66, 4)), record_missing_speed, 0, highest_speed);
  observation.wind_direction =
      direction == record_missing_direction || erroneous(record[63]) ? wind_direction_missing : direction;
  observation.wind_speed =
      speed == record_missing_speed || erroneous(record[69]) ? observed_wind_speed_missing
                                                             : knots_from_tenths_metres_per_second(speed);
  if (type == 'C') {
    observation.wind_direction = calm_direction;
    observation.wind_speed = 0.0f;
  } else if (type == 'V' && direction == record_missing_direction) {
    observation.wind_direction = wind_direction_variable;  // a direction given with V is the mean one: kept
  }
}

// The ceiling text: hundreds of feet, three digits; "---" no ceiling, blanks missing.
void read_ceiling(std::string_view record, NumberReader& numbers, Observation& observation) {
  const int metres = numbers.bounded(numbers.unsigned_at(field(record, 71, 5)), record_missing_ceiling, 0, highest_ceiling);
  if (metres == record_missing_ceiling || erroneous(record[75])) {
    observation.ceiling_text = "   ";
    return;
  }
  constexpr int centimetres_per_hundred_feet = 3048;
  const int hundreds = (200 * metres + centimetres_per_hundred_feet) / (2 * centimetres_per_hundred_feet);  // halves up
  if (metres >= record_unlimited_ceiling || hundreds == unlimited_hundreds) {
    observation.ceiling_text = "---";
    return;
  }
  const std::array<char, 3> text = three_digits(hundreds);
  observation.ceiling_text.assign(text.data(), text.size());
}

float read_temperature(std::string_view record, std::size_t column, NumberReader& numbers, int low, int high) {
  const int tenths = numbers.bounded(numbers.signed_at(field(record, column, 5)), record_missing_temperature, low, high);
  if (tenths == record_missing_temperature || erroneous(record[column + 4])) return observed_temperature_missing;
  return fahrenheit_from_tenths_celsius(tenths);
}

float pressure_of(int tenths, char quality) {
  if (tenths == record_missing_pressure || erroneous(quality)) return observed_pressure_missing;
  return inches_from_tenths_hectopascals(tenths);
}

// MA1: altimeter setting, its quality, station pressure, its quality.
float read_station_pressure(std::string_view group, NumberReader& numbers) {
  if (group.empty()) return observed_pressure_missing;
  return pressure_of(numbers.bounded(numbers.unsigned_at(group.substr(6, 5)), record_missing_pressure, lowest_station,
                                     highest_station),
                     group[11]);
}

// GF1 total coverage in tenths; sky_cover_missing when it gives none, and
// has_value false when the layers are to be asked instead (absent, 99, erroneous).
int coverage_from_code(int code, bool& has_value) {
  static constexpr std::array<int, 10> oktas_to_tenths = {0, 1, 3, 4, 5, 6, 8, 9, 10, 10};  // 09 obscured
  has_value = true;
  if (code >= 0 && code <= 9) return oktas_to_tenths[static_cast<std::size_t>(code)];
  if (code >= 11 && code <= 13) return 3;   // scattered
  if (code >= 14 && code <= 16) return 7;   // broken
  if (code >= 17 && code <= 19) return 10;  // overcast
  if (code == record_missing_coverage) has_value = false;
  return sky_cover_missing;  // 10 partial obscuration, and codes outside the table
}

// GD layers: the highest cover of those that give one.
int cover_of_layers(const IsdGroups& groups, NumberReader& numbers) {
  static constexpr std::array<int, 6> layer_tenths = {0, 1, 3, 7, 10, 10};  // clear, FEW, SCT, BKN, OVC, obscured
  int highest = sky_cover_missing;
  for (std::size_t k = 0; k < groups.sky_layer_count; ++k) {
    const std::string_view layer = groups.sky_layers[k];
    const int code = numbers.unsigned_at(layer.substr(0, 1));
    if (code >= static_cast<int>(layer_tenths.size()) || erroneous(layer[3])) continue;  // 6 partly obscured, 9 missing
    const int tenths = layer_tenths[static_cast<std::size_t>(code)];
    if (highest == sky_cover_missing || tenths > highest) highest = tenths;
  }
  return highest;
}

// GF1 opaque coverage by the same table; sky_cover_missing when it gives none.
int read_opaque_cover(const IsdGroups& groups, NumberReader& numbers) {
  if (groups.sky_condition.empty() || erroneous(groups.sky_condition[4])) return sky_cover_missing;
  bool has_value = false;
  return coverage_from_code(numbers.unsigned_at(groups.sky_condition.substr(2, 2)), has_value);
}

int read_sky_cover(const IsdGroups& groups, NumberReader& numbers) {
  if (!groups.sky_condition.empty()) {
    const int code = numbers.unsigned_at(groups.sky_condition.substr(0, 2));
    bool has_value = false;
    const int tenths = coverage_from_code(code, has_value);
    if (has_value && !erroneous(groups.sky_condition[4])) return tenths;
  }
  return cover_of_layers(groups, numbers);
}

// AA1-AA4: the first one-hour amount, inches; a trace is 0.
float read_precipitation(const IsdGroups& groups, NumberReader& numbers) {
  for (std::size_t k = 0; k < groups.precipitation_count; ++k) {
    const std::string_view group = groups.precipitation[k];
    if (numbers.unsigned_at(group.substr(0, 2)) != one_hour) continue;
    const int depth = numbers.unsigned_at(group.substr(2, 4));
    if (depth == record_missing_depth || erroneous(group[7])) return observed_precipitation_missing;
    if (group[6] == '2') return 0.0f;  // trace
    return inches_from_tenths_millimetres(depth);
  }
  return observed_precipitation_missing;
}

}  // namespace

IsdStatus read_isd_control(std::string_view record, IsdControl& control) {
  int variable_length = 0;
  if (record.size() < length_field) return IsdStatus::too_short;
  if (!unsigned_number(record.substr(0, length_field), variable_length)) return IsdStatus::not_a_number;
  control.stated_length = mandatory_length + static_cast<std::size_t>(variable_length);
  if (record.size() != control.stated_length || record.size() > isd_longest_record) return IsdStatus::wrong_length;
  int date_time = 0;
  if (!unsigned_number(field(record, 16, 8), date_time) || !unsigned_number(field(record, 24, 4), date_time)) {
    return IsdStatus::not_a_number;
  }
  control.station = field(record, 5, 6);
  control.wban = field(record, 11, 5);
  control.timestamp = field(record, 16, 12);
  const std::string_view report_type = field(record, 42, 5);
  control.summary = same_characters(report_type, "SOD  ") || same_characters(report_type, "SOM  ");
  control.kind = report_kind_of(report_type);
  return IsdStatus::ok;
}

std::string isd_length_detail(std::string_view record, const IsdControl& control) {
  std::string detail = "the record has " + std::to_string(record.size()) + " characters, its length field makes " +
                       std::to_string(control.stated_length);
  if (std::max(record.size(), control.stated_length) > isd_longest_record) {
    detail += " (a record has at most " + std::to_string(isd_longest_record) + ")";
  }
  if (holds_carriage_return(record)) detail += "; " + std::string(carriage_return_hint);
  return detail;
}

bool looks_like_isd_record(std::string_view line) {
  constexpr std::size_t start_length = length_field + 6 + 5 + 12;
  if (line.size() < start_length) return false;
  const auto all_of = [line](std::size_t column, std::size_t width, auto test) {
    const std::string_view text = field(line, column, width);
    return std::all_of(text.begin(), text.end(), test);
  };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto digit_or_letter = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
  return all_of(1, length_field, digit) && all_of(5, 6, digit_or_letter) && all_of(11, 5 + 12, digit);
}

IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation) {
  int implausible = 0;
  return read_isd_record(record, timestamp, sea_level_switch, observation, implausible);
}

IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation, int& implausible) {
  set_timestamp_time(timestamp, observation);

  NumberReader numbers;
  read_wind(record, numbers, observation);
  read_ceiling(record, numbers, observation);
  observation.dry_bulb = read_temperature(record, 88, numbers, lowest_dry_bulb, highest_dry_bulb);
  observation.dew_point = read_temperature(record, 94, numbers, lowest_dew_point, highest_dew_point);
  const float sea_level = pressure_of(numbers.bounded(numbers.unsigned_at(field(record, 100, 5)),
                                                      record_missing_pressure, lowest_sea_level, highest_sea_level),
                                      record[104]);

  const int variable_digits =
      (record[0] - '0') * 1000 + (record[1] - '0') * 100 + (record[2] - '0') * 10 + (record[3] - '0');
  const auto variable_length = static_cast<std::size_t>(variable_digits);
  const IsdGroups groups = find_isd_groups(record.substr(mandatory_length, variable_length));
  const float station = read_station_pressure(groups.station_pressure, numbers);
  observation.pressure = sea_level_switch ? sea_level : station;
  observation.sky_cover = read_sky_cover(groups, numbers);
  observation.opaque_sky_cover = read_opaque_cover(groups, numbers);
  observation.precipitation = read_precipitation(groups, numbers);
  observation.relative_humidity = humidity_missing;
  implausible += numbers.implausible;
  return numbers.ok ? IsdStatus::ok : IsdStatus::not_a_number;
}

}  // namespace obs
