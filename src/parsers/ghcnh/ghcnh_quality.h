// Whether a GHCNh value is rejected by its quality code. The codes depend on
// the source of the value: the legacy codes of NCEI's sources and those of
// the USAF and other synoptic sources differ, and GHCNh's own checks write
// letters over both.
#pragma once

#include <string_view>

#include "parsers/ghcnh/ghcnh_columns.h"

namespace obs {

// `quality` and `source` as the row gives them (a code of several parts,
// "4;", is judged by its first). A value without a quality code is kept.
bool rejected_by_quality(std::string_view quality, std::string_view source, GhcnhVersion version);

}  // namespace obs
