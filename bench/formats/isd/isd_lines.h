// Synthetic ISD archive records: the control and mandatory data section, the
// additional groups a METAR record of an automatic station carries, and the
// METAR text in the remarks; daily and monthly summaries as well.
#pragma once

#include <string>

#include "station_year.h"
#include "synthetic_weather.h"

namespace bench {

enum class IsdReport { synoptic, metar, special, day_summary, month_summary };

// One record (no line end), its length field matching its variable part.
std::string isd_line(const Weather& weather, const ReportTime& time, IsdReport kind, Random& random);

}  // namespace bench
