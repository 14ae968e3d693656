// The driver of ISD archive records.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

const FormatDriver& isd_driver();

}  // namespace obs
