// Decimal degrees as the control record holds them: a hemisphere letter,
// whole degrees and whole minutes, rounded to the nearest minute.
#pragma once

#include <string>

namespace obs {

struct DegreesMinutes {
  char hemisphere = 'N';
  int degrees = 0;
  int minutes = 0;  // 0 to 59: 60 rounded minutes are carried into the degree
};

// Latitude: north positive; longitude: east positive.
DegreesMinutes latitude_of(float decimal_degrees);
DegreesMinutes longitude_of(float decimal_degrees);

// The whole minutes of a fraction of a degree, before any carry: 0.995 gives 60.
int rounded_minutes(float decimal_degrees);

// The decimal degrees of a hemisphere letter, degrees and minutes (S and W negative).
float decimal_degrees_of(const std::string& hemisphere, int degrees, int minutes);

// A whole number in `width` digits, leading zeros added ("05", "097").
std::string padded_number(int value, int width);

// A real with `decimals` decimals ("41.9950").
std::string decimal_text(float value, int decimals);

}  // namespace obs
