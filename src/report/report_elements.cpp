// Which elements of one data line are valid.
#include "report/report_elements.h"

namespace obs::report {

namespace {

// Reduces a data line to a byte with one bit per counted element, which is_complete then tests
// against the judged flags. The bit position is the element's enum value, so dry_bulb is 1 << 2 =
// 4.
ValidElements bit(CountedElement element, bool valid) {
  return static_cast<ValidElements>(valid ? 1U << element_index(element) : 0U);
}

}  // namespace

// Validity is asked first, so the integer is read only from a field that holds a value.
bool variable_direction(const SamsonDataLine& line) {
  return line.valid(SamsonField::wind_direction) && line.integer(SamsonField::wind_direction) == variable_wind_direction;
}

ValidElements valid_elements(const SamsonDataLine& line) {
  // A variable direction clears both the direction bit and the combined wind bit, while wind speed
  // keeps its own.
  bool direction = line.valid(SamsonField::wind_direction) && !variable_direction(line);
  bool speed = line.valid(SamsonField::wind_speed);
  return bit(CountedElement::wind_direction, direction) | bit(CountedElement::wind_speed, speed) |
         bit(CountedElement::dry_bulb, line.valid(SamsonField::dry_bulb)) |
         bit(CountedElement::sky_cover, line.valid(SamsonField::total_sky_cover)) |
         bit(CountedElement::relative_humidity, line.valid(SamsonField::relative_humidity)) |
         bit(CountedElement::pressure, line.valid(SamsonField::pressure)) | bit(CountedElement::wind, direction && speed);
}

// Elements not judged are passed over, so a missing pressure or humidity leaves the hour complete.
bool is_complete(ValidElements valid) {
  for (const CountedElementInfo& info : counted_elements)
    if (info.judged && !is_valid(valid, info.element)) return false;
  return true;
}

}  // namespace obs::report
