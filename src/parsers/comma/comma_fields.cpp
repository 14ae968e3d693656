// Comma-delimited observation lines: the line split at its commas by the
// column count, the missing-value markers blanked, and each element read from
// its located column.
#include "parsers/comma/comma_fields.h"

#include <algorithm>

#include "derived/missing_values.h"
#include "derived/unit_conversions.h"
#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_split.h"
#include "parsers/element_ranges.h"
#include "parsers/sky_condition.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"

namespace obs {
namespace {

// Characters first to first + width - 1 of a field (1-based, as columns()
// gives them); empty when the field ends before them.
std::string_view field_columns(std::string_view field, int first, int width) {
  const auto start = static_cast<std::size_t>(first - 1);
  if (start >= field.size()) return {};
  return {field.data() + start, std::min(field.size() - start, static_cast<std::size_t>(width))};
}

// Reads numbers out of fields, giving each blank field its value for a blank
// field and remembering whether any read failed. A field of plain characters
// (a sign, digits and a point; no blank or comma) whose blanks could not
// matter is read in one step, as read_real_field and read_integer_field read
// it; any other goes to them.
class FieldReader {
 public:
  float real(std::string_view field, int width, int decimals, float blank_value) {
    last_field_ = field;
    if (field.empty()) return blank_value;
    float value = blank_value;
    if (field.size() <= static_cast<std::size_t>(width) && read_plain_decimal(field, decimals, value)) return value;
    if (read_real_field(columns(field, 1, width), width, decimals, BlankMode::ignored, value) !=
        FieldStatus::ok) {
      failed_ = true;
    }
    return value;
  }

  // first >= 1. Blanks as zeros matter only when the columns run short of the width.
  int integer(std::string_view field, int first, int width, BlankMode mode, int blank_value) {
    last_field_ = field;
    if (field.empty()) return blank_value;
    int value = blank_value;
    const std::string_view text = field_columns(field, first, width);
    const bool plain = !text.empty() && (mode == BlankMode::ignored || text.size() == static_cast<std::size_t>(width));
    if (plain && read_plain_integer(text, value)) return value;
    if (read_integer_field(text, width, mode, value) != FieldStatus::ok) failed_ = true;
    return value;
  }

  // A number read outside low to high is its missing value, counted.
  float real_within(std::string_view field, int width, int decimals, float missing_value, float low, float high) {
    const float value = real(field, width, decimals, missing_value);
    return field.empty() || within(value, low, high) ? value : missing_value;
  }
  int integer_within(std::string_view field, int width, int missing_value, int low, int high) {
    const int value = integer(field, 1, width, BlankMode::ignored, missing_value);
    return field.empty() || within(value, low, high) ? value : missing_value;
  }
  // The value of the field read last counted out of range, taken as missing.
  void count_out_of_range() {
    if (out_of_range_++ == 0) first_out_of_range_ = last_field_;
  }

  bool failed() const { return failed_; }
  int out_of_range() const { return out_of_range_; }
  std::string_view first_out_of_range() const { return first_out_of_range_; }  // its field, in the line

 private:
  template <class T>
  bool within(T value, T low, T high) {
    if (failed_ || (value >= low && value <= high)) return true;
    count_out_of_range();
    return false;
  }

