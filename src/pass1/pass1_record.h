// The values of one pass-1 record: an observation's elements converted to the
// output units (Celsius, metres per second, millibars, ceiling code and height,
// precipitation in hundredths), with the calm rule and the humidity completed.
#pragma once

#include <string_view>

#include "parsers/observation.h"
#include "records/fixed_width.h"

namespace obs {

struct Pass1Values {
  int sky_cover = 99;
  float dry_bulb = 9999.0f;     // degrees Celsius
  float dew_point = 9999.0f;    // degrees Celsius
  int relative_humidity = 999;  // percent
  int pressure = 9999;          // millibars
  int wind_direction = 999;     // degrees; 0 calm
  float wind_speed = 99.9f;     // metres per second
  int ceiling_code = 999;       // hundreds of feet; 998 unlimited
  int ceiling_height = 999999;  // metres; 77777 unlimited
  int precipitation = 99999;    // hundredths
};

// Degrees Fahrenheit below 990 to Celsius; 9999.0 otherwise.
float celsius_from_fahrenheit(float fahrenheit);

// Inches of mercury below 9990 to whole millibars; 9999 otherwise.
int millibars_from_inches(float inches);

// "---" is unlimited (998, 77777), three blanks missing (999, 999999); any
// other text is read as an integer of three columns in hundreds of feet.
// On a conversion error code and height are left untouched.
FieldStatus ceiling_from_text(std::string_view text, int& code, int& height);

// Converts every element; a ceiling text that is not a number gives
// conversion_error and leaves the ceiling values as they were.
FieldStatus convert_observation(const Observation& observation, Pass1Values& values);

}  // namespace obs
