// The sky-condition text of a comma-delimited line ("CLR", "VV005",
// "FEW020 SCT035CB BKN050") turned into sky cover and ceiling text.
#pragma once

#include <array>
#include <string_view>

#include "derived/missing_values.h"
#include "derived/sky_cover.h"

namespace obs {

struct SkyCondition {
  int sky_cover = sky_cover_missing;             // tenths
  std::array<char, 3> ceiling_text = observed_ceiling_missing_characters;  // "---" none, "000" obscured
  // The first layer examined whose cover code the format does not list (a
  // view into the field, up to the blank after it); empty when there is none.
  std::string_view unknown_layer;

  std::string_view ceiling() const { return {ceiling_text.data(), ceiling_text.size()}; }
};

// The most cloud layers a sky condition is examined for; later ones are passed over.
inline constexpr int most_cloud_layers = 7;

// The tenths of the cover codes FEW, SCT, BKN and OVC in a format's layers.
struct LayerTenths {
  int few;
  int scattered;
  int broken;
  int overcast;
};

// Comma-delimited (QCLCD) layers: FEW 1, SCT 3, BKN 7, OVC 10.
inline constexpr LayerTenths comma_layer_tenths{1, 3, 7, 10};
// Layers of the other formats that give no oktas: FEW 2, SCT 4, BKN 7, OVC 10
// (derived/sky_cover.h).
inline constexpr LayerTenths layer_code_tenths{tenths_of_layer(LayerCover::few),
                                               tenths_of_layer(LayerCover::scattered),
                                               tenths_of_layer(LayerCover::broken),
                                               tenths_of_layer(LayerCover::overcast)};

// The cover rule over cloud layers taken one at a time, lowest first: FEW and
// SCT with no ceiling, BKN with the first broken layer's height as the
// ceiling, OVC with its height unless a broken layer gave one, after which
// the layers end; any other cover code ends them too. Each layer's cover in
// tenths is the table's for its code, or the one the layer gives in oktas.
class CloudLayers {
 public:
  explicit CloudLayers(SkyCondition& sky, const LayerTenths& tenths = comma_layer_tenths)
      : sky_(sky), tenths_(tenths) {}
  // One layer: its three-letter cover code, its height text (hundreds of
  // feet, at most three characters) and, where the layer gives one, its cover
  // in tenths. false once the layers have ended.
  bool take(std::string_view cover, std::string_view height, int given_tenths = sky_cover_missing);

 private:
  SkyCondition& sky_;
  LayerTenths tenths_;
  bool ceiling_from_broken_ = false;
};

void set_clear_sky(SkyCondition& sky);     // cover 0, no ceiling
void set_obscured_sky(SkyCondition& sky);  // cover 10, ceiling "000"

// Whether a layer's three-letter cover code is FEW, SCT, BKN or OVC.
bool is_layer_cover(std::string_view cover);

// At most most_cloud_layers layers are examined. A blank field gives the
// missing values; a layer examined whose code is none of CLR, VV (first
// only), FEW, SCT, BKN and OVC, or a text too short to hold one, is the
// unknown layer, and the layers end before it.
SkyCondition decode_sky_condition(std::string_view field);

}  // namespace obs
