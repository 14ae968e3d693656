// The SAMSON hourly layout: one data line per hour, and the station and
// column header lines that head every output file.
#include "samson/samson_writer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "records/fixed_width.h"

namespace obs {

namespace {

// Observation indicator and solar-radiation fields 1 to 5 (columns 13-49).
constexpr std::string_view solar_fields = " 0    0    0    0 ?0    0 ?0    0 ?0 ";
// Visibility, field 14 (columns 86-93).
constexpr std::string_view visibility_field = "  99999 ";
// Present weather, field 16 (columns 100-109).
constexpr std::string_view present_weather_field = " 099999999";
// Fields 17 to 20 and the first character of field 21 (columns 110-132).
constexpr std::string_view trailing_fields = " 9999 99999. 9999 999 0";

constexpr std::string_view column_header =
    "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14"
    "     15        16   17     18   19  20     21 ";

constexpr float calm_below = 0.05f;
constexpr int precipitation_missing = 99999;
constexpr float temperature_missing_from = 9990.0f;

// A missing temperature has no decimals, so that 9999.0 fits as "9999.".
int temperature_decimals(float celsius) { return celsius >= temperature_missing_from ? 0 : 1; }

// The data line is laid out in a fixed buffer: the fixed texts and the blanks
// between fields come from a template, and each field is edited over its columns.
constexpr std::size_t data_line_length = 137;
using DataLine = std::array<char, data_line_length>;

// Columns (1-based) of the edited fields.
constexpr int year_column = 2, month_column = 5, day_column = 8, hour_column = 11;
constexpr int sky_cover_column = 50, opaque_cover_column = 53;
constexpr int dry_bulb_column = 56, dew_point_column = 62, humidity_column = 68, pressure_column = 72;
constexpr int direction_column = 77, speed_column = 81, ceiling_column = 94, precipitation_column = 133;

constexpr DataLine data_line_template() {
  DataLine line{};
  for (char& c : line) c = ' ';
  auto place = [&line](std::size_t column, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) line[column - 1 + k] = text[k];
  };
  place(13, solar_fields);
  place(86, visibility_field);
  place(100, present_weather_field);
  place(110, trailing_fields);
  return line;
}

constexpr DataLine data_line_blank = data_line_template();
static_assert(solar_fields.size() == 37 && visibility_field.size() == 8 && present_weather_field.size() == 10 &&
              trailing_fields.size() == 23);  // columns 13-49, 86-93, 100-109 and 110-132

std::string_view text_of(const DataLine& line) { return {line.data(), line.size()}; }

std::uint32_t bits_of(int value) { return static_cast<std::uint32_t>(value); }
std::uint32_t bits_of(float value) { return std::bit_cast<std::uint32_t>(value); }  // -0.0 differs from 0.0

// The fields a writer keeps the edited values of.
enum Slot : std::size_t {
  year_slot, month_slot, day_slot, hour_slot, sky_cover_slot, dry_bulb_slot, dew_point_slot,
  humidity_slot, pressure_slot, direction_slot, speed_slot, ceiling_slot, precipitation_slot, slot_count,
};

}  // namespace

static_assert(SamsonLineWriter::line_length == data_line_length);
static_assert(SamsonLineWriter::edited_fields == slot_count);

SamsonLineWriter::SamsonLineWriter() : line_(data_line_blank) {}

void SamsonLineWriter::put_two_columns(int first_column, int value) {
  two_column_edits_.put(at(first_column), bits_of(value), [value](char* out) { put_integer(out, value, 2); });
}

void SamsonLineWriter::put_three_columns(int first_column, int value) {
  three_column_edits_.put(at(first_column), bits_of(value), [value](char* out) { put_integer(out, value, 3); });
}

void SamsonLineWriter::put_temperature(int first_column, float celsius) {
  temperature_edits_.put(at(first_column), bits_of(celsius),
                         [celsius](char* out) { put_fixed(out, celsius, 5, temperature_decimals(celsius)); });
}

void SamsonLineWriter::put_speed(int first_column, float speed) {
  speed_edits_.put(at(first_column), bits_of(speed), [speed](char* out) { put_fixed(out, speed, 5, 1); });
}

