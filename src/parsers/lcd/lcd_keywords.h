// The format keywords of LCD files, by their units.
#pragma once

#include <string_view>

#include "parsers/format_choices.h"

namespace obs {

inline constexpr std::string_view lcd_standard_keyword = "lcdstd";
inline constexpr std::string_view lcd_metric_keyword = "lcdmet";

inline std::string_view lcd_keyword(LcdUnits units) {
  return units == LcdUnits::metric ? lcd_metric_keyword : lcd_standard_keyword;
}

}  // namespace obs
