// The sky-condition text of a comma-delimited line ("CLR", "VV005",
// "FEW020 SCT035CB BKN050") turned into sky cover and ceiling text.
#pragma once

#include <array>
#include <string_view>

#include "derived/missing_values.h"

namespace obs {

struct SkyCondition {
  int sky_cover = sky_cover_missing;             // tenths
  std::array<char, 3> ceiling_text{' ', ' ', ' '};  // "---" none, "000" obscured, blanks missing

  std::string_view ceiling() const { return {ceiling_text.data(), ceiling_text.size()}; }
};

// At most seven layers are examined. A field that yields nothing (blank, too
// short, an unknown first code) gives the missing values.
SkyCondition decode_sky_condition(std::string_view field);

}  // namespace obs
