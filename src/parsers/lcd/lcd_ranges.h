// The values an LCD element can take: those of every observed element.
#pragma once

#include "parsers/element_ranges.h"

namespace obs {
namespace lcd_range = element_range;
}  // namespace obs
