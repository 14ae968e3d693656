// The cause of an element missing in every hour written, from what the
// records read carry of it.
#include "parsers/carried_elements.h"

namespace obs {

namespace {

// Shared by every branch where some record held the element in the form the run takes, so the loss
// lies between the records and the hours written, not in the choice of keyword.
constexpr const char* carried_but_not_taken =
    "the records carry it, but no hour written took one: out of range, or outside the hours written";

}  // namespace

std::string share_of_records(long count, long records, std::string_view noun) {
  return "in " + std::to_string(count) + " of the " + std::to_string(records) + " " + std::string(noun);
}

// Reached through count() only while an element is still unseen, so records_ stops growing once
// all five bits are set (mask 31).
void CarriedElements::count_unseen(const Observation& obs, RecordPressures pressures) {
  ++records_;
  // Tested before this record's own bits are merged below, so the first record to give the
  // pressure taken is still counted. After it these three counts stand still while records_ may go
  // on, and they are shares of records_ only as long as wants_pressures() holds.
  if (wants_pressures()) {
    station_pressure_ += pressures.station ? 1 : 0;
    sea_level_pressure_ += pressures.sea_level ? 1 : 0;
    altimeter_setting_ += pressures.altimeter ? 1 : 0;
  }
  // Numeric elements count as given below their missing threshold, sky cover when it differs from
  // its one missing value.
  unsigned given = 0;
  if (obs.dry_bulb < observed_temperature_missing_from) given |= seen_bit(WholeElement::dry_bulb);
  if (obs.dew_point < observed_temperature_missing_from) given |= seen_bit(WholeElement::dew_point);
  if (obs.wind_speed < observed_wind_speed_missing_from) given |= seen_bit(WholeElement::wind_speed);
  if (obs.pressure < observed_pressure_missing_from) given |= seen_bit(WholeElement::pressure);
  if (obs.sky_cover != sky_cover_missing) given |= seen_bit(WholeElement::sky_cover);
  // Bits are only ever added, so one record with a value settles that element for the whole run.
  seen_ |= given;
}

MissingElementCause CarriedElements::cause(WholeElement element, const PressureTaken& taken,
                                           std::string_view records) const {
  if (element == WholeElement::pressure) return pressure_cause(taken, records);
  if (records_ == 0) return {};
  if ((seen_ & seen_bit(element)) != 0) return {carried_but_not_taken, false};
  if (element == WholeElement::sky_cover) {
    return {"the records carry none (the automated stations of some networks report no clouds)", false};
  }
  return {"the records carry none", false};
}

// A pressure the run does not take is named with the keyword that takes it;
// under stnprs a format that computes the station pressure of an altimeter
// setting takes that too. The counts are of every record kept, since none
// gave the pressure taken.
MissingElementCause CarriedElements::pressure_cause(const PressureTaken& taken, std::string_view records) const {
  if (records_ == 0) return {};
  // Past this test no record gave the pressure taken, so the three counts and records_ cover the
  // same records and the shares are true.
  if (!wants_pressures()) return {carried_but_not_taken, false};
  const auto share = [&](long count) { return share_of_records(count, records_, records); };
  // True only where the format could compute from the altimeter setting but this run does not; a
  // run that already does so gains nothing from the advice.
  const bool altimeter_unused =
      altimeter_setting_ > 0 && taken.format_computes_from_altimeter && !taken.computed_from_altimeter;
  const std::string altimeter_part =
      "the altimeter setting " + share(altimeter_setting_) + ", of which stnprs computes the station pressure";
  if (!taken.sea_level) {
    // A count above zero here means the field was filled but the observation's pressure still came
    // out missing.
    if (station_pressure_ > 0) return {carried_but_not_taken, false};
    std::string text;
    if (altimeter_unused) text = altimeter_part;
    // Both parts can apply: with 40 lines, all with an altimeter setting and 12 with a sea-level
    // pressure, the text joins "in 40 of the 40 lines" and "in 12 of the 40 lines" with ", and ".
    if (sea_level_pressure_ > 0) {
      if (!text.empty()) text += ", and ";
      text += "the sea-level pressure " + share(sea_level_pressure_) + ", which slpprs takes";
    }
    if (!text.empty()) return {"the records carry no station pressure, but " + text, true};
  } else {
    if (sea_level_pressure_ > 0) return {carried_but_not_taken, false};
    if (station_pressure_ > 0) {
      return {"the records carry no sea-level pressure, but the station pressure " + share(station_pressure_) +
                  ", which stnprs takes",
              true};
    }
    if (altimeter_setting_ > 0 && taken.format_computes_from_altimeter) {
      return {"the records carry no sea-level pressure, but " + altimeter_part, true};
    }
  }
  // Both branches above return when the other pressure was counted, so only the altimeter setting
  // can be left here.
  if (altimeter_setting_ > 0 && !taken.format_computes_from_altimeter) {
    return {"the records carry only the altimeter setting (" + share(altimeter_setting_) +
                "), which no pressure keyword takes",
            false};
  }
  // Left for a station-pressure run that does compute from the altimeter setting, yet got no
  // usable value.
  if (altimeter_setting_ > 0) return {carried_but_not_taken, false};
  return {"the records carry no pressure", false};
}

}  // namespace obs
