// The station pressure that an altimeter setting stands for. The altimeter
// setting is the pressure to which an altimeter is set so that, on the ground
// at the station, it reads the station's elevation; an altimeter reads the
// pressure altitude of the ICAO standard atmosphere, so the setting A and the
// station pressure P at elevation H are tied by
//     A^n = P^n + H * L * p0^n / T0,   n = R * L / g0,
// with the standard atmosphere's p0 = 1013.25 hPa, T0 = 288.15 K,
// L = 0.0065 K/m, g0 = 9.80665 m/s2 and R = 287.05287 J/(kg K). The readers of
// ISD, LCD and newer formats use it where a report gives the altimeter
// setting but no station pressure.
#pragma once

#include <optional>

namespace obs {

// Hectopascals in an inch of mercury (at 0 °C and standard gravity), for an
// altimeter setting given in inches.
inline constexpr double hectopascals_per_inch_of_mercury = 33.8639;

// P = (A^n - H * L * p0^n / T0)^(1/n), hPa, from the altimeter setting in
// hPa and the elevation in metres; none when the setting is not positive or
// the elevation lies above the top of its column. In double precision, as
// the relative humidity: the callers round the result to the tenths the
// reports give, which the last bits of a power in single precision would move.
std::optional<double> station_pressure_from_altimeter(double altimeter_hpa, double elevation_m);

}  // namespace obs
