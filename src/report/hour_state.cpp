// Classifying hours for the heat map.
#include "report/hour_state.h"

namespace obs::report {

// Asks the unfilled file first, so an hour complete there never counts as filled. The hour must
// lie within the period, as at() does not check it.
HourState hour_state(const ReportInputs& inputs, long hour) {
  if (is_complete(inputs.unfilled_hours.at(hour).valid)) return HourState::complete;
  if (inputs.filled_hours && is_complete(inputs.filled_hours->at(hour).valid)) return HourState::filled;
  return HourState::missing;
}

std::string lacking_elements(const ReportInputs& inputs, long hour) {
  const HourGrid& grid = inputs.filled_hours ? *inputs.filled_hours : inputs.unfilled_hours;
  std::string lacking;
  for (const CountedElementInfo& info : counted_elements) {
    // Wind is skipped because it combines direction and speed.
    if (!info.judged || info.element == CountedElement::wind || !grid.missing(hour, info.element)) continue;
    lacking += (lacking.empty() ? "" : ", ") + std::string(info.label);
    // Read from the same grid, so a direction that filling has supplied is not listed.
    if (info.element == CountedElement::wind_direction && grid.at(hour).variable_direction) lacking += " (variable)";
  }
  return lacking;
}

}  // namespace obs::report
