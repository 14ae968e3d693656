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

// "in 12 of the 40 lines"
std::string share_of_records(long count, long records, std::string_view noun);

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
  bool wants_pressures() const { return (seen_ & seen_bit(WholeElement::pressure)) == 0; }

  // One record kept: the elements its observation holds, and the pressures it
  // carries, found where wants_pressures() asked for them. Once records have
  // given every element, a record costs one test.
  void count(const Observation& obs, RecordPressures pressures) {
    if (seen_ != every_element_seen) count_unseen(obs, pressures);
  }

  // A run that takes no pressure of the records: the other elements are the
  // only ones awaited, and the records' pressures are the reader's to count.
  void take_no_pressure() { seen_ |= seen_bit(WholeElement::pressure); }

  // The cause of `element` missing in every hour written; `records` names the
  // format's records in the plural ("records", "lines", "rows").
  MissingElementCause cause(WholeElement element, const PressureTaken& taken, std::string_view records) const;

 private:
  static constexpr unsigned seen_bit(WholeElement element) { return 1U << static_cast<unsigned>(element); }
  static constexpr unsigned every_element_seen = (1U << whole_elements) - 1;

  void count_unseen(const Observation& obs, RecordPressures pressures);
  MissingElementCause pressure_cause(const PressureTaken& taken, std::string_view records) const;

  unsigned seen_ = 0;  // the elements that some record kept gave, by seen_bit
  // Up to the record after which every element was given: the records kept,
  // and while none gave the pressure taken, those that carry each pressure.
  long records_ = 0;
  long station_pressure_ = 0;
  long sea_level_pressure_ = 0;
  long altimeter_setting_ = 0;
};

}  // namespace obs
