// Synthetic LCD comma-separated rows in standard or metric units: the line of column
// names, observation rows of three report types and the summary rows.
#pragma once

#include <string>
#include <string_view>

#include "station_year.h"
#include "synthetic_weather.h"

namespace bench {

enum class LcdReport { hourly, synoptic, special };

// Standard units (°F, inches of mercury, mph, miles, inches, hundreds of feet)
// or those of a metric download (°C, hectopascals, m/s, km, mm, hundreds of metres).
enum class LcdUnits { standard, metric };

std::string_view lcd_column_names();

// One row (no line end) of the given report type.
std::string lcd_row(const Weather& weather, const ReportTime& time, LcdReport kind, Random& random,
                    LcdUnits units = LcdUnits::standard);

// The daily summary row (SOD) at 23:59, or the monthly one (SOM).
std::string lcd_summary_row(const ReportTime& time, bool month_end);

}  // namespace bench
