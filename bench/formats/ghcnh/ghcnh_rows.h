// Synthetic GHCNh rows of version 1.1.0: pipe-separated, each element a value
// and its five code columns (measurement, quality, report type, source and
// source station), in the column order of a by-year file.
#pragma once

#include <string>

#include "station_year.h"
#include "synthetic_weather.h"

namespace bench {

enum class GhcnhReport { synoptic, metar, special };

// The header line (no line end): the 329 column names of a version 1.1.0 file.
std::string ghcnh_column_names();

// One row (no line end) of the station USW00094846.
std::string ghcnh_row(const Weather& weather, const ReportTime& time, GhcnhReport kind, Random& random);

}  // namespace bench
