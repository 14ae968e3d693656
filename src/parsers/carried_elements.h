// What the records a reader kept over a run carry of each element that the
// run warns of when no hour written gives it, in every form the record holds
// it whether or not the run's keywords take that form, and the cause those
// counts show for an element missing in every hour. Each reader counts its
// own records and may word a cause of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "parsers/observation.h"

namespace obs {

// The elements of the hours written that the run's end warns of, one line
// each, when no hour gives them.
enum class WholeElement { dry_bulb, dew_point, wind_speed, pressure, sky_cover };
inline constexpr std::size_t whole_elements = 5;

// The pressures one record carries, whichever the run takes.
struct RecordPressures {
  bool station = false;
  bool sea_level = false;
  bool altimeter = false;  // the altimeter setting
};

// Why no hour written gives an element, as the records read show it.
struct MissingElementCause {
  std::string text;             // the end of the warning line; empty: the records show nothing
  bool keyword_choice = false;  // the records carry it in a form that another keyword takes
};

// The pressure the run takes of a format's records.
struct PressureTaken {
  bool sea_level = false;  // the sea-level pressure, else the station pressure
  // The format gives the station pressure of an altimeter setting under stnprs,
  // and whether this run does.
  bool format_computes_from_altimeter = false;
  bool computed_from_altimeter = false;
};

class CarriedElements {
 public:
  // Whether the pressures the next record carries are still asked: until a
  // record kept gives the pressure taken, after which no cause needs them.
  bool wants_pressures() const { return pressure_taken_ == 0; }

  // One record kept: the elements its observation holds, and the pressures it
  // carries, found where wants_pressures() asked for them.
  void count(const Observation& obs, RecordPressures pressures) {
    ++records_;
    dry_bulb_ += obs.dry_bulb < observed_temperature_missing_from ? 1 : 0;
    dew_point_ += obs.dew_point < observed_temperature_missing_from ? 1 : 0;
    wind_speed_ += obs.wind_speed < observed_wind_speed_missing_from ? 1 : 0;
    sky_cover_ += obs.sky_cover != sky_cover_missing ? 1 : 0;
    if (pressure_taken_ == 0) {
      station_pressure_ += pressures.station ? 1 : 0;
      sea_level_pressure_ += pressures.sea_level ? 1 : 0;
      altimeter_setting_ += pressures.altimeter ? 1 : 0;
    }
    pressure_taken_ += obs.pressure < observed_pressure_missing_from ? 1 : 0;
  }

  long records() const { return records_; }
  long station_pressures() const { return station_pressure_; }
  long sea_level_pressures() const { return sea_level_pressure_; }

  // The cause of `element` missing in every hour written; `records` names the
  // format's records in the plural ("records", "lines", "rows").
  MissingElementCause cause(WholeElement element, const PressureTaken& taken, std::string_view records) const;

  // "in 12 of the 40 lines"
  std::string share(long count, std::string_view records) const;

 private:
  MissingElementCause pressure_cause(const PressureTaken& taken, std::string_view records) const;

  long records_ = 0;
  long dry_bulb_ = 0;
  long dew_point_ = 0;
  long wind_speed_ = 0;
  long sky_cover_ = 0;
  long pressure_taken_ = 0;  // records whose observation holds the pressure the run takes
  // Of the records up to the first that gives the pressure taken, those that carry each.
  long station_pressure_ = 0;
  long sea_level_pressure_ = 0;
  long altimeter_setting_ = 0;
};

}  // namespace obs
