// Hour sequencing of pass 1: observations placed on the hour count, a filler
// record for every skipped hour, and each record written as a SAMSON line to
// the unfilled output file and then as an intermediate record.
#include "pass1/hour_sequencer.h"

#include <algorithm>

#include "derived/missing_values.h"
#include "intermediate/intermediate_record.h"
#include "pass1/pass1_record.h"
#include "samson/samson_writer.h"
#include "records/failures.h"

namespace obs {

namespace {

// An all-missing record dated by the calendar hour of `index`.
Observation filler_record(long index) {
  const CalendarHour when = calendar_hour(index);
  return missing_observation_at(when.year % 100, when.month, when.day, when.hour);
}

// The record's date and hour as written: an hour of 0 or less belongs to the
// day before (as hour 24 or less), one beyond 24 to the day after.
CalendarHour written_hour(const Observation& record_values) { return normal_hour(calendar_hour_of(record_values)); }

// The station and column header lines of both SAMSON files.
void write_headers(const Pass1Files& files, const StationDescription& station) {
  write_station_header(files.unfilled, station);
  write_station_header(files.filled, station);
  write_column_header(files.unfilled);
  write_column_header(files.filled);
}

// The intermediate record of an hour: the pass-1 values, with the direction
// and the precipitation as the SAMSON line was written.
IntermediateRecord intermediate_record(int station_number, const SamsonHour& line, const Pass1Values& values) {
  IntermediateRecord record;
  record.station = station_number;
  record.year = line.year;
  record.month = line.month;
  record.day = line.day;
  record.hour = line.hour;
  record.wind_direction = line.wind_direction;
  record.wind_speed = values.wind_speed;
  record.ceiling_code = values.ceiling_code;
  record.sky_cover = values.sky_cover;
  record.opaque_cover = opaque_cover_field(line.opaque_sky_cover);
  record.dry_bulb = values.dry_bulb;
  record.dew_point = values.dew_point;
  record.pressure = static_cast<float>(values.pressure);
  record.precipitation = line.precipitation;
  record.relative_humidity = values.relative_humidity;
  return record;
}

// The values of a record in the output units; a ceiling text that is not a
// number is a failed read, which the caller names.
Pass1Values converted(const Observation& record_values) {
  Pass1Values values;
  if (convert_observation(record_values, values) != FieldStatus::ok) {
    throw ReadFailure(ReadErrorKind::conversion_error, std::string());
  }
  return values;
}

}  // namespace

CalendarHour calendar_hour_of(const Observation& observation) {
  return {full_year(observation.year), observation.month, observation.day, observation.hour};
}

HourSequencer::HourSequencer(const RunSettings& settings, Pass1Files files, UnfitValues& unfit, const Period& period)
    : settings_(settings), files_(files), unfit_(unfit), period_(period) {}

void HourSequencer::place(const Observation& observation) {
  const long current = hour_index(calendar_hour_of(observation));
  if (!hour_placed_) {
    hour_placed_ = true;
    last_hour_index_ = current;
    first_observed_ = last_observed_ = current;
    emit(observation, RecordKind::observation);
    return;
  }
  first_observed_ = std::min(first_observed_, current);
  last_observed_ = std::max(last_observed_, current);
  if (current <= last_hour_index_) {  // the same hour again, or an earlier one
    emit(observation, RecordKind::observation);
    return;
  }
  for (long index = last_hour_index_ + 1; index < current; ++index) emit(filler_record(index), RecordKind::filler);
  last_hour_index_ = current;
  emit(observation, RecordKind::observation);
}

void HourSequencer::finish() {
  if (!period_entered_ || !period_.last_hour()) return;
  for (long index = last_period_hour_ + 1; index <= *period_.last_hour(); ++index) {
    write_filler(index, index > last_observed_ ? RecordKind::unreached : RecordKind::filler);
  }
}

// Every record reaches the repeat test, in the period or not; a record that
// passes it is written when it lies in the period.
void HourSequencer::emit(const Observation& record_values, RecordKind kind) {
  const CalendarHour when = written_hour(record_values);
  const Pass1Values values = converted(record_values);

  const bool repeated = record_tested_ && when.hour == last_written_hour_;
  record_tested_ = true;
  last_written_hour_ = when.hour;
  if (repeated) return;

  const long index = hour_index(calendar_hour_of(record_values));
  if (!period_.contains(index)) return;
  if (!period_entered_) {
    // Filler hours ahead of the period's first observation are written when
    // it comes, from the period's first hour on; a period that no
    // observation reaches stays without hours.
    if (kind == RecordKind::filler) return;
    enter_period(index);
  }
  write(values, when, index, kind);
}

void HourSequencer::enter_period(long index) {
  period_entered_ = true;
  if (!period_.first_hour()) return;
  for (long hour = *period_.first_hour(); hour < index; ++hour) {
    write_filler(hour, hour < first_observed_ ? RecordKind::unreached : RecordKind::filler);
  }
}

void HourSequencer::write_filler(long index, RecordKind kind) {
  const Observation filler = filler_record(index);
  write(converted(filler), written_hour(filler), index, kind);
}

namespace {

void count_elements(const SamsonHour& line, ElementHours& hours) {
  if (line.dry_bulb < temperature_missing_from) ++hours.dry_bulb;
  if (line.dew_point < temperature_missing_from) ++hours.dew_point;
  if (line.wind_speed < wind_speed_missing_from) ++hours.wind;
  if (line.pressure != pressure_missing) ++hours.pressure;
  if (line.sky_cover != sky_cover_missing) ++hours.sky_cover;
}

}  // namespace

void HourSequencer::write(const Pass1Values& values, const CalendarHour& when, long index, RecordKind kind) {
  if (headers_pending_) write_headers(files_, settings_.station);
  SamsonHour line = values;
  line.year = when.year % 100;
  line.month = when.month;
  line.day = when.day;
  line.hour = when.hour;
  unfilled_lines_.write(files_.unfilled, line, unfit_);  // may change the direction and precipitation
  intermediate_records_.write(files_.intermediate, intermediate_record(settings_.station.station_number, line, values));
  headers_pending_ = false;
  last_period_hour_ = records_written_ == 0 ? index : std::max(last_period_hour_, index);
  ++records_written_;
  if (kind != RecordKind::observation) ++filler_records_;
  if (kind == RecordKind::observation) count_elements(line, element_hours_);
  if (kind == RecordKind::unreached) ++unreached_records_;
}

}  // namespace obs
