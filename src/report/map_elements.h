// The elements the heat map draws a panel for, each valid or not on a data
// line: what a printout of the map shows missing element by element.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "samson/samson_line_reader.h"

namespace obs::report {

enum class MapElement { temperature, dew_point, humidity, wind, pressure, sky_cover, ceiling };
inline constexpr int map_element_count = 7;

struct MapElementInfo {
  MapElement element;
  std::string_view name;  // panel heading: "dew point"
};

inline constexpr std::array<MapElementInfo, map_element_count> map_elements{{
    {MapElement::temperature, "temperature"},
    {MapElement::dew_point, "dew point"},
    {MapElement::humidity, "humidity"},
    {MapElement::wind, "wind"},
    {MapElement::pressure, "pressure"},
    {MapElement::sky_cover, "sky cover"},
    {MapElement::ceiling, "ceiling"},
}};

// One bit per map element: set when the line's value is valid. Wind is
// direction and speed together, a variable direction (990) not counting.
using MapValidElements = std::uint8_t;

MapValidElements map_valid_elements(const SamsonDataLine& line);
constexpr bool is_valid(MapValidElements valid, MapElement element) {
  return (valid >> static_cast<int>(element)) & 1U;
}

}  // namespace obs::report
