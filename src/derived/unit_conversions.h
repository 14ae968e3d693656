// The unit conversions of pass 1: degrees Fahrenheit to Celsius, knots to
// metres per second, inches of mercury to whole millibars, inches of
// precipitation to hundredths; and the readers' Celsius to Fahrenheit and miles per
// hour to knots.
#pragma once

namespace obs {

// Pass 1's factors, which the readers of metric values undo: metres per
// second in a knot, and the millibars and inches of mercury of one standard
// atmosphere (millibars = inches × 1013.2 / 29.92).
inline constexpr float metres_per_second_in_a_knot = 0.51444f;
inline constexpr float standard_atmosphere_millibars = 1013.2f;
inline constexpr float standard_atmosphere_inches = 29.92f;

// Knots in a mile per hour: the wind speeds of the abbreviated records and
// the comma-delimited files are whole miles per hour, which the readers turn
// into the knots the observation holds.
inline constexpr float knots_in_a_mile_per_hour = 0.86839f;

// Degrees Fahrenheit below 990 to Celsius; 9999.0 otherwise.
float celsius_from_fahrenheit(float fahrenheit);

// Degrees Celsius to Fahrenheit, as the readers turn a Celsius column.
float fahrenheit_from_celsius(float celsius);

// Knots below 990 to metres per second; 99.9 otherwise.
float metres_per_second_from_knots(float knots);

// Inches of mercury below 9990 to whole millibars; 9999 otherwise, and when
// the millibars do not fit an int.
int millibars_from_inches(float inches);

// The millibars before rounding to whole ones (inches below 9990).
float millibars_unrounded(float inches);

// Inches to the nearest hundredth, halves away from zero; 99999 when it does not fit an int.
int hundredths_from_inches(float inches);

}  // namespace obs
