// Which of the map's elements a data line gives.
#include "report/map_elements.h"

#include "report/report_elements.h"

namespace obs::report {

namespace {

// Packs the validity of the map's elements into one byte, with each bit at the position of its
// enum value, which is where is_valid looks for it. A line with just temperature (0) and wind (3)
// valid gives 1 + 8 = 9. The byte has room for eight elements.
MapValidElements bit(MapElement element, bool valid) {
  return static_cast<MapValidElements>(valid ? 1U << static_cast<int>(element) : 0U);
}

}  // namespace

MapValidElements map_valid_elements(const SamsonDataLine& line) {
  bool wind = is_valid(valid_elements(line), Element::wind);
  return bit(MapElement::temperature, line.valid(SamsonField::dry_bulb)) |
         bit(MapElement::dew_point, line.valid(SamsonField::dew_point)) |
         bit(MapElement::humidity, line.valid(SamsonField::relative_humidity)) | bit(MapElement::wind, wind) |
         bit(MapElement::pressure, line.valid(SamsonField::pressure)) |
         bit(MapElement::sky_cover, line.valid(SamsonField::total_sky_cover)) |
         bit(MapElement::ceiling, line.valid(SamsonField::ceiling_height));
}

}  // namespace obs::report
