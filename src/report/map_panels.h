// The panels of the heat map, one for each element it draws, each valid or not on a data
// line: what a printout of the map shows missing element by element.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "samson/samson_line_reader.h"

namespace obs::report {

enum class MapPanel { temperature, dew_point, humidity, wind, pressure, sky_cover, ceiling };
inline constexpr int map_panel_count = 7;

struct MapPanelInfo {
  MapPanel panel;
  std::string_view name;  // panel heading: "dew point"
};

inline constexpr std::array<MapPanelInfo, map_panel_count> map_panels{{
    {MapPanel::temperature, "temperature"},
    {MapPanel::dew_point, "dew point"},
    {MapPanel::humidity, "humidity"},
    {MapPanel::wind, "wind"},
    {MapPanel::pressure, "pressure"},
    {MapPanel::sky_cover, "sky cover"},
    {MapPanel::ceiling, "ceiling"},
}};

// One bit per panel: set when the line's value is valid. Wind is
// direction and speed together, a variable direction (990) not counting.
using ValidPanels = std::uint8_t;

ValidPanels valid_panels(const SamsonDataLine& line);
constexpr bool is_valid(ValidPanels valid, MapPanel panel) {
  return (valid >> static_cast<int>(panel)) & 1U;
}

}  // namespace obs::report
