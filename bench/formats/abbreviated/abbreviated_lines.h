// Synthetic abbreviated DATSAV3 lines: the heading and the blank-separated
// observation lines of the layout whose past-weather token is one character.
#pragma once

#include <string>
#include <string_view>

#include "station_year.h"
#include "synthetic_weather.h"

namespace bench {

// Synoptic reports carry sea-level and station pressure; METAR and special
// reports carry only the altimeter setting.
enum class AbbreviatedReport { synoptic, metar, special };

std::string_view abbreviated_heading();

// One observation line (133 characters, a trailing blank, no line end).
std::string abbreviated_line(const Weather& weather, const ReportTime& time, AbbreviatedReport kind,
                             Random& random);

}  // namespace bench
