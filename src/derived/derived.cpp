// Relative humidity from the temperatures, ceiling height from the ceiling
// code, and the vector mean of four wind directions: pure computations.
#include "derived/derived.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "derived/missing_values.h"

namespace obs {

namespace {

constexpr double feet_per_hundred_in_metres = 30.48;

// Exponent of the Magnus form of the saturation vapour pressure (base 10).
double magnus_exponent(float celsius) {
  const double t = celsius;
  return 7.5 * t / (237.7 + t);
}

struct UnitVector {
  float sine;
  float cosine;
};

// Sine and cosine of a direction in degrees, exact at the right angles.
UnitVector direction_vector(int degrees) {
  const int reduced = degrees % 360;  // keeps the sign of degrees
  switch (reduced) {
    case 0: return {0.0f, 1.0f};
    case 90: return {1.0f, 0.0f};
    case 180: return {0.0f, -1.0f};
    case 270: return {-1.0f, 0.0f};
    default: break;
  }
  const double radians = reduced * std::numbers::pi / 180.0;
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

}  // namespace

std::optional<int> nearest_int(double value) {
  const double nearest = std::round(value);
  // INT_MIN and INT_MAX + 1 are exact doubles; NaN fails both tests.
  if (!(nearest >= static_cast<double>(INT_MIN) && nearest < static_cast<double>(INT_MAX) + 1.0)) return std::nullopt;
  return static_cast<int>(nearest);
}

int round_half_away(double value, int unfit) { return nearest_int(value).value_or(unfit); }

int complete_relative_humidity(int humidity, float dry_bulb, float dew_point) {
  if (humidity < humidity_missing_from) return humidity;
  if (dry_bulb >= humidity_temperature_missing_from || dew_point >= humidity_temperature_missing_from) {
    return humidity_missing;
  }
  const double exponent = magnus_exponent(dew_point) - magnus_exponent(dry_bulb);
  return round_half_away(100.0 * std::pow(10.0, exponent), humidity_missing);
}

int ceiling_metres(int hundreds_of_feet) {
  return round_half_away(hundreds_of_feet * feet_per_hundred_in_metres, ceiling_height_missing);
}

int convert_ceiling(int ceiling_code) {
  if (ceiling_code == ceiling_code_missing) return ceiling_height_missing;
  if (ceiling_code == ceiling_code_unlimited) return ceiling_height_unlimited;
  return ceiling_metres(ceiling_code);
}

int wind_direction_mean(int d1, int d2, int d3, int d4) {
  const UnitVector v1 = direction_vector(d1);
  const UnitVector v2 = direction_vector(d2);
  const UnitVector v3 = direction_vector(d3);
  const UnitVector v4 = direction_vector(d4);
  // Summed in double in this order, and kept in double.
  const double east = (static_cast<double>(v2.sine) + v1.sine + v3.sine + v4.sine) * 0.25;
  const double north = (static_cast<double>(v2.cosine) + v1.cosine + v3.cosine + v4.cosine) * 0.25;

  if (east == 0.0 && north > 0.0) return 360;
  if (east == 0.0 && north < 0.0) return 180;
  if (north == 0.0 && east > 0.0) return 90;
  if (north == 0.0 && east < 0.0) return 270;
  if (east == 0.0 && north == 0.0) return 0;

  const double angle = std::atan2(east, north) * 180.0 / std::numbers::pi;
  int direction = 10 * round_half_away(angle / 10.0, 0);  // within -18 to 18
  if (direction <= 0) direction += 360;
  return direction;
}

}  // namespace obs
