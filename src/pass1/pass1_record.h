// The values of one pass-1 record: an observation's elements converted to the
// output units (Celsius, metres per second, millibars, ceiling code and height,
// precipitation in hundredths), with the calm rule and the humidity completed.
#pragma once

#include <string_view>

#include "derived/unit_conversions.h"
#include "parsers/observation.h"
#include "records/fixed_width.h"
#include "samson/samson_hour.h"

namespace obs {

// The SAMSON values of the hour (its date set by the caller) and the ceiling
// code that the intermediate record carries.
struct Pass1Values : SamsonHour {
  int ceiling_code = ceiling_code_missing;  // hundreds of feet; 998 unlimited
};

// The ceiling text as code and height: ceiling_from_text of parsers/observation.h.

// Converts every element; a ceiling text that is not a number gives
// conversion_error and leaves the ceiling values as they were.
FieldStatus convert_observation(const Observation& observation, Pass1Values& values);

}  // namespace obs
