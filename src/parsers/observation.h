// The one run-wide observation record into which the parsers write the values
// of each input line. It is never cleared between lines.
#pragma once

#include <string>

namespace obs {

struct Observation {
  int year = 0;    // two digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int sky_cover = 0;                 // tenths; 99 missing
  std::string ceiling_text = "   ";  // 3 characters; "---" none, "000" obscured, blanks missing
  float dry_bulb = 0.0f;             // degrees Fahrenheit; 999.0 missing
  float dew_point = 0.0f;            // degrees Fahrenheit; 999.0 missing
  int wind_direction = 0;            // degrees; 999 missing
  float wind_speed = 0.0f;           // knots; 999.0 missing
  float pressure = 0.0f;             // inches of mercury; 9999.0 missing
  float precipitation = 0.0f;        // as read
  int relative_humidity = 0;         // percent; 999 missing
};

}  // namespace obs
