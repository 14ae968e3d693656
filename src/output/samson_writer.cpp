// The SAMSON hourly layout: one data line per hour, and the station and
// column header lines that head every output file.
#include "output/samson_writer.h"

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

// The field numbers stand over the columns that build_data_line fills: 6 and 7 are at columns 51
// and 54, the last columns of the two sky covers. A width changed there has to be changed here
// too.
constexpr std::string_view column_header =
    "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14"
    "     15        16   17     18   19  20     21 ";

// This and the next two constants repeat values held in derived/missing_values.h, so a change to
// either place must be made in both.
constexpr float calm_below = 0.05f;
constexpr int precipitation_missing = 99999;
constexpr float temperature_missing_from = 9990.0f;

// A missing temperature has no decimals, so that 9999.0 fits as "9999.".
int temperature_decimals(float celsius) { return celsius >= temperature_missing_from ? 0 : 1; }

// Edits the values as given; the calm and missing-precipitation substitutions belong to
// write_samson_record.
void build_data_line(FixedRecord& line, int year, int month, int day, int hour, int sky_cover,
                     float dry_bulb, float dew_point, int relative_humidity, int pressure,
                     int wind_direction, float wind_speed, int ceiling_height, int precipitation) {
  line.clear();
  // Four groups of one blank and two digits fill columns 1 to 12, so solar_fields starts at column
  // 13.
  line.x(1).i(year, 2).x(1).i(month, 2).x(1).i(day, 2).x(1).i(hour, 2);
  line.lit(solar_fields);
  // One value fills both fields 6 and 7, as no separate opaque cover is passed in.
  line.i(sky_cover, 2).x(1).i(sky_cover, 2).x(1);
  line.f(dry_bulb, 5, temperature_decimals(dry_bulb)).x(1);
  line.f(dew_point, 5, temperature_decimals(dew_point)).x(1);
  line.i(relative_humidity, 3).x(1).i(pressure, 4).x(1).i(wind_direction, 3).x(1);
  line.f(wind_speed, 5, 1).lit(visibility_field);
  line.i(ceiling_height, 6).lit(present_weather_field).lit(trailing_fields);
  // Precipitation takes columns 133 to 137, straight after the first character of field 21 that
  // ends trailing_fields.
  line.i(precipitation, 5, 5);
}

}  // namespace

// Wind direction and precipitation are references, so the caller's variables hold the substituted
// values afterwards.
void write_samson_record(RecordSink& out, int year, int month, int day, int hour, int sky_cover,
                         float dry_bulb, float dew_point, int relative_humidity, int pressure,
                         int& wind_direction, float wind_speed, int ceiling_height, int& precipitation) {
  // A speed of 0.04 sets the direction to 0, while a negative speed or the missing 99.9 leaves it
  // alone.
  if (wind_speed >= 0.0f && wind_speed < calm_below) wind_direction = 0;
  // After this the caller can no longer tell missing precipitation from none.
  if (precipitation == precipitation_missing) precipitation = 0;
  FixedRecord line;
  build_data_line(line, year, month, day, hour, sky_cover, dry_bulb, dew_point, relative_humidity,
                  pressure, wind_direction, wind_speed, ceiling_height, precipitation);
  out.write_record(line.str());
}

// Takes everything by value and substitutes nothing: a precipitation of 99999 is edited as 99999,
// and a calm wind keeps its direction.
std::string format_samson_line(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                               float dew_point, int relative_humidity, int pressure, int wind_direction,
                               float wind_speed, int ceiling_height, int precipitation) {
  FixedRecord line;
  build_data_line(line, year, month, day, hour, sky_cover, dry_bulb, dew_point, relative_humidity,
                  pressure, wind_direction, wind_speed, ceiling_height, precipitation);
  return line.str();
}

void write_station_header(RecordSink& out, const RunSettings& settings) {
  FixedRecord line;
  line.lit("~").i(settings.station_number, 5).x(1);
  // Fixed lengths keep the later fields in place: the city has columns 8 to 29 and the state 31 to
  // 32, however short the name is.
  line.a(fixed_length(settings.city, 22)).x(1).a(fixed_length(settings.state, 2)).x(1);
  line.i(settings.time_zone, 3).x(2);
  line.a(fixed_length(settings.latitude_hemisphere, 1));
  line.i(settings.latitude_degrees, 2, 2).x(1).i(settings.latitude_minutes, 2, 2).x(2);
  line.a(fixed_length(settings.longitude_hemisphere, 1));
  line.i(settings.longitude_degrees, 3, 3).x(1).i(settings.longitude_minutes, 2, 2).x(2);
  line.i(settings.elevation, 4);
  out.write_record(line.str());
}

void write_column_header(RecordSink& out) { out.write_record(column_header); }

}  // namespace obs
