// The ranges of the control values: what the station header and the hour
// shift can take, checked before the run writes anything.
#pragma once

#include <string>

#include "pass1/run_settings.h"

namespace obs {

inline constexpr int highest_station_number = 99999;  // five columns of the station header
inline constexpr int westmost_time_zone = -12;
inline constexpr int eastmost_time_zone = 14;
inline constexpr int lowest_elevation = -999;         // four columns of the station header
inline constexpr int highest_elevation = 9999;
inline constexpr int highest_latitude_degrees = 90;
inline constexpr int highest_longitude_degrees = 180;
inline constexpr int highest_minutes = 59;         // of a latitude or longitude

// What control value `position` (3 to 11) may be, as the diagnostics and
// --help say it: "0 to 99999"; empty for the values without a range.
std::string control_value_allowed(int position);

// Throws RefusedRun naming the first control value outside what it may be:
// its position and meaning, the value and what is allowed. control_name is
// the control file as the diagnostic names it.
void check_control_values(const RunSettings& settings, const std::string& control_name);

}  // namespace obs
