// Unit conversions of LCD values into the observation's units.
#include "parsers/lcd_units.h"

#include <cmath>

#include "derived/derived.h"

namespace obs {
namespace {

// Scales LCD values by fixed factors in float arithmetic, without any state. Speeds and pressures
// are divided by the factors pass 1 multiplies with, so that its conversion undoes this one. No
// function tests for a missing-value marker: 999.0 would be scaled like a reading.
constexpr float knots_to_metres_per_second = 0.51444f;  // pass 1's factor
constexpr float mph_to_metres_per_second = 0.44704f;
constexpr float millibars_per_inch_numerator = 1013.2f;  // pass 1: inches × 1013.2 / 29.92
constexpr float millibars_per_inch_denominator = 29.92f;
constexpr float millimetres_per_inch = 25.4f;
constexpr float metres_per_hundred_feet = 30.48f;
constexpr float largest_rounded_pressure = 1.0e6f;  // beyond it the value is not a pressure anyway

}  // namespace

// 10 mph give 10 × 0.44704 / 0.51444, about 8.69 knots.
float knots_from_mph(float mph) { return mph * (mph_to_metres_per_second / knots_to_metres_per_second); }

float knots_from_metres_per_second(float metres_per_second) {
  return metres_per_second / knots_to_metres_per_second;
}

float fahrenheit_from_celsius(float celsius) { return celsius * 1.8f + 32.0f; }

float inches_from_hectopascals(float hectopascals) {
  float whole = hectopascals;
  // 966.5 becomes 967 here and then about 28.56 inches; a NaN fails the comparison and passes
  // through unrounded.
  if (std::fabs(hectopascals) < largest_rounded_pressure) whole = static_cast<float>(round_half_away(hectopascals, 0));
  return whole * millibars_per_inch_denominator / millibars_per_inch_numerator;
}

float inches_from_millimetres(float millimetres) { return millimetres / millimetres_per_inch; }

float hundreds_of_feet_from_hundreds_of_metres(float hundreds_of_metres) {
  return hundreds_of_metres * 100.0f / metres_per_hundred_feet;
}

}  // namespace obs
