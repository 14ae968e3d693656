// Unit conversions of pass 1, the calm rule on knots, the ceiling text turned
// into code and height, and the relative humidity completed from the
// converted temperatures.
#include "pass1/pass1_record.h"

#include "derived/derived.h"

namespace obs {

float celsius_from_fahrenheit(float fahrenheit) {
  if (fahrenheit < 990.0f) return (fahrenheit - 32.0f) * 5.0f / 9.0f;
  return 9999.0f;
}

int millibars_from_inches(float inches) {
  if (inches < 9990.0f) return round_half_away(inches * 1013.2f / 29.92f);
  return 9999;
}

FieldStatus ceiling_from_text(std::string_view text, int& code, int& height) {
  if (text == "---") {
    code = 998;
    height = 77777;
    return FieldStatus::ok;
  }
  if (text == "   ") {
    code = 999;
    height = 999999;
    return FieldStatus::ok;
  }
  int hundreds = 0;
  if (read_integer_field(text, 3, BlankMode::ignored, hundreds) != FieldStatus::ok) {
    return FieldStatus::conversion_error;
  }
  code = hundreds;
  height = round_half_away(static_cast<float>(hundreds) * 30.48f);
  return FieldStatus::ok;
}

FieldStatus convert_observation(const Observation& observation, Pass1Values& values) {
  values.sky_cover = observation.sky_cover;
  values.dry_bulb = celsius_from_fahrenheit(observation.dry_bulb);
  values.dew_point = celsius_from_fahrenheit(observation.dew_point);
  values.relative_humidity =
      complete_relative_humidity(observation.relative_humidity, values.dry_bulb, values.dew_point);
  float knots = observation.wind_speed;
  if (knots < 990.0f) {
    values.wind_speed = knots * 0.51444f;
  } else {
    knots = 99.9f;
    values.wind_speed = 99.9f;
  }
  values.pressure = millibars_from_inches(observation.pressure);
  values.wind_direction = (knots >= 0.0f && knots < 0.05f) ? 0 : observation.wind_direction;
  values.precipitation = round_half_away(observation.precipitation * 100.0f);
  return ceiling_from_text(observation.ceiling_text, values.ceiling_code, values.ceiling_height);
}

}  // namespace obs