std::string_view SamsonLineWriter::lay_out(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                                           float dew_point, int relative_humidity, int pressure,
                                           int wind_direction, float wind_speed, int ceiling_height,
                                           int precipitation) {
  if (edited_.changed(year_slot, bits_of(year))) put_integer(at(year_column), year, 2);
  if (edited_.changed(month_slot, bits_of(month))) put_integer(at(month_column), month, 2);
  if (edited_.changed(day_slot, bits_of(day))) put_two_columns(day_column, day);
  if (edited_.changed(hour_slot, bits_of(hour))) put_two_columns(hour_column, hour);
  if (edited_.changed(sky_cover_slot, bits_of(sky_cover))) {
    put_two_columns(sky_cover_column, sky_cover);
    put_two_columns(opaque_cover_column, sky_cover);
  }
  if (edited_.changed(dry_bulb_slot, bits_of(dry_bulb))) put_temperature(dry_bulb_column, dry_bulb);
  if (edited_.changed(dew_point_slot, bits_of(dew_point))) put_temperature(dew_point_column, dew_point);
  if (edited_.changed(humidity_slot, bits_of(relative_humidity))) put_three_columns(humidity_column, relative_humidity);
  if (edited_.changed(pressure_slot, bits_of(pressure))) put_integer(at(pressure_column), pressure, 4);
  if (edited_.changed(direction_slot, bits_of(wind_direction))) put_three_columns(direction_column, wind_direction);
  if (edited_.changed(speed_slot, bits_of(wind_speed))) put_speed(speed_column, wind_speed);
  if (edited_.changed(ceiling_slot, bits_of(ceiling_height))) put_integer(at(ceiling_column), ceiling_height, 6);
  if (edited_.changed(precipitation_slot, bits_of(precipitation))) {
    put_integer(at(precipitation_column), precipitation, 5, 5);
  }
  return text_of(line_);
}

void SamsonLineWriter::write(RecordSink& out, int year, int month, int day, int hour, int sky_cover,
                             float dry_bulb, float dew_point, int relative_humidity, int pressure,
                             int& wind_direction, float wind_speed, int ceiling_height, int& precipitation) {
  if (wind_speed >= 0.0f && wind_speed < calm_below) wind_direction = 0;
  if (precipitation == precipitation_missing) precipitation = 0;
  out.write_record(lay_out(year, month, day, hour, sky_cover, dry_bulb, dew_point, relative_humidity, pressure,
                           wind_direction, wind_speed, ceiling_height, precipitation));
}

void write_samson_record(RecordSink& out, int year, int month, int day, int hour, int sky_cover,
                         float dry_bulb, float dew_point, int relative_humidity, int pressure,
                         int& wind_direction, float wind_speed, int ceiling_height, int& precipitation) {
  SamsonLineWriter().write(out, year, month, day, hour, sky_cover, dry_bulb, dew_point, relative_humidity,
                           pressure, wind_direction, wind_speed, ceiling_height, precipitation);
}

std::string format_samson_line(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                               float dew_point, int relative_humidity, int pressure, int wind_direction,
                               float wind_speed, int ceiling_height, int precipitation) {
  return std::string(SamsonLineWriter().lay_out(year, month, day, hour, sky_cover, dry_bulb, dew_point,
                                                relative_humidity, pressure, wind_direction, wind_speed,
                                                ceiling_height, precipitation));
}

void write_station_header(RecordSink& out, const StationDescription& station) {
  FixedRecord line;
  line.lit("~").i(station.station_number, 5).x(1);
  line.a(fixed_length(station.city, 22)).x(1).a(fixed_length(station.state, 2)).x(1);
  line.i(station.time_zone, 3).x(2);
  line.a(fixed_length(station.latitude_hemisphere, 1));
  line.i(station.latitude_degrees, 2, 2).x(1).i(station.latitude_minutes, 2, 2).x(2);
  line.a(fixed_length(station.longitude_hemisphere, 1));
  line.i(station.longitude_degrees, 3, 3).x(1).i(station.longitude_minutes, 2, 2).x(2);
  line.i(station.elevation, 4);
  out.write_record(line.str());
}

void write_column_header(RecordSink& out) { out.write_record(column_header); }

}  // namespace obs
