// Hour sequencing of pass 1: each accepted observation placed on a continuous
// count of hours, filler records for skipped hours, units converted, and every
// hour written to the unfilled output file and the intermediate hourly file.
#pragma once

#include <optional>

#include "intermediate/intermediate_record.h"
#include "calendar/hour_count.h"
#include "pass1/pass1_record.h"
#include "pass1/period.h"
#include "pass1/run_settings.h"
#include "samson/samson_writer.h"
#include "parsers/observation.h"
#include "records/record_io.h"

namespace obs {

// The files that pass 1 writes hours to.
struct Pass1Files {
  RecordSink& unfilled;      // unfilled SAMSON output file
  RecordSink& filled;        // filled SAMSON output file (gets the header lines only)
  RecordSink& intermediate;  // HOURMILL.TMP
};

// Of the hours written from observations, those that give each element.
struct ElementHours {
  long dry_bulb = 0;
  long dew_point = 0;
  long wind = 0;  // a wind speed
  long pressure = 0;
  long sky_cover = 0;
};

// The observation's date and hour on the calendar, its year of four digits.
CalendarHour calendar_hour_of(const Observation& observation);

class HourSequencer {
 public:
  // Values of the unfilled file written missing because they did not fit
  // their fields are counted in unfit. Only the hours of `period` are
  // written; the others are placed and tested for repeats all the same, so
  // that the hours inside are those of a run without a period.
  HourSequencer(const RunSettings& settings, Pass1Files files, UnfitValues& unfit, const Period& period = {});

  // Places one observation: filler records for the hours skipped since the
  // last one, then the observation's own record (or nothing, for a repeated hour).
  // A ceiling text that is not a number throws ReadFailure(conversion_error)
  // with an empty file name; the caller names the input file and line.
  void place(const Observation& observation);

  // After the last observation: the hours from the last one written to the
  // period's end, all-missing. Nothing when no observation lies in the period.
  void finish();

  // Of the hours written, those that give each element.
  const ElementHours& element_hours() const { return element_hours_; }
  // Number of hourly records written so far.
  long records_written() const { return records_written_; }
  // Of them, the all-missing records of hours without an observation.
  long filler_records() const { return filler_records_; }
  // Of those, the hours of the period before the first observation or after
  // the last: hours the input does not reach.
  long unreached_records() const { return unreached_records_; }
  // Hour index of the latest hour placed; none before the first observation.
  std::optional<long> last_hour_index() const {
    return hour_placed_ ? std::optional<long>(last_hour_index_) : std::nullopt;
  }
  // Hour indexes of the earliest and the latest observation placed, in the
  // period or not; none before the first.
  std::optional<long> first_observed_hour() const { return observed_hour(first_observed_); }
  std::optional<long> last_observed_hour() const { return observed_hour(last_observed_); }

 private:
  enum class RecordKind { observation, filler, unreached };
  void emit(const Observation& record_values, RecordKind kind);
  void enter_period(long index);
  void write_filler(long index, RecordKind kind);
  void write(const Pass1Values& values, const CalendarHour& when, long index, RecordKind kind);
  std::optional<long> observed_hour(long index) const {
    return hour_placed_ ? std::optional<long>(index) : std::nullopt;
  }

  const RunSettings& settings_;
  Pass1Files files_;
  UnfitValues& unfit_;
  Period period_;
  ElementHours element_hours_;
  bool hour_placed_ = false;
  long last_hour_index_ = 0;
  long first_observed_ = 0;
  long last_observed_ = 0;
  bool record_tested_ = false;   // a record has reached the repeat test
  int last_written_hour_ = 0;    // the hour of that record, written or not
  bool period_entered_ = false;  // an observation of the period has been written
  long last_period_hour_ = 0;     // the latest hour index written, once one is
  bool headers_pending_ = true;
  long records_written_ = 0;
  long filler_records_ = 0;
  long unreached_records_ = 0;
  SamsonLineWriter unfilled_lines_;
  IntermediateWriter intermediate_records_;
};

}  // namespace obs
