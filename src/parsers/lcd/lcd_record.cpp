// LCD rows: the located fields of a row, its report type and date, and its
// elements read by the value rules of these files (missing markers, suspect
// suffixes, trace, variable wind) and converted by the file's units.
#include "parsers/lcd/lcd_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "derived/altimeter.h"
#include "derived/derived.h"
#include "derived/missing_values.h"
#include "derived/sky_cover.h"
#include "derived/unit_conversions.h"
#include "parsers/lcd/lcd_ranges.h"
#include "parsers/lcd/lcd_split.h"
#include "parsers/lcd/lcd_units.h"
#include "parsers/parser_text.h"
#include "parsers/sky_condition.h"
#include "records/decimal_text.h"
#include "records/record_io.h"

namespace obs {
namespace {

constexpr float pressure_unit_boundary = 100.0f;  // station pressures: inches of mercury below, hectopascals above
constexpr float highest_ceiling = 999.0f;         // hundreds of feet: three digits
struct ColumnName {
  std::string_view name;
  LcdColumn column;
};
constexpr ColumnName column_names[] = {
    {"DATE", LcdColumn::date},
    {"REPORT_TYPE", LcdColumn::report_type},
    {"HourlyDryBulbTemperature", LcdColumn::dry_bulb},
    {"HourlyDewPointTemperature", LcdColumn::dew_point},
    {"HourlyRelativeHumidity", LcdColumn::relative_humidity},
    {"HourlyWindDirection", LcdColumn::wind_direction},
    {"HourlyWindSpeed", LcdColumn::wind_speed},
    {"HourlyStationPressure", LcdColumn::station_pressure},
    {"HourlySeaLevelPressure", LcdColumn::sea_level_pressure},
    {"HourlyPrecipitation", LcdColumn::precipitation},
    {"HourlySkyConditions", LcdColumn::sky_conditions},
    {"HourlyAltimeterSetting", LcdColumn::altimeter_setting},
};
constexpr std::string_view remark_name = "REM";

std::size_t index(LcdColumn c) { return static_cast<std::size_t>(c); }

// What a field holds where a number belongs.
enum class ValueKind { number, missing, suspect, not_number };

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool read_number(std::string_view text, float& value) {
  if (read_plain_decimal(text, 0, value)) return true;
  DecimalScanner scanner;
  return scanner.feed(text) && scanner.complete() && scanner.has_digits() && scanner.to_float(0, value);
}

ValueKind classify(std::string_view field, float& value) {
  if (field.empty() || equal_inline(field, "M") || equal_inline(field, "*")) return ValueKind::missing;
  if (read_number(field, value)) return ValueKind::number;
  float ignored = 0.0f;
  if (field.size() > 1 && is_letter(field.back()) && read_number(field.substr(0, field.size() - 1), ignored)) {
    return ValueKind::suspect;
  }
  return ValueKind::not_number;
}

// Reads the elements of one row, counting suspect values and remembering a
// field that is not a number.
class ElementReader {
 public:
  explicit ElementReader(LcdFindings& findings) : findings_(findings) {}

  // The field's number, or missing_value when it holds none.
  float real(std::string_view field, float missing_value) {
    last_field_ = field;
    float value = missing_value;
    switch (classify(field, value)) {
      case ValueKind::number:
        return value;
      case ValueKind::suspect:
        ++findings_.suspect_values;
        return missing_value;
      case ValueKind::not_number:
        failed_ = true;
        return missing_value;
      case ValueKind::missing:
        break;
    }
    return missing_value;
  }

  // A number outside low to high, or not finite, is missing and counted.
  float within(float value, float missing_value, float low, float high) {
    if (value == missing_value || (value >= low && value <= high)) return value;
    return implausible(missing_value);
  }

  // A whole number from low to high: the field's number rounded, halves away
  // from zero; one outside them is missing and counted.
  int integer(std::string_view field, int missing_value, int low, int high) {
    const float value = real(field, absent);
    if (std::isnan(value)) return missing_value;  // empty, a marker, suspect or not a number
    if (!(value > static_cast<float>(low) - 0.5f && value < static_cast<float>(high) + 0.5f)) {
      return implausible(missing_value);
    }
    return round_half_away(value, missing_value);
  }

  // The value of the field read last is out of range.
  template <typename Value>
  Value implausible(Value missing_value) {
    if (findings_.implausible_values++ == 0) findings_.first_implausible = last_field_;
    return missing_value;
  }

