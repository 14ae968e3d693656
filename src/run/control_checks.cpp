// Checking the control values against their ranges.
#include "run/control_checks.h"

#include "records/failures.h"
#include "run/control_file.h"

namespace obs {

namespace {

struct Range {
  int position;  // in the control record
  int value;
  int lowest;
  int highest;
  const char* allowed;  // what the diagnostic says is allowed
};

// The control file and how many values its record gave, for the diagnostics.
struct Checked {
  const std::string& control_name;
  int values_given;
};

[[noreturn]] void refuse(const Checked& checked, int position, const std::string& value, const std::string& allowed) {
  std::string reason = control_value_name(position) + " is " + value + "; allowed: " + allowed;
  if (position > checked.values_given) {
    reason += " (a slash ended the control record before this value; a file name that holds a slash must be quoted)";
  }
  throw RefusedRun(checked.control_name + ": " + reason);
}

void check_range(const Checked& checked, const Range& range) {
  if (range.value < range.lowest || range.value > range.highest) {
    refuse(checked, range.position, std::to_string(range.value), range.allowed);
  }
}

void check_letter(const Checked& checked, int position, const std::string& letter, const char* first,
                  const char* second) {
  if (letter == first || letter == second) return;
  refuse(checked, position, "'" + letter + "'", std::string(first) + " or " + second);
}

}  // namespace

void check_control_values(const RunSettings& settings, const std::string& control_name) {
  const StationDescription& station = settings.station;
  const Checked checked{control_name, settings.values_given};
  check_range(checked, {3, station.station_number, 0, highest_station_number, "0 to 99999"});
  check_range(checked, {4, station.time_zone, westmost_time_zone, eastmost_time_zone, "whole hours from -12 to +14"});
  check_letter(checked, 5, station.latitude_hemisphere, "N", "S");
  check_range(checked, {6, station.latitude_degrees, 0, 90, "0 to 90"});
  check_range(checked, {7, station.latitude_minutes, 0, 59, "0 to 59"});
  check_letter(checked, 8, station.longitude_hemisphere, "E", "W");
  check_range(checked, {9, station.longitude_degrees, 0, 180, "0 to 180"});
  check_range(checked, {10, station.longitude_minutes, 0, 59, "0 to 59"});
  check_range(checked, {11, station.elevation, lowest_elevation, highest_elevation, "-999 to 9999 (metres)"});
}

}  // namespace obs
