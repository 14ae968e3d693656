// Sky cover in tenths from what a report gives: a cover in oktas, or the
// cover code of a cloud layer (few, scattered, broken, overcast, obscured).
// The readers of ISD, LCD and newer formats share these tables; the
// comma-delimited (QCLCD) layers keep their own (parsers/sky_condition.h).
#pragma once

#include <array>
#include <cstddef>

#include "derived/missing_values.h"

namespace obs {

// Oktas 0 to 8 in tenths; 9 (sky obscured, or the cover cannot be
// estimated) is 10. sky_cover_missing for anything else.
inline constexpr int tenths_from_oktas(int oktas) {
  constexpr std::array<int, 10> tenths = {0, 1, 3, 4, 5, 6, 8, 9, 10, 10};
  if (oktas < 0 || oktas >= static_cast<int>(tenths.size())) return sky_cover_missing;
  return tenths[static_cast<std::size_t>(oktas)];
}

// The cover code of a layer that gives no oktas: few (1 to 2 oktas) 2,
// scattered (3 to 4) 4, broken (5 to 7) 7, overcast and obscured 10, the
// tenths AERMET's own ISD reader gives the same codes.
enum class LayerCover { clear, few, scattered, broken, overcast, obscured };

inline constexpr int tenths_of_layer(LayerCover cover) {
  switch (cover) {
    case LayerCover::clear: return 0;
    case LayerCover::few: return 2;
    case LayerCover::scattered: return 4;
    case LayerCover::broken: return 7;
    case LayerCover::overcast:
    case LayerCover::obscured: return 10;
  }
  return sky_cover_missing;
}

}  // namespace obs
