// Hints at the format keyword of a file whose first line belongs to another
// input layout than the keyword reads, for the messages of a file that fails.
#pragma once

#include <string>
#include <string_view>

#include "pass1/run_settings.h"

namespace obs {

enum class OtherLayout { none, isd, lcd, qclcd };

// The layout the first line of a file shows when it is not the one the
// keyword reads: an ISD record, LCD column names or a QCLCD heading
// ("Month/Year: ..."). A cheap look at the line only.
OtherLayout other_layout_of(std::string_view first_line, const RunSettings& settings);

// "its first line looks like an ISD record: use the format keyword td3505"
// and so on; empty for none.
std::string keyword_hint(OtherLayout layout);

}  // namespace obs
