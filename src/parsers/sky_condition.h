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

// The most cloud layers a sky condition is examined for; later ones are passed over.
inline constexpr int most_cloud_layers = 7;

// The cover rule over cloud layers taken one at a time, lowest first: FEW 1
// and SCT 3 with no ceiling, BKN 7 with the first broken layer's height as the
// ceiling, OVC 10 with its height unless a broken layer gave one, after which
// the layers end; any other cover code ends them too.
class CloudLayers {
 public:
  explicit CloudLayers(SkyCondition& sky) : sky_(sky) {}
  // One layer: its three-letter cover code and its height text (hundreds of
  // feet, at most three characters). false once the layers have ended.
  bool take(std::string_view cover, std::string_view height);

 private:
  SkyCondition& sky_;
  bool ceiling_from_broken_ = false;
};

void set_clear_sky(SkyCondition& sky);     // cover 0, no ceiling
void set_obscured_sky(SkyCondition& sky);  // cover 10, ceiling "000"

// At most most_cloud_layers layers are examined. A field that yields nothing (blank, too
// short, an unknown first code) gives the missing values.
SkyCondition decode_sky_condition(std::string_view field);

}  // namespace obs
