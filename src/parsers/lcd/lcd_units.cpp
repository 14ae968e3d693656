// Unit conversions of LCD values into the observation's units.
#include "parsers/lcd/lcd_units.h"

#include <cmath>

#include "derived/derived.h"
#include "derived/unit_conversions.h"

namespace obs {
namespace {

// Scales single values in float arithmetic without keeping any state; the two speed conversions
// share one divisor, and only the pressure conversion rounds before it scales.
constexpr float mph_to_metres_per_second = 0.44704f;
constexpr float millimetres_per_inch = 25.4f;
constexpr float metres_per_hundred_feet = 30.48f;
constexpr float largest_rounded_pressure = 1.0e6f;  // beyond it the value is not a pressure anyway

}  // namespace

float knots_from_mph(float mph) { return mph * (mph_to_metres_per_second / metres_per_second_in_a_knot); }

float knots_from_metres_per_second(float metres_per_second) {
  return metres_per_second / metres_per_second_in_a_knot;
}

float inches_from_hectopascals(float hectopascals) {
  float whole = hectopascals;
  // A NaN fails this comparison, as does a magnitude of 1.0e6 or more; such a value skips the
  // rounding and is only scaled.
  if (std::fabs(hectopascals) < largest_rounded_pressure) whole = static_cast<float>(round_half_away(hectopascals, 0));
  return whole * standard_atmosphere_inches / standard_atmosphere_millibars;
}

float inches_from_millimetres(float millimetres) { return millimetres / millimetres_per_inch; }

// 5 hundred metres give 5 × 100 / 30.48, about 16.4 hundreds of feet.
float hundreds_of_feet_from_hundreds_of_metres(float hundreds_of_metres) {
  return hundreds_of_metres * 100.0f / metres_per_hundred_feet;
}

}  // namespace obs
