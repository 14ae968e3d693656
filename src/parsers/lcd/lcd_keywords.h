// The format keywords of LCD files, by their units, and the texts that name
// them: the one home of their spellings.
#pragma once

#include <string_view>

#include "parsers/lcd/lcd_record.h"

namespace obs {

inline constexpr std::string_view lcd_standard_keyword = "lcdstd";
inline constexpr std::string_view lcd_metric_keyword = "lcdmet";

// The keyword hint of a file whose first line names LCD columns, and the parts
// of the near-miss hints of "lcd", "metar" and "ncdc".
inline constexpr std::string_view lcd_keyword_hint =
    "its first line names LCD columns: use the format keyword lcdstd or lcdmet";
inline constexpr std::string_view lcd_near_miss_of_lcd = "lcdstd or lcdmet (LCD files in standard or metric units)";
inline constexpr std::string_view lcd_near_miss_of_metar = "lcdstd or lcdmet (LCD files)";
inline constexpr std::string_view lcd_near_miss_of_ncdc = "lcdstd, lcdmet";

// The variants of the keywords (FormatKeyword), by the units.
inline constexpr int lcd_standard_units = 0;
inline constexpr int lcd_metric_units = 1;

inline LcdUnits lcd_units_of(int variant) { return variant == lcd_metric_units ? LcdUnits::metric : LcdUnits::standard; }

inline std::string_view lcd_keyword(LcdUnits units) {
  return units == LcdUnits::metric ? lcd_metric_keyword : lcd_standard_keyword;
}

}  // namespace obs