  bool failed_ = false;
  int out_of_range_ = 0;
  std::string_view last_field_;
  std::string_view first_out_of_range_;
};

float temperature(FieldReader& reader, std::string_view fahrenheit, std::string_view celsius) {
  const float value = reader.real_within(fahrenheit, 5, 0, observed_temperature_missing,
                                         element_range::lowest_temperature_fahrenheit,
                                         element_range::highest_temperature_fahrenheit);
  if (celsius.empty()) return value;
  const float read = reader.real_within(celsius, 5, 0, observed_temperature_missing,
                                        element_range::lowest_temperature_celsius,
                                        element_range::highest_temperature_celsius);
  return read == observed_temperature_missing ? read : fahrenheit_from_celsius(read);
}

// The speed field holds whole miles per hour; a missing speed stays missing.
float wind_speed_knots(FieldReader& reader, std::string_view field) {
  const float miles_per_hour = reader.real_within(field, 3, 0, observed_wind_speed_missing, element_range::lowest_speed,
                                                  element_range::highest_speed_miles_per_hour);
  if (miles_per_hour >= observed_wind_speed_missing_from) return miles_per_hour;
  return miles_per_hour * knots_in_a_mile_per_hour;
}

int wind_direction(FieldReader& reader, std::string_view field) {
  if (!field.empty() && field.front() == 'V') return 0;  // variable
  const int direction = reader.integer(field, 1, 3, BlankMode::ignored, wind_direction_missing);
  if (field.empty() || direction == element_range::variable_direction) return direction;
  if (direction >= element_range::lowest_direction && direction <= element_range::highest_direction) return direction;
  if (!reader.failed()) reader.count_out_of_range();
  return wind_direction_missing;
}

// The pressure of these files is used only when it is asked to be kept;
// otherwise the field is read only so that a field that is not a number fails
// like any other.
float pressure(FieldReader& reader, std::string_view field, bool sea_level, bool keep_pressure) {
  if (!keep_pressure) {
    reader.real(field, 5, 0, observed_pressure_missing);
    return observed_pressure_missing;
  }
  using element_range::inches_from_hpa;
  const float low = inches_from_hpa(sea_level ? element_range::lowest_sea_level_pressure_hpa
                                              : element_range::lowest_station_pressure_hpa);
  const float high = inches_from_hpa(sea_level ? element_range::highest_sea_level_pressure_hpa
                                               : element_range::highest_station_pressure_hpa);
  return reader.real_within(field, 5, 0, observed_pressure_missing, low, high);
}

// A dew point well above the dry bulb cannot be: missing, counted.
float dew_point_below(FieldReader& reader, float dew_point, float dry_bulb) {
  if (dew_point == observed_temperature_missing || dry_bulb == observed_temperature_missing || dew_point <= dry_bulb + element_range::highest_dew_point_excess_fahrenheit) {
    return dew_point;
  }
  reader.count_out_of_range();
  return observed_temperature_missing;
}

// A blank field is no precipitation; an amount outside the range is missing, counted.
float precipitation(FieldReader& reader, std::string_view field) {
  if (field == "T") return 0.0f;  // trace
  const float value = reader.real_within(field, 8, 2, observed_precipitation_missing,
                                         element_range::lowest_precipitation,
                                         element_range::highest_precipitation_inches);
  return field.empty() ? 0.0f : value;
}

// The name of the located column whose field is `field`.
std::string_view column_named(const CommaFields& fields, std::string_view field, NameSet names) {
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    if (fields[kind].data() == field.data()) return column_name(static_cast<Column>(kind), names);
  }
  return "a column";
}

}  // namespace

ParseStatus parse_comma_line(std::string_view line, const ColumnTable& table, NameSet names,
                             bool sea_level_switch, Observation& obs, std::string& report_type,
                             bool keep_pressure) {
  CommaLineRead read;
  return parse_comma_line(line, table, names, sea_level_switch, obs, report_type, read, keep_pressure);
}

ParseStatus parse_comma_line(std::string_view line, const ColumnTable& table, NameSet names,
                             bool sea_level_switch, Observation& obs, std::string& report_type,
                             CommaLineRead& read, bool keep_pressure) {
  const CommaFields fields = split_comma_fields(line, table);
  auto field = [&fields](Column c) { return fields[static_cast<std::size_t>(c)]; };
  FieldReader reader;
  read.date_field = field(Column::date);

  const int date_first = names == NameSet::newer ? 7 : 1;
  const int day = reader.integer(field(Column::date), date_first, 2, BlankMode::zeros, 0);
  const int hour = reader.integer(field(Column::time), 1, 2, BlankMode::zeros, 0);
  const int minute = reader.integer(field(Column::time), 3, 2, BlankMode::zeros, 0);
  const float dry_bulb =
      temperature(reader, field(Column::dry_bulb_fahrenheit), field(Column::dry_bulb_celsius));
  const float dew_point = dew_point_below(
      reader, temperature(reader, field(Column::dew_point_fahrenheit), field(Column::dew_point_celsius)), dry_bulb);
  const int humidity = reader.integer_within(field(Column::relative_humidity), 3, humidity_missing,
                                             element_range::lowest_humidity, element_range::highest_humidity);
  const float wind_speed = wind_speed_knots(reader, field(Column::wind_speed));
  const int direction = wind_direction(reader, field(Column::wind_direction));
  const float pressure_value =
      pressure(reader, field(sea_level_switch ? Column::sea_level_pressure : Column::station_pressure), sea_level_switch,
               keep_pressure);
  const float precipitation_value = precipitation(reader, field(Column::precipitation));
  if (reader.failed()) return ParseStatus::conversion_error;
  read.out_of_range = {};
  read.pressures = {!field(Column::station_pressure).empty(), !field(Column::sea_level_pressure).empty(), false};
  if (reader.out_of_range() > 0) {
    read.out_of_range.add(column_named(fields, reader.first_out_of_range(), names), reader.first_out_of_range());
    read.out_of_range.count = reader.out_of_range();
  }

  const SkyCondition sky = decode_sky_condition(field(Column::sky_condition));
  if (!sky.unknown_layer.empty()) {
    read.unknown_sky_layer = sky.unknown_layer;
    return ParseStatus::unknown_sky_layer;
  }
  obs.day = day;
  obs.hour = hour;
  obs.minute = minute;
  set_elements(obs, {sky.sky_cover, sky.ceiling(), dry_bulb, dew_point, humidity, direction, wind_speed,
                     pressure_value, precipitation_value});

  const std::string_view type = field_columns(field(Column::report_type), 1, 2);
  char type_text[2] = {' ', ' '};
  std::copy(type.begin(), type.end(), type_text);
  report_type.assign(type_text, 2);
  return ParseStatus::ok;
}

}  // namespace obs
