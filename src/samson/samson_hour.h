// The values of one hour as the SAMSON writer takes them.
#pragma once

#include "derived/missing_values.h"

namespace obs {

// The four digits of a two-digit SAMSON year: 60 to 99 are 1960 to 1999, 00 to
// 59 are 2000 to 2059.
constexpr int full_year(int two_digit_year) {
  return two_digit_year >= 60 ? 1900 + two_digit_year : 2000 + two_digit_year;
}

// One hour of a SAMSON file; a default hour is all-missing.
struct SamsonHour {
  int year = 0;   // two digits
  int month = 0;
  int day = 0;
  int hour = 0;   // 1 to 24
  int sky_cover = sky_cover_missing;                 // tenths: total and opaque cover
  float dry_bulb = temperature_missing;              // degrees Celsius
  float dew_point = temperature_missing;             // degrees Celsius
  int relative_humidity = humidity_missing;          // percent
  int pressure = pressure_missing;                   // millibars
  int wind_direction = wind_direction_missing;       // degrees; 0 calm
  float wind_speed = wind_speed_missing;             // metres per second
  int ceiling_height = ceiling_height_missing;       // metres; 77777 unlimited
  int precipitation = precipitation_missing;         // hundredths
};

}  // namespace obs
