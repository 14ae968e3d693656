// The control record checked against what the input files say of the
// station: warnings, one line each, that leave the run's status as it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pass1/run_settings.h"
#include "records/record_io.h"
#include "run/station_survey.h"

namespace obs {

inline constexpr float position_tolerance = 0.1f;  // degrees of latitude or longitude
inline constexpr float elevation_tolerance = 50.0f;  // metres
inline constexpr float greenwich_band = 20.0f;       // degrees of longitude where a zone's sign may go either way

// The fourteen values of the control record as their texts.
std::vector<std::string> control_record_texts(RecordSource& control);

// A whole-number control value written with a fraction: "latitude degrees
// 41.995 was read as 41; latitude and longitude are degrees and minutes:
// 41.995 is 41 60, that is 42 00".
std::vector<std::string> fractional_value_warnings(const std::vector<std::string>& texts);

// Position, elevation, station number and time zone against the files, and
// files of another station than the first.
std::vector<std::string> station_warnings(const RunSettings& settings, const std::vector<FileSurvey>& surveys);

// The time zone's sign against the longitude, for every format.
std::optional<std::string> time_zone_sign_warning(const StationDescription& station);

// Hours written from 1999 into 2000, and its warning; the hour indexes of the
// first and last hour written.
bool hours_cross_the_century(long first_hour, long last_hour);
std::optional<std::string> century_crossing_warning(long first_hour, long last_hour);
std::string century_warning();

}  // namespace obs
