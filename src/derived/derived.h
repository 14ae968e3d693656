// Quantities the input does not carry: relative humidity from the temperatures,
// ceiling height from the ceiling code, and the vector mean of four directions.
#pragma once

namespace obs {

// Humidity below 900 comes back unchanged; otherwise it is computed from the
// dry-bulb and dew-point temperatures (degrees Celsius, 9000 or more missing),
// or 999 when one of them is missing.
int complete_relative_humidity(int humidity, float dry_bulb, float dew_point);

// Hundreds of feet to metres: 999 gives 999999 (missing), 998 gives 77777 (unlimited).
int convert_ceiling(int ceiling_code);

// Vector mean rounded to ten degrees: 10 to 360 (north is 360), 0 only when
// the four directions cancel exactly.
int wind_direction_mean(int d1, int d2, int d3, int d4);

// Nearest integer, halves away from zero.
int round_half_away(double value);

}  // namespace obs
