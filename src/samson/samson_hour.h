// The values of one hour as the SAMSON writer takes them.
#pragma once

#include "calendar/calendar.h"  // full_year: the four digits of a SAMSON year
#include "derived/missing_values.h"

namespace obs {

// One hour of a SAMSON file; a default hour is all-missing.
struct SamsonHour {
  int year = 0;   // two digits
  int month = 0;
  int day = 0;
  int hour = 0;   // 1 to 24
  int sky_cover = sky_cover_missing;                 // tenths: total cover, and the opaque cover
                                                     // unless opaque_sky_cover gives it
  float dry_bulb = temperature_missing;              // degrees Celsius
  float dew_point = temperature_missing;             // degrees Celsius
  int relative_humidity = humidity_missing;          // percent
  int pressure = pressure_missing;                   // millibars
  int wind_direction = wind_direction_missing;       // degrees; 0 calm
  float wind_speed = wind_speed_missing;             // metres per second
  int ceiling_height = ceiling_height_missing;       // metres; 77777 unlimited
  int precipitation = precipitation_missing;         // hundredths
  int opaque_sky_cover = opaque_as_total;            // tenths; opaque_as_total: the total cover's

  bool operator==(const SamsonHour&) const = default;
};

// The opaque cover of the hour, which most inputs give as the total.
constexpr int opaque_cover_of(const SamsonHour& hour) {
  return hour.opaque_sky_cover == opaque_as_total ? hour.sky_cover : hour.opaque_sky_cover;
}

}  // namespace obs
