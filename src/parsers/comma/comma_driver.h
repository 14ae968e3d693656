// The driver of comma-delimited QCLCD files.
#pragma once

#include "parsers/format_driver.h"

namespace obs {

// The variants of its keywords: the newer column names, or the older ones.
inline constexpr int comma_newer_names = 0;
inline constexpr int comma_older_names = 1;

const FormatDriver& comma_driver();

}  // namespace obs
