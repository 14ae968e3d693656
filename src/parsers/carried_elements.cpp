// The cause of an element missing in every hour written, from what the
// records read carry of it.
#include "parsers/carried_elements.h"

namespace obs {

namespace {

std::string carried_but_not_taken(const std::string& share) {
  return "the records carry it (" + share + "), but no hour written took one: out of range, or outside the hours "
         "written";
}

}  // namespace

std::string CarriedElements::share(long count, std::string_view records) const {
  return "in " + std::to_string(count) + " of the " + std::to_string(records_) + " " + std::string(records);
}

MissingElementCause CarriedElements::cause(WholeElement element, const PressureTaken& taken,
                                           std::string_view records) const {
  long carried = 0;
  switch (element) {
    case WholeElement::pressure: return pressure_cause(taken, records);
    case WholeElement::dry_bulb: carried = dry_bulb_; break;
    case WholeElement::dew_point: carried = dew_point_; break;
    case WholeElement::wind_speed: carried = wind_speed_; break;
    case WholeElement::sky_cover: carried = sky_cover_; break;
  }
  if (records_ == 0) return {};
  if (carried > 0) return {carried_but_not_taken(share(carried, records)), false};
  if (element == WholeElement::sky_cover) {
    return {"the records carry none (the automated stations of some networks report no clouds)", false};
  }
  return {"the records carry none", false};
}

// A pressure the run does not take is named with the keyword that takes it;
// under stnprs a format that computes the station pressure of an altimeter
// setting takes that too.
MissingElementCause CarriedElements::pressure_cause(const PressureTaken& taken, std::string_view records) const {
  if (records_ == 0) return {};
  if (pressure_taken_ > 0) return {carried_but_not_taken(share(pressure_taken_, records)), false};
  const bool altimeter_unused = altimeter_setting_ > 0 && taken.format_computes_from_altimeter &&
                                !taken.computed_from_altimeter;
  const std::string altimeter_part =
      "the altimeter setting " + share(altimeter_setting_, records) + ", of which stnprs computes the station pressure";
  if (!taken.sea_level) {
    if (station_pressure_ > 0) return {carried_but_not_taken(share(station_pressure_, records)), false};
    std::string text;
    if (altimeter_unused) text = altimeter_part;
    if (sea_level_pressure_ > 0) {
      if (!text.empty()) text += ", and ";
      text += "the sea-level pressure " + share(sea_level_pressure_, records) + ", which slpprs takes";
    }
    if (!text.empty()) return {"the records carry no station pressure, but " + text, true};
  } else {
    if (sea_level_pressure_ > 0) return {carried_but_not_taken(share(sea_level_pressure_, records)), false};
    if (station_pressure_ > 0) {
      return {"the records carry no sea-level pressure, but the station pressure " +
                  share(station_pressure_, records) + ", which stnprs takes",
              true};
    }
    if (altimeter_setting_ > 0 && taken.format_computes_from_altimeter) {
      return {"the records carry no sea-level pressure, but " + altimeter_part, true};
    }
  }
  if (altimeter_setting_ > 0 && !taken.format_computes_from_altimeter) {
    return {"the records carry only the altimeter setting (" + share(altimeter_setting_, records) +
                "), which no pressure keyword takes",
            false};
  }
  if (altimeter_setting_ > 0) return {carried_but_not_taken(share(altimeter_setting_, records)), false};
  return {"the records carry no pressure", false};
}

}  // namespace obs
