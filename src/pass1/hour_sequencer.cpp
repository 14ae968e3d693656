// Hour sequencing of pass 1: observations placed on the hour count, a filler
// record for every skipped hour, and each record written as a SAMSON line to
// the unfilled output file and then as an intermediate record.
#include "pass1/hour_sequencer.h"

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
  filler.sky_cover = 99;
  filler.ceiling_text = "   ";
  filler.dry_bulb = 999.0f;
  filler.dew_point = 999.0f;
  filler.relative_humidity = 999;
  filler.wind_direction = 999;
  filler.wind_speed = 999.0f;
  filler.pressure = 9999.0f;
  filler.precipitation = 999.99f;
  return filler;
}

}  // namespace

int hour_index(int year, int month, int day, int hour) {
  return year_base(year) + 24 * (days_before_month(year, month) + day) + hour;
}

HourSequencer::HourSequencer(const RunSettings& settings, Pass1Files files) : settings_(settings), files_(files) {}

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

  unfilled_lines_.write(files_.unfilled, year, month, day, hour, values.sky_cover, values.dry_bulb, values.dew_point,
                      values.relative_humidity, values.pressure, values.wind_direction, values.wind_speed,
                      values.ceiling_height, values.precipitation);
  HourRecord record;
  record.station = settings_.station.station_number;
  record.year = year;
  record.month = month;
  record.day = day;
  record.hour = hour;
  record.wind_direction = values.wind_direction;
  record.wind_speed = values.wind_speed;
  record.ceiling_code = values.ceiling_code;
  record.sky_cover = values.sky_cover;
  record.reserved = 99.9f;
  record.dry_bulb = values.dry_bulb;
  record.dew_point = values.dew_point;
  record.pressure = static_cast<float>(values.pressure);
  record.precipitation = values.precipitation;
  record.relative_humidity = values.relative_humidity;
  intermediate_records_.write(files_.intermediate, record);
  headers_pending_ = false;
  ++records_written_;
}

}  // namespace obs
