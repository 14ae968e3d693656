// Sky cover and ceiling of a GHCNh row: the METAR summation layers
// (sky_cover_summation_n of 1.1.0, sky_cover_n of 1.0.1), else the total of
// sky_condition, else the other layers (sky_cover_layer_n); the ceiling from
// ceiling_height, else the lowest broken, overcast or obscured layer.
#pragma once

#include <array>

#include "derived/missing_values.h"
#include "parsers/ghcnh/ghcnh_values.h"

namespace obs {

struct GhcnhSky {
  int cover = sky_cover_missing;         // tenths
  int opaque_cover = sky_cover_missing;  // tenths, where sky_condition gives it
  std::array<char, 3> ceiling = observed_ceiling_missing_characters;  // hundreds of feet; "---" none
};

GhcnhSky read_ghcnh_sky(const GhcnhRow& row, GhcnhValues& values);

// How a layer's cover text gives its oktas: after the colon ("BKN:07", the
// discrete layers of 1.1.0 and every layer of 1.0.1), or after the semicolon
// (the summation layers of 1.1.0: "BKN:07;07", the number after the colon a
// code of its category, the oktas only where the station reported them).
enum class GhcnhOktas { after_colon, after_semicolon };

// The tenths of a layer's cover text: by its oktas where it gives them (the
// okta table), else by its code (FEW 2, SCT 4, BKN 7, OVC 10, VV 10, CLR 0).
// none for a partial obscuration; `ceiling` tells whether the layer makes a
// ceiling; not `readable` for a text of neither.
struct GhcnhLayerCover {
  int tenths = sky_cover_missing;
  bool ceiling = false;
  bool readable = false;
};
GhcnhLayerCover ghcnh_layer_cover(std::string_view text, GhcnhOktas oktas);

}  // namespace obs
