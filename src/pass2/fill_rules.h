// The gap-filling rules of pass 2: pure functions of a five-record window and
// the target position (1 to 5) being completed.
#pragma once

#include <array>
#include <optional>

#include "intermediate/intermediate_record.h"

namespace obs {

// Five consecutive hour records as read; position p is window[p - 1].
using Window = std::array<IntermediateRecord, 5>;

// The filled elements, in the order the rules run.
enum class FillElement { sky_cover, ceiling, dry_bulb, relative_humidity, wind_direction, wind_speed, pressure };
inline constexpr int fill_element_count = 7;

// The element's name in insertion lines ("SKY COVER", "CEILING HT", ...).
const char* fill_element_name(FillElement element);

// Made to every record as it is read, before it enters the window: a wind speed
// above 990.0 becomes 99.9 (missing); a speed of 0.0 up to below 0.05 sets the
// direction to 0 (calm).
void adjust_read_record(IntermediateRecord& record);

// Each rule gives the filled value, or nothing when the target's own value is
// not missing or no row of the rule holds.
std::optional<int> fill_sky_cover(const Window& window, int target);
std::optional<int> fill_ceiling(const Window& window, int target);
std::optional<float> fill_dry_bulb(const Window& window, int target);
std::optional<int> fill_relative_humidity(const Window& window, int target);
std::optional<int> fill_wind_direction(const Window& window, int target);
std::optional<float> fill_wind_speed(const Window& window, int target);
std::optional<float> fill_pressure(const Window& window, int target);

// The target's output values after all seven rules, and which of them were filled.
struct FilledTarget {
  IntermediateRecord values;
  std::array<bool, fill_element_count> filled{};
};

FilledTarget apply_fill_rules(const Window& window, int target);

}  // namespace obs
