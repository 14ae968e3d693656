// The stage between the reader of a format whose driver merges the reports of
// an hour (FormatDriver::merges_hour_reports) and the hour sequencer: it holds
// the reports placed on the current hour and releases one observation for it
// when a report of another hour comes, or the file ends. Each element of that
// observation comes from the best-ranked report of the hour that holds a
// value for it (report_rank.h): the wind as a direction and speed together,
// the dry-bulb temperature, the dew point, the relative humidity, the
// pressure, the ceiling, the sky cover with its opaque cover, and the
// precipitation, which only a routine report gives: the one-hour amount of a
// special report is the accumulation since the last routine report, not the
// hour's. Only the best value of each element so far is held, so the memory
// is the same for an hour of one report as for one of twenty.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "parsers/observation.h"
#include "pass1/report_rank.h"

namespace obs {

class HourReports {
 public:
  // Whether reports are held.
  bool holds_reports() const { return hour_index_.has_value(); }

  // Whether a report of the hour `hour_index` (calendar/hour_count.h) belongs to
  // another hour than the reports held; they are to be released before it is taken.
  bool ends_held_hour(long hour_index) const { return hour_index_ && *hour_index_ != hour_index; }

  // Takes a report of the held hour, or the first report of a new one when
  // none are held. Its date and time are those after the minute rules, and
  // `hour_index` the hour index of them.
  void take(const Observation& report, long hour_index, const ReportRank& rank);

  // The observation of the held hour; nothing is held afterwards. The
  // returned record stays valid until the next take.
  const Observation& release();

  // Hours released so far whose precipitation is missing though a special
  // report of the hour held an amount.
  long special_precipitation_hours() const { return special_precipitation_hours_; }

 private:
  // The elements, each taken from one report; the wind twice: as a whole
  // pair (a calm too), and as either half for an hour without a whole pair.
  enum Element : std::size_t {
    wind_pair, wind_part, dry_bulb, dew_point, humidity, pressure, ceiling, sky_cover, precipitation, element_count,
  };
  struct Wind {
    int direction = wind_direction_missing;
    float speed = observed_wind_speed_missing;
  };

  void start_hour(const Observation& report, long hour_index);
  // Whether a report of `preference` that holds the element gives it.
  bool gives(Element element, bool holds_value, int preference);

  std::optional<long> hour_index_;
  std::array<int, element_count> given_by_{};  // preference of the report that gave each element
  Observation merged_;  // the date and time of the hour's first report, the best elements so far
  Wind pair_;
  Wind part_;
  bool special_precipitation_ = false;  // a special report of the held hour holds an amount
  long special_precipitation_hours_ = 0;
};

}  // namespace obs
