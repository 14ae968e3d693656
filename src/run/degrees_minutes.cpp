// Rounding decimal degrees to degrees and minutes.
#include "run/degrees_minutes.h"

#include <cmath>
#include <cstdio>


namespace obs {

namespace {

// Converts signed decimal degrees to a hemisphere letter, degrees and minutes and back, and
// formats such numbers as text. latitude_of and longitude_of share split and differ only in their
// letters.
constexpr int minutes_per_degree = 60;

DegreesMinutes split(float decimal_degrees, char positive, char negative) {
  const float magnitude = std::fabs(decimal_degrees);
  // Rounding the total minutes, not the fraction, makes the carry come out by itself: 41.995 is
  // 2519.7 minutes, rounded to 2520, which is 42 degrees 0 minutes.
  const long total = std::lround(static_cast<double>(magnitude) * minutes_per_degree);
  DegreesMinutes value;
  value.hemisphere = decimal_degrees < 0.0f ? negative : positive;
  value.degrees = static_cast<int>(total / minutes_per_degree);
  value.minutes = static_cast<int>(total % minutes_per_degree);
  return value;
}

}  // namespace

DegreesMinutes latitude_of(float decimal_degrees) { return split(decimal_degrees, 'N', 'S'); }
DegreesMinutes longitude_of(float decimal_degrees) { return split(decimal_degrees, 'E', 'W'); }

int rounded_minutes(float decimal_degrees) {
  const double magnitude = std::fabs(static_cast<double>(decimal_degrees));
  // Without a carry the same 41.995 gives 60 here, where split gives 0.
  return static_cast<int>(std::lround((magnitude - std::floor(magnitude)) * minutes_per_degree));
}

float decimal_degrees_of(const std::string& hemisphere, int degrees, int minutes) {
  const float magnitude = static_cast<float>(degrees) + static_cast<float>(minutes) / minutes_per_degree;
  return hemisphere == "S" || hemisphere == "W" ? -magnitude : magnitude;
}

std::string padded_number(int value, int width) {
  char text[16];
  // The width is a minimum: 123 in two digits stays "123".
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::string decimal_text(float value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

}  // namespace obs
