// Which of the map's elements a data line gives.
#include "report/map_panels.h"

#include "report/report_elements.h"

namespace obs::report {

namespace {

// Packs the validity of a data line's values into one bit per heat map panel. bit shifts a 1 to
// the panel's position in MapPanel and valid_panels joins the results with OR, so the enum's order
// decides which bit is_valid reads.
ValidPanels bit(MapPanel element, bool valid) {
  return static_cast<ValidPanels>(valid ? 1U << static_cast<int>(element) : 0U);
}

}  // namespace

ValidPanels valid_panels(const SamsonDataLine& line) {
  // Taken from valid_elements so that the panel follows the report's own rule for wind.
  bool wind = is_valid(valid_elements(line), CountedElement::wind);
  return bit(MapPanel::temperature, line.valid(SamsonField::dry_bulb)) |
         bit(MapPanel::dew_point, line.valid(SamsonField::dew_point)) |
         bit(MapPanel::humidity, line.valid(SamsonField::relative_humidity)) | bit(MapPanel::wind, wind) |
         bit(MapPanel::pressure, line.valid(SamsonField::pressure)) |
         bit(MapPanel::sky_cover, line.valid(SamsonField::total_sky_cover)) |
         bit(MapPanel::ceiling, line.valid(SamsonField::ceiling_height));
}

}  // namespace obs::report
