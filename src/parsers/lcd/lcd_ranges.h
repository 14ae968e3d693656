// The values an LCD element can take; a number outside them is missing.
// Temperatures, humidity, direction and speed by what the weather allows,
// pressures by the bounds of the ISD format document (stations high in the
// mountains read near 600 hPa).
#pragma once

namespace obs::lcd_range {

inline constexpr float lowest_temperature_celsius = -90.0f;  // dry bulb and dew point
inline constexpr float highest_temperature_celsius = 60.0f;
inline constexpr int lowest_humidity = 0;                    // percent
inline constexpr int highest_humidity = 100;
inline constexpr int lowest_direction = 0;                   // degrees; 990 is a variable wind
inline constexpr int highest_direction = 360;
inline constexpr int variable_direction = 990;
inline constexpr float lowest_speed = 0.0f;
inline constexpr float lowest_station_pressure_hpa = 450.0f;
inline constexpr float highest_station_pressure_hpa = 1090.0f;
inline constexpr float lowest_sea_level_pressure_hpa = 860.0f;
inline constexpr float highest_sea_level_pressure_hpa = 1090.0f;

}  // namespace obs::lcd_range
