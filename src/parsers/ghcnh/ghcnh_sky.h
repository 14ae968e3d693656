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
  std::array<char, 3> ceiling{' ', ' ', ' '};  // hundreds of feet; "---" none, blanks missing
};

GhcnhSky read_ghcnh_sky(const GhcnhRow& row, GhcnhValues& values);

// The tenths of a layer's cover text ("BKN:07", "OVC:08;", "CLR:00;"): by its
// oktas where it gives them (the okta table), else by its code (FEW 2, SCT 4,
// BKN 7, OVC 10, VV 10, CLR 0). none for a partial obscuration or a text of
// neither; `ceiling` tells whether the layer makes a ceiling.
struct GhcnhLayerCover {
  int tenths = sky_cover_missing;
  bool ceiling = false;
  bool readable = false;
};
GhcnhLayerCover ghcnh_layer_cover(std::string_view text);

}  // namespace obs
