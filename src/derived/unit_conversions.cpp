// The unit conversions of pass 1, in single precision.
#include "derived/unit_conversions.h"

#include "derived/derived.h"
#include "derived/missing_values.h"

namespace obs {

// A NaN fails the comparison below and so comes out as missing too. For example, 212 gives 180 × 5
// / 9 = 100.
float celsius_from_fahrenheit(float fahrenheit) {
  if (fahrenheit < observed_temperature_missing_from) return (fahrenheit - 32.0f) * 5.0f / 9.0f;
  return temperature_missing;
}

float fahrenheit_from_celsius(float celsius) { return celsius * 1.8f + 32.0f; }

float metres_per_second_from_knots(float knots) {
  if (knots < observed_wind_speed_missing_from) return knots * metres_per_second_in_a_knot;
  return wind_speed_missing;
}

// 30.00 inches gives about 1015.91, which millibars_from_inches rounds to 1016.
float millibars_unrounded(float inches) { return inches * standard_atmosphere_millibars / standard_atmosphere_inches; }

int millibars_from_inches(float inches) {
  if (inches < observed_pressure_missing_from) return round_half_away(millibars_unrounded(inches), pressure_missing);
  return pressure_missing;
}

// The missing code needs no test of its own: 999.99 times 100 rounds to 99999, which is
// precipitation_missing.
int hundredths_from_inches(float inches) { return round_half_away(inches * 100.0f, precipitation_missing); }

}  // namespace obs
