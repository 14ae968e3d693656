// The SAMSON hourly layout: the 137-character data line, the 59-character
// station header line and the fixed 138-character column header line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/edit_cache.h"
#include "records/record_io.h"
#include "samson/samson_hour.h"
#include "samson/samson_layout.h"
#include "samson/station.h"
#include "samson/unfit_values.h"

namespace obs {

// Writes the data lines of one output file. The line of the hour before is
// kept together with the value each field was edited from; a field whose
// value is the same again is not edited a second time, since its columns
// already hold its text (every edit is a function of its value alone).
class SamsonLineWriter {
 public:
  static constexpr std::size_t edited_fields = 14;

  SamsonLineWriter();

  // As write_samson_record below.
  void write(RecordSink& out, SamsonHour& hour, UnfitValues& unfit);

  // The data line's text without applying the calm and precipitation rules;
  // valid until the next call. A value that does not fit its field is laid
  // out as the field's missing value and counted in unfit.
  std::string_view lay_out(const SamsonHour& hour, UnfitValues& unfit);

 private:
  // The fields a writer keeps the edited values of.
  enum Slot : std::size_t {
    year_slot, month_slot, day_slot, hour_slot, sky_cover_slot, opaque_cover_slot, dry_bulb_slot, dew_point_slot,
    humidity_slot, pressure_slot, direction_slot, speed_slot, ceiling_slot, precipitation_slot,
  };

  // The edits through the caches, at a field's first column (1-based).
  char* at(int first_column) { return line_.data() + (first_column - 1); }
  void put_two_columns(int first_column, int value);
  void put_three_columns(int first_column, int value);
  void put_temperature(int first_column, float celsius);
  void put_speed(float speed);
  void put_precipitation(int precipitation);

  // Edits value into its field when it differs from the value the field
  // holds; a value that does not fit is edited as `missing` instead and
  // counted. Returns whether it did not fit.
  template <typename T, typename Put>
  bool edit(Slot slot, int first_column, T value, T missing, Put put);

  std::array<char, samson_line_length> line_;
  EditedValues<edited_fields> edited_;  // the values line_'s fields hold
  EditCache<5, 1024> temperature_edits_;  // the texts of recent temperatures,
  EditCache<5> speed_edits_;              // wind speeds,
  EditCache<2, 128> two_column_edits_;    // hours, days and sky covers,
  EditCache<3, 512> three_column_edits_;  // humidities and directions
};

// Appends one data line (through a writer of its own, which keeps nothing
// from earlier lines). Changes the hour's wind direction to 0 when the speed
// is 0 or more and below 0.05 (calm), and its precipitation 99999 to 0. A
// value that does not fit its field is written as the field's missing value
// (a precipitation as the zeros of a missing one) and counted in unfit; the
// date fields always fit.
void write_samson_record(RecordSink& out, SamsonHour& hour, UnfitValues& unfit);

// The data line's text without applying the calm and precipitation rules.
std::string format_samson_line(const SamsonHour& hour);

void write_station_header(RecordSink& out, const StationDescription& station);
void write_column_header(RecordSink& out);

}  // namespace obs
