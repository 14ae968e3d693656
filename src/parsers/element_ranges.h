// The values an observed element can take; a number outside them is missing.
// Temperatures, humidity, direction and speed by what the weather allows (the
// speed by the ISD format document's MAX, 90 m/s), pressures and precipitation
// by the bounds of that document (stations high in the mountains read near 600 hPa).
#pragma once

#include "derived/unit_conversions.h"

namespace obs::element_range {

inline constexpr float lowest_temperature_celsius = -90.0f;  // dry bulb and dew point
inline constexpr float highest_temperature_celsius = 60.0f;
inline constexpr float lowest_temperature_fahrenheit = -130.0f;  // the same in degrees Fahrenheit
inline constexpr float highest_temperature_fahrenheit = 140.0f;
// A dew point more than this above the dry bulb cannot be (a whole degree
// Fahrenheit beside one converted from tenths of a degree Celsius may lie above it).
inline constexpr float highest_dew_point_excess_fahrenheit = 1.0f;
inline constexpr int lowest_humidity = 0;                    // percent
inline constexpr int highest_humidity = 100;
inline constexpr int lowest_direction = 0;                   // degrees; 990 is a variable wind
inline constexpr int highest_direction = 360;
inline constexpr int variable_direction = 990;
inline constexpr float lowest_speed = 0.0f;
inline constexpr float highest_speed_metres_per_second = 90.0f;
inline constexpr float highest_speed_knots = highest_speed_metres_per_second / metres_per_second_in_a_knot;
inline constexpr float highest_speed_miles_per_hour = highest_speed_knots / knots_in_a_mile_per_hour;
inline constexpr float lowest_station_pressure_hpa = 450.0f;
inline constexpr float highest_station_pressure_hpa = 1090.0f;
inline constexpr float lowest_sea_level_pressure_hpa = 860.0f;
inline constexpr float highest_sea_level_pressure_hpa = 1090.0f;
// A precipitation amount: none below 0, and at most the ISD format document's
// MAX for a depth of liquid precipitation, 999.8 mm (39.36 inches).
inline constexpr float lowest_precipitation = 0.0f;
inline constexpr float highest_precipitation_millimetres = 999.8f;
inline constexpr float highest_precipitation_inches = highest_precipitation_millimetres / 25.4f;

// Hectopascals in inches of mercury, by pass 1's factors.
constexpr float inches_from_hpa(float hpa) { return hpa * standard_atmosphere_inches / standard_atmosphere_millibars; }

}  // namespace obs::element_range
