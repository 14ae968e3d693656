// The standard atmosphere's relation of altimeter setting and station pressure.
#include "derived/altimeter.h"

#include <cmath>

namespace obs {

namespace {

constexpr double sea_level_pressure_hpa = 1013.25;     // p0
constexpr double sea_level_temperature_k = 288.15;     // T0
constexpr double lapse_rate_k_per_m = 0.0065;          // L
constexpr double standard_gravity = 9.80665;           // g0, m/s2
constexpr double dry_air_gas_constant = 287.05287;     // R, J/(kg K)
constexpr double exponent = dry_air_gas_constant * lapse_rate_k_per_m / standard_gravity;  // n, 0.190263

}  // namespace

std::optional<double> station_pressure_from_altimeter(double altimeter_hpa, double elevation_m) {
  if (!(altimeter_hpa > 0.0)) return std::nullopt;
  const double per_metre = lapse_rate_k_per_m * std::pow(sea_level_pressure_hpa, exponent) / sea_level_temperature_k;
  const double base = std::pow(altimeter_hpa, exponent) - elevation_m * per_metre;
  if (!(base > 0.0)) return std::nullopt;
  return std::pow(base, 1.0 / exponent);
}

}  // namespace obs
