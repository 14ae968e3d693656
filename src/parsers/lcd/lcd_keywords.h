// The format keywords of LCD files, by their units.
#pragma once

#include <string_view>

#include "parsers/lcd/lcd_record.h"

namespace obs {

inline constexpr std::string_view lcd_standard_keyword = "lcdstd";
inline constexpr std::string_view lcd_metric_keyword = "lcdmet";

// The variants of the keywords (FormatKeyword), by the units.
inline constexpr int lcd_standard_units = 0;
inline constexpr int lcd_metric_units = 1;

inline LcdUnits lcd_units_of(int variant) { return variant == lcd_metric_units ? LcdUnits::metric : LcdUnits::standard; }

inline std::string_view lcd_keyword(LcdUnits units) {
  return units == LcdUnits::metric ? lcd_metric_keyword : lcd_standard_keyword;
}

}  // namespace obs
