// The SAMSON hourly layout: the 137-character data line, the 59-character
// station header line and the fixed 138-character column header line.
#pragma once

#include <string>

#include "control/run_settings.h"
#include "records/record_io.h"

namespace obs {

// Appends one data line. Changes the caller's wind direction to 0 when the
// speed is 0 or more and below 0.05 (calm), and its precipitation 99999 to 0.
void write_samson_record(RecordSink& out, int year, int month, int day, int hour, int sky_cover,
                         float dry_bulb, float dew_point, int relative_humidity, int pressure,
                         int& wind_direction, float wind_speed, int ceiling_height, int& precipitation);

// The data line's text without applying the calm and precipitation rules.
std::string format_samson_line(int year, int month, int day, int hour, int sky_cover, float dry_bulb,
                               float dew_point, int relative_humidity, int pressure, int wind_direction,
                               float wind_speed, int ceiling_height, int precipitation);

void write_station_header(RecordSink& out, const RunSettings& settings);
void write_column_header(RecordSink& out);

}  // namespace obs
