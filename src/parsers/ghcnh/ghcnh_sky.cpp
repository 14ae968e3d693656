// Sky cover and ceiling of a GHCNh row.
#include "parsers/ghcnh/ghcnh_sky.h"

#include <algorithm>
#include <optional>

#include "derived/derived.h"
#include "derived/sky_cover.h"
#include "parsers/isd_groups/isd_units.h"
#include "parsers/parser_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// Oktas in tenths by the table of derived/sky_cover.h; 10 (partly obscured) gives none.
constexpr int partly_obscured_oktas = 10;
constexpr int broken_oktas_from = 5;  // 5 to 8 broken or overcast, 9 obscured: a ceiling
constexpr int obscured_oktas = 9;
// Total cover codes of sky_condition beyond the oktas: scattered, broken and overcast, thin to dark.
constexpr int scattered_from = 11, broken_from = 14, overcast_from = 17, highest_code = 19;
constexpr int scattered_tenths = tenths_of_layer(LayerCover::scattered);
constexpr int broken_tenths = tenths_of_layer(LayerCover::broken);
constexpr int overcast_tenths = tenths_of_layer(LayerCover::overcast);


struct CodeTenths {
  std::string_view code;
  int tenths;
  bool ceiling;
};
constexpr std::array<CodeTenths, 7> code_tenths = {{
    {"CLR", tenths_of_layer(LayerCover::clear), false}, {"SKC", tenths_of_layer(LayerCover::clear), false},
    {"FEW", tenths_of_layer(LayerCover::few), false},   {"SCT", scattered_tenths, false},
    {"BKN", broken_tenths, true},                       {"OVC", overcast_tenths, true},
    {"VV", tenths_of_layer(LayerCover::obscured), true},
}};

// The tenths of a sky_condition code (00 to 19); none for 10 and codes outside the table.
std::optional<int> condition_tenths(std::string_view text) {
  int code = 0;
  if (!read_plain_integer(text, code) || code < 0 || code > highest_code || code == partly_obscured_oktas) {
    return std::nullopt;
  }
  if (code <= obscured_oktas) return tenths_from_oktas(code);
  if (code >= overcast_from) return overcast_tenths;
  return code >= broken_from ? broken_tenths : (code >= scattered_from ? scattered_tenths : 0);
}

// The element's height in whole metres, from 0; none below, counted out of
// range. `name` names the field in a fault.
std::optional<int> metres_of(const GhcnhElementColumns& element, std::string_view name, GhcnhValues& values) {
  const std::optional<float> height = values.number(element, name);
  if (!height) return std::nullopt;
  const std::optional<int> metres = nearest_int(*height);
  if (!metres || *metres < 0) {
    values.out_of_range(element);
    return std::nullopt;
  }
  return std::min(*metres, unlimited_ceiling_metres);
}

// What a set of layers gives: the highest cover, and the lowest ceiling.
struct LayerSky {
  bool given = false;
  int cover = sky_cover_missing;
  std::optional<int> ceiling_metres;
  bool ceiling_layer = false;  // a broken, overcast or obscured layer, with its height or not
};

LayerSky read_layers(const GhcnhLayers& layers, GhcnhOktas oktas, GhcnhValues& values) {
  LayerSky sky;
  for (std::size_t k = 0; k < layers.count; ++k) {
    const std::optional<std::string_view> text = values.accepted_text(layers.layer[k].cover);
    if (!text) continue;
    const GhcnhLayerCover cover = ghcnh_layer_cover(*text, oktas);
    if (!cover.readable) {
      values.fault("a sky cover layer", *text);
      return sky;
    }
    if (cover.tenths == sky_cover_missing) continue;
    sky.given = true;
    if (sky.cover == sky_cover_missing || cover.tenths > sky.cover) sky.cover = cover.tenths;
    if (!cover.ceiling) continue;
    sky.ceiling_layer = true;
    const std::optional<int> metres = metres_of(layers.layer[k].base_height, "a sky cover base height", values);
    if (!metres) continue;
    if (!sky.ceiling_metres || *metres < *sky.ceiling_metres) sky.ceiling_metres = *metres;
  }
  return sky;
}

// The part of a code of several parts ("08;06;07"), empty when it is not there.
std::string_view part(std::string_view text, std::size_t index) {
  for (std::size_t k = 0; k < index; ++k) {
    const std::size_t at = text.find(';');
    if (at == std::string_view::npos) return {};
    text.remove_prefix(at + 1);
  }
  return text.substr(0, text.find(';'));
}

}  // namespace

GhcnhLayerCover ghcnh_layer_cover(std::string_view text, GhcnhOktas oktas) {
  GhcnhLayerCover cover;
  const std::size_t colon = text.find(':');
  const std::size_t semicolon = text.find(';');
  const std::string_view code = text.substr(0, std::min(colon, semicolon));
  std::string_view oktas_text;
  if (oktas == GhcnhOktas::after_colon && colon != std::string_view::npos) {
    oktas_text = text.substr(colon + 1, semicolon == std::string_view::npos ? semicolon : semicolon - colon - 1);
  } else if (oktas == GhcnhOktas::after_semicolon && semicolon != std::string_view::npos) {
    oktas_text = text.substr(semicolon + 1);
  }
  if (!oktas_text.empty()) {
    int value = 0;
    if (!read_plain_integer(oktas_text, value) || value < 0 || value > partly_obscured_oktas) return cover;
    cover.readable = true;
    if (value == partly_obscured_oktas) return cover;
    cover.tenths = tenths_from_oktas(value);
    cover.ceiling = value >= broken_oktas_from;
    return cover;
  }
  for (const CodeTenths& entry : code_tenths) {
    if (code == entry.code) return {entry.tenths, entry.ceiling, true};
  }
  cover.readable = code == "X";  // partial obscuration: no cover
  return cover;
}

GhcnhSky read_ghcnh_sky(const GhcnhRow& row, GhcnhValues& values) {
  GhcnhSky sky;
  const GhcnhOktas summation_oktas =
      row.columns.version == GhcnhVersion::v1_0_1 ? GhcnhOktas::after_colon : GhcnhOktas::after_semicolon;
  LayerSky layers = read_layers(row.columns.summation, summation_oktas, values);
  const bool from_summation = layers.given;
  if (!from_summation) layers = read_layers(row.columns.layers, GhcnhOktas::after_colon, values);
  if (!values.ok()) return sky;

  std::optional<int> total;
  if (const std::optional<std::string_view> condition =
          values.accepted_text(row.columns.at(GhcnhElement::sky_condition))) {
    total = condition_tenths(part(*condition, 0));
    if (const std::optional<int> opaque = condition_tenths(part(*condition, 1))) sky.opaque_cover = *opaque;
  }
  sky.cover = from_summation || !total ? layers.cover : *total;

  const std::optional<int> ceiling =
      metres_of(row.columns.at(GhcnhElement::ceiling_height), "the field ceiling_height", values);
  if (ceiling) {
    sky.ceiling = ceiling_text_of_metres(*ceiling);
  } else if (layers.ceiling_metres) {
    sky.ceiling = ceiling_text_of_metres(*layers.ceiling_metres);
  } else if ((layers.given && !layers.ceiling_layer) || (!layers.given && total == 0)) {
    sky.ceiling = observed_ceiling_none_characters;
  }
  return sky;
}

}  // namespace obs
