// The driver of LCD files, in standard or metric units.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

const FormatDriver& lcd_driver();

}  // namespace obs
