// The elements whose completeness the report counts, and which of them the
// verdict judges: wind direction, wind speed, temperature, sky cover, and
// wind direction with speed together.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "derived/missing_values.h"
#include "samson/samson_line_reader.h"

namespace obs::report {

enum class CountedElement { wind_direction, wind_speed, dry_bulb, sky_cover, relative_humidity, pressure, wind };
inline constexpr int element_count = 7;

struct CountedElementInfo {
  CountedElement element;
  std::string_view label;  // column heading: "WDIR"
  std::string_view name;   // "wind direction"
  bool judged;             // part of the verdict
};

inline constexpr std::array<CountedElementInfo, element_count> counted_elements{{
    {CountedElement::wind_direction, "WDIR", "wind direction", true},
    {CountedElement::wind_speed, "WSPD", "wind speed", true},
    {CountedElement::dry_bulb, "TEMP", "dry-bulb temperature", true},
    {CountedElement::sky_cover, "SKY", "total sky cover", true},
    {CountedElement::relative_humidity, "RH", "relative humidity", false},
    {CountedElement::pressure, "PRES", "pressure", false},
    {CountedElement::wind, "WIND", "wind direction and speed together", true},
}};

constexpr int element_index(CountedElement element) { return static_cast<int>(element); }

// One bit per element: set when the hour's value is valid.
using ValidElements = std::uint8_t;

// A wind direction of 990 is variable: no direction, as pass 2 treats it, so
// neither WDIR nor WIND counts it as valid.
inline constexpr int variable_wind_direction = wind_direction_variable;
inline constexpr std::string_view variable_direction_note =
    "A wind direction of 990 (variable) counts as not valid for WDIR and WIND.";
bool variable_direction(const SamsonDataLine& line);

ValidElements valid_elements(const SamsonDataLine& line);
constexpr bool is_valid(ValidElements valid, CountedElement element) {
  return (valid >> element_index(element)) & 1U;
}
// Every judged element valid.
bool is_complete(ValidElements valid);

}  // namespace obs::report
