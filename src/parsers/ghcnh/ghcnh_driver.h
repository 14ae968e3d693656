// The driver of GHCNh hourly files.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

const FormatDriver& ghcnh_driver();

}  // namespace obs
