// The SAMSON hourly layout: the 137-character data line, the 59-character
// station header line and the fixed 138-character column header line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/edit_cache.h"
#include "records/record_io.h"
#include "samson/station.h"

namespace obs {

// Writes the data lines of one output file. The line of the hour before is
// kept together with the value each field was edited from; a field whose
// value is the same again is not edited a second time, since its columns
// already hold its text (every edit is a function of its value alone).
class SamsonLineWriter {
 public:
  static constexpr std::size_t line_length = 137;
  static constexpr std::size_t edited_fields = 13;  // the opaque cover repeats the total cover

  SamsonLineWriter();

  // As write_samson_record below.
  void write(RecordSink& out, int year, int month, int day, int hour, int sky_cover, float dry_bulb,
             float dew_point, int relative_humidity, int pressure, int& wind_direction, float wind_speed,
             int ceiling_height, int& precipitation);

  // The data line's text without applying the calm and precipitation rules;
  // valid until the next call.
  std::string_view lay_out(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                           float dew_point, int relative_humidity, int pressure, int wind_direction,
                           float wind_speed, int ceiling_height, int precipitation);

 private:
  // The edits through the caches, at a field's first column (1-based).
  char* at(int first_column) { return line_.data() + (first_column - 1); }
  void put_two_columns(int first_column, int value);
  void put_three_columns(int first_column, int value);
  void put_temperature(int first_column, float celsius);
  void put_speed(int first_column, float speed);

  std::array<char, line_length> line_;
  EditedValues<edited_fields> edited_;  // the values line_'s fields hold
  EditCache<5, 1024> temperature_edits_;  // the texts of recent temperatures,
  EditCache<5> speed_edits_;              // wind speeds,
  EditCache<2, 128> two_column_edits_;    // hours, days and sky covers,
  EditCache<3, 512> three_column_edits_;  // humidities and directions
};

// Appends one data line (through a writer of its own, which keeps nothing
// from earlier lines). Changes the caller's wind direction to 0 when the
// speed is 0 or more and below 0.05 (calm), and its precipitation 99999 to 0.
void write_samson_record(RecordSink& out, int year, int month, int day, int hour, int sky_cover,
                         float dry_bulb, float dew_point, int relative_humidity, int pressure,
                         int& wind_direction, float wind_speed, int ceiling_height, int& precipitation);

// The data line's text without applying the calm and precipitation rules.
std::string format_samson_line(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                               float dew_point, int relative_humidity, int pressure, int wind_direction,
                               float wind_speed, int ceiling_height, int precipitation);

void write_station_header(RecordSink& out, const StationDescription& station);
void write_column_header(RecordSink& out);

}  // namespace obs
