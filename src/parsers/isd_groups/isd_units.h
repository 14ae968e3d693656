// Metric values of ISD records in the observation's units (degrees Fahrenheit,
// knots, inches of mercury, inches), each chosen so that pass 1 converts it
// back to the value the record holds, to the last digit its output keeps.
#pragma once

#include <array>

namespace obs {

// The ceiling height from which there is no ceiling, in metres (22000, the
// highest the records give: also the bound of the CIG group's height).
inline constexpr int unlimited_ceiling_metres = 22000;

// A ceiling height in whole metres (0 or more) as the observation's ceiling
// text: the hundreds of feet, halves up, in three digits; "---" (no ceiling)
// from unlimited_ceiling_metres on and for 722 hundreds of feet, the height
// that stands for none.
std::array<char, 3> ceiling_text_of_metres(int metres);

// Tenths of a degree Celsius to degrees Fahrenheit; pass 1 gives back a
// Celsius value that rounds to the same tenth, with the same sign.
float fahrenheit_from_tenths_celsius(int tenths);

// Tenths of a metre per second (0 or more) to knots; pass 1 gives back a speed
// that rounds to the same tenth.
float knots_from_tenths_metres_per_second(int tenths);

// Tenths of a hectopascal (0 or more) to inches of mercury; pass 1 gives back
// the whole millibars of the value, halves rounded up.
float inches_from_tenths_hectopascals(int tenths);

// Tenths of a millimetre (0 or more) to inches; pass 1 gives back the nearest
// hundredth of an inch.
float inches_from_tenths_millimetres(int tenths);

}  // namespace obs
