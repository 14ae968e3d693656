// The reports of one hour merged element by element: each element from the
// best-ranked report that holds it, missing when none does.
#include "pass1/hour_reports.h"

#include "derived/missing_values.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

// Above the preference of any report: the element is not given yet.
constexpr int not_given = 2 * minutes_per_hour + 1;

bool holds_direction(int direction) { return direction != wind_direction_missing; }
bool holds_speed(float speed) { return speed < observed_wind_speed_missing_from; }
bool holds_temperature(float fahrenheit) { return fahrenheit < observed_temperature_missing_from; }

}  // namespace

void HourReports::start_hour(const Observation& report, long hour_index) {
  hour_index_ = hour_index;
  given_by_.fill(not_given);
  merged_ = missing_observation_at(report.year, report.month, report.day, report.hour, report.minute);
  special_precipitation_ = false;
  pair_ = {};
  part_ = {};
}

// The lower preference wins: with reports at 20, 5 and 5 the second takes the element from the
// first and the third is refused. A win is recorded at once, so the caller must store the value
// whenever this returns true.
bool HourReports::gives(Element element, bool holds_value, int preference) {
  if (!holds_value || preference >= given_by_[element]) return false;  // equal: the earlier report stays
  given_by_[element] = preference;
  return true;
}

void HourReports::take(const Observation& report, long hour_index, const ReportRank& rank) {
  // Only the first report after a release opens the hour. Later indexes are not compared, so the
  // caller must release before passing a report of another hour.
  if (!hour_index_) start_hour(report, hour_index);
  const int preference = preference_of(rank);
  const bool direction = holds_direction(report.wind_direction);
  const bool speed = holds_speed(report.wind_speed);
  const Wind wind{report.wind_direction, report.wind_speed};
  // Wind is ranked as a full pair and as a part, so a full wind from a worse-ranked report beats a
  // better-ranked half, and direction and speed are not mixed from two reports.
  if (gives(wind_pair, direction && speed, preference)) pair_ = wind;
  if (gives(wind_part, direction || speed, preference)) part_ = wind;
  if (gives(dry_bulb, holds_temperature(report.dry_bulb), preference)) merged_.dry_bulb = report.dry_bulb;
  if (gives(dew_point, holds_temperature(report.dew_point), preference)) merged_.dew_point = report.dew_point;
  if (gives(humidity, report.relative_humidity < humidity_missing_from, preference)) {
    merged_.relative_humidity = report.relative_humidity;
  }
  if (gives(pressure, report.pressure < observed_pressure_missing_from, preference)) {
    merged_.pressure = report.pressure;
    merged_.pressure_from_altimeter = report.pressure_from_altimeter;
  }
  if (gives(ceiling, !equal_inline(report.ceiling_text, observed_ceiling_missing), preference)) {
    merged_.ceiling_text = report.ceiling_text;
  }
  if (gives(sky_cover, report.sky_cover != sky_cover_missing, preference)) {
    merged_.sky_cover = report.sky_cover;
    merged_.opaque_sky_cover = report.opaque_sky_cover;
  }
  const bool holds_precipitation = report.precipitation < observed_precipitation_missing;
  // A special report's precipitation is noted but not merged; the note counts at release if no
  // routine report gave an amount.
  if (rank.kind == ReportKind::special) {
    special_precipitation_ = special_precipitation_ || holds_precipitation;
  } else if (gives(precipitation, holds_precipitation, preference)) {
    merged_.precipitation = report.precipitation;
  }
}

const Observation& HourReports::release() {
  // The part serves only when no report of the hour held both direction and speed.
  const Wind& wind = given_by_[wind_pair] != not_given ? pair_ : part_;
  merged_.wind_direction = wind.direction;
  merged_.wind_speed = wind.speed;
  if (special_precipitation_ && given_by_[precipitation] == not_given) ++special_precipitation_hours_;
  // Emptying the index makes the next take start afresh and overwrite merged_, so the returned
  // reference must be read before then.
  hour_index_.reset();
  return merged_;
}

}  // namespace obs
