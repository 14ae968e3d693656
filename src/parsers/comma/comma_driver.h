// The driver of comma-delimited QCLCD files.
#pragma once

#include <string_view>

#include "parsers/format_driver.h"

namespace obs {

// The variants of its keywords: the newer column names, or the older ones.
inline constexpr int comma_newer_names = 0;
inline constexpr int comma_older_names = 1;

// The label that begins a file's first heading line, "Month/Year: MM/YYYY".
inline constexpr std::string_view qclcd_month_year_label = "Month/Year:";

const FormatDriver& comma_driver();

}  // namespace obs