  bool failed() const { return failed_; }
  // A sky-condition layer the format does not list: the first is kept.
  void unknown_layer(std::string_view layer) {
    if (findings_.unknown_sky_layer.empty()) findings_.unknown_sky_layer = layer;
  }

 private:
  static constexpr float absent = std::numeric_limits<float>::quiet_NaN();
  LcdFindings& findings_;
  std::string_view last_field_;
  bool failed_ = false;
};

// The name of the column whose field of the row is `field`.
std::string_view column_of(const LcdFields& fields, std::string_view field) {
  for (const ColumnName& column : column_names) {
    if (fields[column.column].data() == field.data()) return column.name;
  }
  return "a column";
}

// The range of a temperature in the file's units.
[[gnu::always_inline]] inline float temperature(ElementReader& reader, std::string_view field, LcdUnits units) {
  float value = reader.real(field, observed_temperature_missing);
  if (units == LcdUnits::standard) {
    return reader.within(value, observed_temperature_missing, fahrenheit_from_celsius(lcd_range::lowest_temperature_celsius),
                         fahrenheit_from_celsius(lcd_range::highest_temperature_celsius));
  }
  value = reader.within(value, observed_temperature_missing, lcd_range::lowest_temperature_celsius,
                        lcd_range::highest_temperature_celsius);
  return value == observed_temperature_missing ? value : fahrenheit_from_celsius(value);
}

int wind_direction(ElementReader& reader, std::string_view field) {
  if (equal_inline(field, "VRB")) return wind_direction_variable;
  const int direction =
      reader.integer(field, wind_direction_missing, lcd_range::lowest_direction, lcd_range::variable_direction);
  if (direction > lcd_range::highest_direction && direction != lcd_range::variable_direction &&
      direction != wind_direction_missing) {
    return reader.implausible(wind_direction_missing);
  }
  return direction;
}

// From 0 to the range's highest speed in the file's units (mph or m/s).
float wind_speed(ElementReader& reader, std::string_view field, LcdUnits units) {
  const float highest = units == LcdUnits::standard ? lcd_range::highest_speed_miles_per_hour
                                                    : lcd_range::highest_speed_metres_per_second;
  const float value = reader.within(reader.real(field, observed_wind_speed_missing), observed_wind_speed_missing,
                                    lcd_range::lowest_speed, highest);
  if (value == observed_wind_speed_missing) return value;
  return units == LcdUnits::standard ? knots_from_mph(value) : knots_from_metres_per_second(value);
}

// The range of the station or the sea-level pressure in the file's units.
float pressure(ElementReader& reader, std::string_view field, LcdUnits units, bool sea_level) {
  const float low = sea_level ? lcd_range::lowest_sea_level_pressure_hpa : lcd_range::lowest_station_pressure_hpa;
  const float high = sea_level ? lcd_range::highest_sea_level_pressure_hpa : lcd_range::highest_station_pressure_hpa;
  const float value = reader.real(field, observed_pressure_missing);
  if (units == LcdUnits::standard) {
    return reader.within(value, observed_pressure_missing, inches_from_hectopascals(low), inches_from_hectopascals(high));
  }
  if (reader.within(value, observed_pressure_missing, low, high) == observed_pressure_missing) {
    return observed_pressure_missing;
  }
  return inches_from_hectopascals(value);
}

// The station pressure, inches of mercury, of the altimeter setting in the
// file's units at `elevation_m`, rounded to tenths of hectopascals as a
// station pressure is given; missing when the row gives no setting, or one
// outside the range of sea-level pressures.
float pressure_from_altimeter(ElementReader& reader, std::string_view field, LcdUnits units, float elevation_m) {
  float setting = reader.real(field, observed_pressure_missing);
  if (setting == observed_pressure_missing) return setting;
  if (units == LcdUnits::standard) {
    setting = static_cast<float>(static_cast<double>(setting) * hectopascals_per_inch_of_mercury);
  }
  setting = reader.within(setting, observed_pressure_missing, lcd_range::lowest_sea_level_pressure_hpa,
                          lcd_range::highest_sea_level_pressure_hpa);
  if (setting == observed_pressure_missing) return setting;
  const std::optional<double> station =
      station_pressure_from_altimeter(static_cast<double>(setting), static_cast<double>(elevation_m));
  if (!station || *station < lcd_range::lowest_station_pressure_hpa ||
      *station > lcd_range::highest_station_pressure_hpa) {
    return observed_pressure_missing;  // an elevation that no station pressure fits
  }
  return inches_from_hectopascals(static_cast<float>(std::round(*station * 10.0) / 10.0));
}

// A missing amount is missing here, and so is one outside the range, counted;
// an hour that no report gives one for is written with none, as in
// comma-delimited files.
float precipitation(ElementReader& reader, std::string_view field, LcdUnits units) {
  if (equal_inline(field, "T")) return 0.0f;  // trace
  const float highest = units == LcdUnits::standard ? lcd_range::highest_precipitation_inches
                                                    : lcd_range::highest_precipitation_millimetres;
  const float value = reader.within(reader.real(field, observed_precipitation_missing),
                                    observed_precipitation_missing, lcd_range::lowest_precipitation, highest);
  if (value == observed_precipitation_missing || units == LcdUnits::standard) return value;
  return inches_from_millimetres(value);
}

// A layer's height as the three digits of hundreds of feet; blanks when it is
// missing or does not fit them.
std::array<char, 3> layer_height(ElementReader& reader, std::string_view text, LcdUnits units) {
  float height = reader.real(text, -1.0f);
  if (units == LcdUnits::metric && height >= 0.0f) height = hundreds_of_feet_from_hundreds_of_metres(height);
  if (!(height >= 0.0f && height < highest_ceiling + 0.5f)) return observed_ceiling_missing_characters;
  return three_digits(round_half_away(height, 0));  // within 0 to 999 here
}

// The next blank-separated word of text from pos on; empty at the end.
std::string_view next_word(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::size_t first = pos;
  while (pos < text.size() && text[pos] != ' ') ++pos;
  return text.substr(first, pos - first);
}

// The cover in tenths of a layer's oktas, the digits after its colon ("02"
// of "FEW:02"); sky_cover_missing when there are none.
int tenths_of_oktas(std::string_view oktas) {
  int value = 0;
  if (oktas.size() != 2 || !read_digits(oktas, value)) return sky_cover_missing;
  return tenths_from_oktas(value);
}

bool two_digits(std::string_view text, std::size_t at, int& value) {
  return read_digits(std::string_view(text.data() + at, 2), value);  // the caller's text holds both
}

// Whether a layer word "CODE:oktas" is one the format lists: its code one of
// the table of sky covers, its oktas none or 00 to 10.
bool is_listed_layer(std::string_view cover, std::string_view oktas) {
  static constexpr std::array<std::string_view, 7> codes = {"CLR", "FEW", "SCT", "BKN", "OVC", "VV", "X"};
  if (std::find(codes.begin(), codes.end(), cover) == codes.end()) return false;
  if (oktas.empty()) return true;
  int value = 0;
  return oktas.size() == 2 && two_digits(oktas, 0, value) && value <= 10;
}

// A synoptic row's lone number, which gives no layer.
bool is_lone_number(std::string_view field, std::string_view word) {
  return word.size() == trim_blanks(field).size() &&
         word.find_first_not_of("0123456789") == std::string_view::npos;
}

// Layers "CODE:oktas height", for example "FEW:02 250 BKN:07 400", each
// layer's cover by its oktas (FEW:02 is 3 tenths, BKN:07 9), a layer without
// them by its code; "CLR:00" is a clear sky and "VV:09 4" an obscured one,
// whose vertical visibility is the ceiling (000 when it has no height). A
// layer without a height has a missing one.
SkyCondition sky_condition(ElementReader& reader, std::string_view field, LcdUnits units) {
  SkyCondition sky;
  if (equal_inline(field.substr(0, 3), "CLR")) {
    set_clear_sky(sky);
    return sky;
  }
  const bool obscured = equal_inline(field.substr(0, 2), "VV");
  CloudLayers layers(sky, layer_code_tenths);
  std::size_t pos = 0;
  std::string_view word = next_word(field, pos);
  for (int layer = 0; layer < most_cloud_layers && !word.empty(); ++layer) {
    const std::string_view cover_word = word;
    const std::size_t colon = word.find(':');
    const std::string_view cover = word.substr(0, colon);
    if (colon == std::string_view::npos ? !is_lone_number(field, word)
                                        : !is_listed_layer(cover, word.substr(colon + 1))) {
      reader.unknown_layer(word);
      break;
    }
    std::string_view height;
    word = next_word(field, pos);
    if (colon != std::string_view::npos && !word.empty() && word.find(':') == std::string_view::npos) {
      height = word;
      word = next_word(field, pos);
    }
    const std::array<char, 3> digits = layer_height(reader, height, units);
    if (obscured) {  // the vertical visibility, the field's only layer
      set_obscured_sky(sky);
      if (digits[0] != ' ') sky.ceiling_text = digits;
      break;
    }
    const int given = colon == std::string_view::npos ? sky_cover_missing : tenths_of_oktas(cover_word.substr(colon + 1));
    if (!layers.take(cover, std::string_view(digits.data(), digits.size()), given)) break;
  }
  return sky;
}


}  // namespace

LcdHeaderStatus locate_lcd_columns(std::string_view line, LcdColumns& columns) {
  if (line.starts_with(utf8_byte_order_mark)) line.remove_prefix(utf8_byte_order_mark.size());
  columns.position.fill(-1);
  columns.wanted = 0;
  columns.field_count = count_lcd_fields(line);
  columns.remark_position = -1;
  std::vector<std::string_view> names(std::count(line.begin(), line.end(), ',') + 1);
  const std::size_t count = split_lcd_fields_general(line, names.size(), names.data());
  for (std::size_t k = 0; k < count; ++k) {
    const std::string_view name = trim_blanks(names[k]);
    if (name == remark_name && columns.remark_position < 0) columns.remark_position = static_cast<int>(k);
    for (const ColumnName& known : column_names) {
      int& position = columns.position[index(known.column)];
      if (name == known.name && position < 0) {
        position = static_cast<int>(k);
        columns.wanted = std::max(columns.wanted, k + 1);
      }
    }
  }
  return columns.position[index(LcdColumn::date)] < 0 ? LcdHeaderStatus::no_date_column : LcdHeaderStatus::ok;
}

bool has_element_columns(const LcdColumns& columns) {
  return std::any_of(std::begin(column_names), std::end(column_names), [&](const ColumnName& known) {
    return known.column != LcdColumn::date && known.column != LcdColumn::report_type &&
           columns.position[index(known.column)] >= 0;
  });
}

bool has_every_column(const LcdFields& fields, const LcdColumns& columns) {
  return fields.count == columns.field_count;
}

LcdFields split_lcd_row(std::string_view line, const LcdColumns& columns, std::vector<std::string_view>& scratch) {
  scratch.resize(columns.wanted);
  LcdFields fields;
  const std::size_t count = split_and_count_lcd_fields(line, columns.wanted, scratch.data(), fields.count);
  fields.row = line;
  fields.remark_position = columns.remark_position;
  for (std::size_t k = 0; k < lcd_column_kinds; ++k) {
    const int position = columns.position[k];
    if (position >= 0 && static_cast<std::size_t>(position) < count) fields.field[k] = trim_blanks(scratch[position]);
  }
  return fields;
}

bool is_summary_row(const LcdFields& fields) {
  const std::string_view type = fields[LcdColumn::report_type];
  return equal_inline(type, "SOD") || equal_inline(type, "SOM");
}

ReportKind lcd_report_kind(const LcdFields& fields) { return report_kind_of(fields[LcdColumn::report_type]); }

std::string_view lcd_remark(const LcdFields& fields) {
  if (fields.remark_position < 0) return {};
  const std::size_t wanted = static_cast<std::size_t>(fields.remark_position) + 1;
  std::vector<std::string_view> split(wanted);  // a few rows of a file ask
  if (split_lcd_fields_general(fields.row, wanted, split.data()) < wanted) return {};
  return trim_blanks(split.back());
}

bool metar_gives_variable_wind(std::string_view metar) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const std::string_view text = metar.substr(0, metar.find(" RMK"));  // the remarks are not the wind group
  for (std::size_t at = text.find("VRB"); at != std::string_view::npos; at = text.find("VRB", at + 1)) {
    if (at > 0 && text[at - 1] != ' ') continue;
    const std::string_view word = text.substr(at, text.find(' ', at) - at);
    if (word.size() >= 7 && is_digit(word[3]) && is_digit(word[4]) && (word.ends_with("KT") || word.ends_with("MPS"))) {
      return true;
    }
  }
  return false;
}

