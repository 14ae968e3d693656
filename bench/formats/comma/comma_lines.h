// Synthetic comma-delimited hourly files: the five heading lines, the line of
// 44 column names, and observation lines of routine (AA) and special (SP) reports.
#pragma once

#include <string>
#include <string_view>

#include "station_year.h"
#include "synthetic_weather.h"

namespace bench {

// The five heading lines of the file of one month (line ends included).
std::string comma_heading(int year, int month);
std::string_view comma_column_names();

// One observation line (no line end). A routine report carries sea-level
// pressure and, every three hours, the pressure tendency.
std::string comma_line(const Weather& weather, const ReportTime& time, bool routine, Random& random);

}  // namespace bench
