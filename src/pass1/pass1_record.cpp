// Unit conversions of pass 1, the calm rule on knots, the ceiling text turned
// into code and height, and the relative humidity completed from the
// converted temperatures.
#include "pass1/pass1_record.h"

#include "derived/derived.h"
#include "derived/missing_values.h"
#include "records/ascii_text.h"

namespace obs {

FieldStatus convert_observation(const Observation& observation, Pass1Values& values) {
  values.sky_cover = observation.sky_cover;
  const int opaque = observation.opaque_sky_cover;
  // The total stands in for the opaque cover when either one is missing or both are equal: total 7
  // with opaque 7 gives opaque_as_total, total 7 with opaque 4 keeps 4.
  values.opaque_sky_cover =
      opaque == sky_cover_missing || opaque == observation.sky_cover || observation.sky_cover == sky_cover_missing
          ? opaque_as_total
          : opaque;
  values.dry_bulb = celsius_from_fahrenheit(observation.dry_bulb);
  values.dew_point = celsius_from_fahrenheit(observation.dew_point);
  // Needs the two Celsius values set just above, so it must stay after them.
  values.relative_humidity =
      complete_relative_humidity(observation.relative_humidity, values.dry_bulb, values.dew_point);
  float knots = observation.wind_speed;
  values.wind_speed = metres_per_second_from_knots(knots);
  // The stored speed is already converted from the speed as read; this replacement reaches only
  // the calm test below, which decides whether the observed direction is overridden.
  if (knots >= observed_wind_speed_missing_from) knots = wind_speed_missing;
  values.pressure = millibars_from_inches(observation.pressure);
  values.wind_direction = is_calm(knots) ? calm_direction : observation.wind_direction;
  values.precipitation = hundredths_from_inches(observation.precipitation);
  // Runs last, so when the ceiling text fails to convert, every other element has already been set
  // and only the status reports the failure.
  return ceiling_from_text(observation.ceiling_text, values.ceiling_code, values.ceiling_height);
}

}  // namespace obs
