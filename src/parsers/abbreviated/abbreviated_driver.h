// The driver of abbreviated DATSAV3 records.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

const FormatDriver& abbreviated_driver();

}  // namespace obs
