// The driver of NCEI's global-hourly CSV files.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

const FormatDriver& isd_csv_driver();

}  // namespace obs
