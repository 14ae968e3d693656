// Metric and standard LCD values turned into the observation's units (°F,
// knots, inches of mercury, inches, hundreds of feet), chosen so that pass 1's
// conversions give back the file's own value in each SAMSON field.
#pragma once

namespace obs {

// Miles per hour to knots: pass 1's × 0.51444 then gives mph × 0.44704 m/s.
float knots_from_mph(float mph);
// Metres per second to knots, undone by pass 1's × 0.51444.
float knots_from_metres_per_second(float metres_per_second);
// Hectopascals to inches of mercury. The value is first rounded to whole
// hectopascals (halves away from zero), as pass 1 rounds its millibars; a
// whole number lies far from the halves, so pass 1's × 1013.2 / 29.92 gives it
// back exactly, where the tenths (966.5) could come back just below the half.
float inches_from_hectopascals(float hectopascals);
// Millimetres to inches.
float inches_from_millimetres(float millimetres);
// A cloud height in hundreds of metres to hundreds of feet (not rounded).
float hundreds_of_feet_from_hundreds_of_metres(float hundreds_of_metres);

}  // namespace obs
