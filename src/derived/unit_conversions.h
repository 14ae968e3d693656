// The unit conversions of pass 1: degrees Fahrenheit to Celsius, knots to
// metres per second, inches of mercury to whole millibars, inches of
// precipitation to hundredths.
#pragma once

namespace obs {

// Degrees Fahrenheit below 990 to Celsius; 9999.0 otherwise.
float celsius_from_fahrenheit(float fahrenheit);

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
