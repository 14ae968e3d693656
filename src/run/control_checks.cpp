// Checking the control values against their ranges.
#include "run/control_checks.h"

#include <optional>

#include "records/failures.h"
#include "run/control_hints.h"
#include "run/control_file.h"

namespace obs {

namespace {

// Compares the station's control values with their limits, one after another, and throws
// RefusedRun at the first that does not fit. check_control_values passes each value to check_range
// or check_letter, which both report through refuse. The wording of what is allowed comes from
// control_value_allowed, which --help uses too, so limits and texts share the constants of the
// header.
struct Range {
  int position;  // in the control record
  int value;
  int lowest;
  int highest;
};

// The control file and how many values its record gave, for the diagnostics.
struct Checked {
  // A reference, so the name must outlive this object; check_control_values keeps it as a local
  // beside its parameter.
  const std::string& control_name;
  int values_given;
};

[[noreturn]] void refuse(const Checked& checked, int position, const std::string& value, const std::string& allowed) {
  std::string reason = control_value_name(position) + " is " + value + "; allowed: " + allowed;
  // A value beyond those given was not in the record, so the message explains where it went. With
  // values_given 5, a complaint about value 6 gets the note and one about value 4 does not.
  if (position > checked.values_given) {
    reason += " (a slash ended the control record before this value; a file name that holds a slash must be quoted)";
  }
  throw RefusedRun(checked.control_name + ": " + reason);
}

// Both limits are allowed values. The hint, when there is one, follows the allowed range in
// parentheses.
void check_range(const Checked& checked, const Range& range, const std::optional<std::string>& hint = std::nullopt) {
  if (range.value < range.lowest || range.value > range.highest) {
    refuse(checked, range.position, std::to_string(range.value),
           control_value_allowed(range.position) + (hint ? " (" + *hint + ")" : ""));
  }
}

// The comparison is exact, so a lower-case "n" is refused where "N" is allowed.
void check_letter(const Checked& checked, int position, const std::string& letter, const char* first,
                  const char* second) {
  if (letter == first || letter == second) return;
  refuse(checked, position, "'" + letter + "'", control_value_allowed(position));
}

// The 0 in this text must match the lower limit that check_control_values passes for the same
// position.
std::string from_zero_to(int highest) { return "0 to " + std::to_string(highest); }

}  // namespace

std::string control_value_allowed(int position) {
  switch (position) {
    case 3: return from_zero_to(highest_station_number);
    case 4:
      // The plus sign is added by hand because to_string writes none: "whole hours from -12 to
      // +14".
      return "whole hours from " + std::to_string(westmost_time_zone) + " to +" + std::to_string(eastmost_time_zone);
    case 5: return "N or S";
    case 6: return from_zero_to(highest_latitude_degrees);
    case 7: return from_zero_to(highest_minutes);
    case 8: return "E or W";
    case 9: return from_zero_to(highest_longitude_degrees);
    case 10: return from_zero_to(highest_minutes);
    case 11: return std::to_string(lowest_elevation) + " to " + std::to_string(highest_elevation) + " (metres)";
    // The empty text tells control_values_help to use its own description.
    default: return "";
  }
}

// Keeps to the order of the control record, so that the value named is the first bad one in the
// file.
void check_control_values(const RunSettings& settings, const std::string& control_name) {
  const StationDescription& station = settings.station;
  const Checked checked{control_name, settings.values_given};
  // The hint is worked out even for a good number but shown only on refusal. 123456 is above 99999
  // and gets it; 1234567 is refused without it.
  check_range(checked, {3, station.station_number, 0, highest_station_number}, usaf_number_hint(station.station_number));
  check_range(checked, {4, station.time_zone, westmost_time_zone, eastmost_time_zone});
  check_letter(checked, 5, station.latitude_hemisphere, "N", "S");
  check_range(checked, {6, station.latitude_degrees, 0, highest_latitude_degrees});
  check_range(checked, {7, station.latitude_minutes, 0, highest_minutes});
  check_letter(checked, 8, station.longitude_hemisphere, "E", "W");
  check_range(checked, {9, station.longitude_degrees, 0, highest_longitude_degrees});
  check_range(checked, {10, station.longitude_minutes, 0, highest_minutes});
  check_range(checked, {11, station.elevation, lowest_elevation, highest_elevation});
}

}  // namespace obs
