// Hour sequencing of pass 1: observations placed on the hour count, a filler
// record for every skipped hour, and each record written as a SAMSON line to
// the unfilled output file and then as an intermediate record.
#include "pass1/hour_sequencer.h"

#include "derived/missing_values.h"
#include "pass1/calendar.h"
#include "hours/intermediate_record.h"
#include "pass1/pass1_record.h"
#include "samson/samson_writer.h"
#include "records/failures.h"

namespace obs {

namespace {

// An all-missing record dated by the calendar hour of `index`.
Observation filler_record(int index) {
  const CalendarHour when = hour_at_index(index);
  Observation filler;
  filler.year = when.year;
  filler.month = when.month;
  filler.day = when.day;
  filler.hour = when.hour;
  filler.sky_cover = sky_cover_missing;
  filler.ceiling_text = "   ";
  filler.dry_bulb = observed_temperature_missing;
  filler.dew_point = observed_temperature_missing;
  filler.relative_humidity = humidity_missing;
  filler.wind_direction = wind_direction_missing;
  filler.wind_speed = observed_wind_speed_missing;
  filler.pressure = observed_pressure_missing;
  filler.precipitation = observed_precipitation_missing;
  return filler;
}

}  // namespace

int hour_index(int year, int month, int day, int hour) {
  return year_base(year) + 24 * (days_before_month(year, month) + day) + hour;
}

HourSequencer::HourSequencer(const RunSettings& settings, Pass1Files files, UnfitValues& unfit)
    : settings_(settings), files_(files), unfit_(unfit) {}

void HourSequencer::place(const Observation& observation) {
  const int current = hour_index(observation.year, observation.month, observation.day, observation.hour);
  if (!hour_placed_) {
    hour_placed_ = true;
    last_hour_index_ = current;
    emit(observation);
    return;
  }
  if (current <= last_hour_index_) {  // the same hour again, or an earlier one
    emit(observation);
    return;
  }
  for (int index = last_hour_index_ + 1; index < current; ++index) emit(filler_record(index));
  last_hour_index_ = current;
  emit(observation);
}

void HourSequencer::emit(const Observation& record_values) {
  int year = record_values.year;
  int month = record_values.month;
  int day = record_values.day;
  int hour = record_values.hour;
  if (hour <= 0) {
    hour += 24;
    move_day_back(year, month, day);
  } else if (hour > 24) {
    hour -= 24;
    move_day_forward(year, month, day);
  }

  if (headers_pending_) {
    write_station_header(files_.unfilled, settings_.station);
    write_station_header(files_.filled, settings_.station);
    write_column_header(files_.unfilled);
    write_column_header(files_.filled);
  }

  Pass1Values values;
  if (convert_observation(record_values, values) != FieldStatus::ok) {
    // The caller names the input file and line.
    throw ReadFailure(ReadErrorKind::conversion_error, std::string());
  }

  const bool repeated = !headers_pending_ && hour == last_written_hour_;
  last_written_hour_ = hour;
  if (repeated) return;

  SamsonHour line = values;
  line.year = year;
  line.month = month;
  line.day = day;
  line.hour = hour;
  unfilled_lines_.write(files_.unfilled, line, unfit_);  // may change the direction and precipitation
  HourRecord record;
  record.station = settings_.station.station_number;
  record.year = year;
  record.month = month;
  record.day = day;
  record.hour = hour;
  record.wind_direction = line.wind_direction;
  record.wind_speed = values.wind_speed;
  record.ceiling_code = values.ceiling_code;
  record.sky_cover = values.sky_cover;
  record.reserved = reserved_value;
  record.dry_bulb = values.dry_bulb;
  record.dew_point = values.dew_point;
  record.pressure = static_cast<float>(values.pressure);
  record.precipitation = line.precipitation;
  record.relative_humidity = values.relative_humidity;
  intermediate_records_.write(files_.intermediate, record);
  headers_pending_ = false;
  ++records_written_;
}

}  // namespace obs
