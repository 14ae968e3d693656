// Quantities the input does not carry: relative humidity from the temperatures,
// ceiling height from the ceiling code, and the vector mean of four directions.
#pragma once

#include <optional>

namespace obs {

// Humidity below 900 comes back unchanged; otherwise it is computed from the
// dry-bulb and dew-point temperatures (degrees Celsius, 9000 or more missing),
// or 999 when one of them is missing or the result is not a finite number
// that fits an int.
int complete_relative_humidity(int humidity, float dry_bulb, float dew_point);

// Hundreds of feet to whole metres, halves away from zero; 999999 (missing)
// for a height that does not fit an int.
int ceiling_metres(int hundreds_of_feet);

// The ceiling code in hundreds of feet to metres: 999 gives 999999
// (missing), 998 gives 77777 (unlimited), any other code ceiling_metres.
int convert_ceiling(int ceiling_code);

// Vector mean rounded to ten degrees: 10 to 360 (north is 360), 0 only when
// the four directions cancel exactly.
int wind_direction_mean(int d1, int d2, int d3, int d4);

// Nearest integer, halves away from zero; nothing when value is not finite or
// its nearest integer does not fit an int. Every conversion of a real to an
// integer goes through here, so none is undefined.
std::optional<int> nearest_int(double value);

// nearest_int, or `unfit` when there is none.
int round_half_away(double value, int unfit);

}  // namespace obs
