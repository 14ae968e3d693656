// Sky condition of a comma-delimited line: clear, vertical visibility, or a run
// of cloud layers, each a cover code, a height in hundreds of feet and an
// optional suffix (CB, TCU), separated by blanks.
#include "parsers/sky_condition.h"

#include <algorithm>

#include "parsers/parser_text.h"

namespace obs {
namespace {

void set_ceiling(SkyCondition& sky, std::string_view text) {
  sky.ceiling_text = observed_ceiling_missing_characters;
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 3), sky.ceiling_text.begin());
}

// Characters 4-6 of a layer: its height.
std::string_view layer_height(std::string_view layer) {
  return layer.size() > 3 ? layer.substr(3, 3) : std::string_view{};
}

// The text after a layer: its characters up to the blanks that end it, and
// those blanks, are gone.
std::string_view after_layer(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && text[k] != ' ') ++k;
  if (k == text.size()) return {};
  while (k < text.size() && text[k] == ' ') ++k;
  return text.substr(k);
}

// The layer at the start of text: its characters up to the first blank.
std::string_view first_layer(std::string_view text) { return text.substr(0, text.find(' ')); }

void decode_layers(std::string_view text, SkyCondition& sky) {
  CloudLayers layers(sky);
  for (int layer = 0; layer < most_cloud_layers; ++layer) {
    const std::string_view rest = trim_right(text);
    if (rest.empty()) return;
    if (rest.size() < 3 || !is_layer_cover(text.substr(0, 3))) {
      sky.unknown_layer = first_layer(rest);
      return;
    }
    if (!layers.take(text.substr(0, 3), layer_height(text))) return;
    text = after_layer(text);
  }
}

}  // namespace

bool CloudLayers::take(std::string_view cover, std::string_view height, int given_tenths) {
  const auto tenths = [given_tenths](int of_code) { return given_tenths == sky_cover_missing ? of_code : given_tenths; };
  const bool few = equal_inline(cover, "FEW");
  if (few || equal_inline(cover, "SCT")) {
    sky_.sky_cover = tenths(few ? tenths_.few : tenths_.scattered);
    set_ceiling(sky_, observed_ceiling_none);
    return true;
  }
  if (equal_inline(cover, "BKN")) {
    sky_.sky_cover = tenths(tenths_.broken);
    if (!ceiling_from_broken_) set_ceiling(sky_, height);
    ceiling_from_broken_ = true;
    return true;
  }
  if (equal_inline(cover, "OVC")) {
    sky_.sky_cover = tenths(tenths_.overcast);
    if (!ceiling_from_broken_) set_ceiling(sky_, height);
  }
  return false;
}

bool is_layer_cover(std::string_view cover) {
  return equal_inline(cover, "FEW") || equal_inline(cover, "SCT") || equal_inline(cover, "BKN") ||
         equal_inline(cover, "OVC");
}

void set_clear_sky(SkyCondition& sky) {
  sky.sky_cover = 0;
  set_ceiling(sky, observed_ceiling_none);
}

void set_obscured_sky(SkyCondition& sky) {
  sky.sky_cover = 10;
  set_ceiling(sky, "000");
}

SkyCondition decode_sky_condition(std::string_view field) {
  SkyCondition sky;
  if (equal_inline(field.substr(0, 3), "CLR")) {
    set_clear_sky(sky);
  } else if (equal_inline(field.substr(0, 2), "VV")) {
    set_obscured_sky(sky);
  } else {
    decode_layers(field, sky);
  }
  return sky;
}

}  // namespace obs
