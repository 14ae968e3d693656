// Which elements of one data line are valid.
#include "report/report_elements.h"

namespace obs::report {

namespace {

// Packs the validity of one data line into a bit per Element, placed by element_index. A direction
// of 990 clears both WDIR and WIND although the field itself holds a readable value, so the
// direction test runs before the bits are joined.
ValidElements bit(Element element, bool valid) {
  return static_cast<ValidElements>(valid ? 1U << element_index(element) : 0U);
}

}  // namespace

bool variable_direction(const SamsonDataLine& line) {
  return line.valid(SamsonField::wind_direction) && line.integer(SamsonField::wind_direction) == variable_wind_direction;
}

ValidElements valid_elements(const SamsonDataLine& line) {
  // With direction 990 and a valid speed, WSPD is set while WDIR and WIND stay clear.
  bool direction = line.valid(SamsonField::wind_direction) && !variable_direction(line);
  bool speed = line.valid(SamsonField::wind_speed);
  return bit(Element::wind_direction, direction) | bit(Element::wind_speed, speed) |
         bit(Element::dry_bulb, line.valid(SamsonField::dry_bulb)) |
         bit(Element::sky_cover, line.valid(SamsonField::total_sky_cover)) |
         bit(Element::relative_humidity, line.valid(SamsonField::relative_humidity)) |
         bit(Element::pressure, line.valid(SamsonField::pressure)) | bit(Element::wind, direction && speed);
}

bool is_complete(ValidElements valid) {
  // Unjudged elements are passed over, so an hour lacking RH and PRES can be complete.
  for (const ElementInfo& info : elements)
    if (info.judged && !is_valid(valid, info.element)) return false;
  return true;
}

}  // namespace obs::report