bool lcd_timestamp(std::string_view date, std::string& timestamp) {
  // YYYY-MM-DDTHH:MM, then nothing or :SS
  if (date.size() != 16 && date.size() != 19) return false;
  if (date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':') return false;
  int century = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!two_digits(date, 0, century) || !two_digits(date, 2, year) || !two_digits(date, 5, month) ||
      !two_digits(date, 8, day) || !two_digits(date, 11, hour) || !two_digits(date, 14, minute)) {
    return false;
  }
  if (date.size() == 19 && (date[16] != ':' || !two_digits(date, 17, second) || second > 59)) return false;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return false;
  timestamp.resize(12);
  std::copy_n(date.data(), 4, timestamp.data());
  std::copy_n(date.data() + 5, 2, timestamp.data() + 4);
  std::copy_n(date.data() + 8, 2, timestamp.data() + 6);
  std::copy_n(date.data() + 11, 2, timestamp.data() + 8);
  std::copy_n(date.data() + 14, 2, timestamp.data() + 10);
  return true;
}

LcdStatus read_lcd_elements(const LcdFields& fields, LcdUnits units, bool sea_level, Observation& obs,
                            LcdFindings& findings, std::optional<float> altimeter_elevation) {
  LcdFindings found;
  ElementReader reader(found);
  const float dry_bulb = temperature(reader, fields[LcdColumn::dry_bulb], units);
  const float dew_point = temperature(reader, fields[LcdColumn::dew_point], units);
  const int humidity = reader.integer(fields[LcdColumn::relative_humidity], humidity_missing,
                                      lcd_range::lowest_humidity, lcd_range::highest_humidity);
  int direction = wind_direction(reader, fields[LcdColumn::wind_direction]);
  const float speed = wind_speed(reader, fields[LcdColumn::wind_speed], units);
  // NCEI leaves the direction of a variable wind empty in metric files.
  if (units == LcdUnits::metric && fields[LcdColumn::wind_direction].empty() && speed > 0.0f &&
      speed < observed_wind_speed_missing_from && metar_gives_variable_wind(lcd_remark(fields))) {
    direction = wind_direction_variable;
  }
  float station = observed_pressure_missing;
  if (classify(fields[LcdColumn::station_pressure], station) == ValueKind::number) {
    found.station_pressure_read = true;
    found.station_pressure = station;
  }
  float pressure_value =
      pressure(reader, fields[sea_level ? LcdColumn::sea_level_pressure : LcdColumn::station_pressure], units,
               sea_level);
  bool from_altimeter = false;
  if (!sea_level && altimeter_elevation && pressure_value == observed_pressure_missing) {
    pressure_value = pressure_from_altimeter(reader, fields[LcdColumn::altimeter_setting], units, *altimeter_elevation);
    from_altimeter = pressure_value != observed_pressure_missing;
  }
  const float precipitation_value = precipitation(reader, fields[LcdColumn::precipitation], units);
  const SkyCondition sky = sky_condition(reader, fields[LcdColumn::sky_conditions], units);
  if (reader.failed()) return LcdStatus::not_a_number;
  if (!found.unknown_sky_layer.empty()) {
    findings.unknown_sky_layer = found.unknown_sky_layer;
    return LcdStatus::unknown_sky_layer;
  }

  set_elements(obs, {sky.sky_cover, sky.ceiling(), dry_bulb, dew_point, humidity, direction, speed, pressure_value,
                     precipitation_value, sky_cover_missing, from_altimeter});
  findings.suspect_values += found.suspect_values;
  if (found.implausible_values > 0 && findings.implausible_values == 0) {
    findings.first_implausible = found.first_implausible;
    findings.first_implausible_column = column_of(fields, found.first_implausible);
  }
  findings.implausible_values += found.implausible_values;
  findings.station_pressure_read = found.station_pressure_read;
  findings.station_pressure = found.station_pressure;
  return LcdStatus::ok;
}

RecordPressures lcd_carried_pressures(const LcdFields& fields) {
  const auto holds = [](std::string_view field) {
    return !field.empty() && !equal_inline(field, "M") && !equal_inline(field, "*");
  };
  return {holds(fields[LcdColumn::station_pressure]), holds(fields[LcdColumn::sea_level_pressure]),
          holds(fields[LcdColumn::altimeter_setting])};
}

bool contradicts_units(float station_pressure, LcdUnits units) {
  return units == LcdUnits::standard ? station_pressure > pressure_unit_boundary
                                     : station_pressure < pressure_unit_boundary;
}

}  // namespace obs
