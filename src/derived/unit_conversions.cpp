// The unit conversions of pass 1, in single precision.
#include "derived/unit_conversions.h"

#include "derived/derived.h"
#include "derived/missing_values.h"

namespace obs {

namespace {

constexpr float knots_in_metres_per_second = 0.51444f;

}  // namespace

float celsius_from_fahrenheit(float fahrenheit) {
  if (fahrenheit < observed_temperature_missing_from) return (fahrenheit - 32.0f) * 5.0f / 9.0f;
  return temperature_missing;
}

float metres_per_second_from_knots(float knots) {
  if (knots < observed_wind_speed_missing_from) return knots * knots_in_metres_per_second;
  return wind_speed_missing;
}

float millibars_unrounded(float inches) { return inches * 1013.2f / 29.92f; }

int millibars_from_inches(float inches) {
  if (inches < observed_pressure_missing_from) return round_half_away(millibars_unrounded(inches), pressure_missing);
  return pressure_missing;
}

int hundredths_from_inches(float inches) { return round_half_away(inches * 100.0f, precipitation_missing); }

}  // namespace obs
