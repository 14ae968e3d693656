// Global-hourly CSV rows into the observation, each group decoded as the ISD
// reader decodes it in a fixed-width record.
#include "parsers/isd_csv/isd_csv_record.h"

#include "parsers/isd_csv/isd_csv_fields.h"
#include "parsers/isd_groups/isd_additional_groups.h"
#include "parsers/isd_groups/isd_group_numbers.h"
#include "parsers/isd_groups/isd_group_values.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

// A whole CIG group: height, quality, determination, CAVOK.
constexpr std::size_t ceiling_group_length = 8;

// The texts of the mandatory groups when their field is empty: every value missing.
constexpr std::string_view wind_group_missing = "9999999999";
constexpr std::string_view ceiling_group_missing = "99999999";
constexpr std::string_view temperature_group_missing = "+99999";
constexpr std::string_view pressure_group_missing = "999999";

// Makes an empty field of isd_csv_no_column and of an index past the row's end, so group() treats
// an absent column like an empty one.
std::string_view field_at(const std::vector<std::string_view>& fields, std::size_t column) {
  return column < fields.size() ? fields[column] : std::string_view{};
}

// An empty text is not a number: the loop alone would accept it.
bool all_digits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

}  // namespace

bool isd_csv_timestamp(std::string_view date, std::string& timestamp) {
  constexpr std::size_t date_length = 19;  // 2014-01-01T00:51:00
  date = trim_blanks(date);
  // The length is tested first, which keeps the indexes up to 16 within the text.
  if (date.size() != date_length || date[4] != '-' || date[7] != '-' || date[10] != 'T' || date[13] != ':' ||
      date[16] != ':') {
    return false;
  }
  // "2014-01-01T00:51:00" becomes "201401010051"; the seconds are left out.
  timestamp.assign(date.substr(0, 4)).append(date.substr(5, 2)).append(date.substr(8, 2));
  timestamp.append(date.substr(11, 2)).append(date.substr(14, 2));
  // Looks at the twelve characters kept and tests for digits, not for the range of a month or an
  // hour. On false from here `timestamp` has already been overwritten.
  return all_digits(timestamp);
}

// The view returned points into `text` or at `missing`, so groups in use together need a string
// each, left alone until they are decoded. For MA1, "10132,5,10050,5" joins to "101325100505", the
// 12 characters its layout asks for; one character fewer sets the fault.
std::string_view IsdCsvElements::group(std::string_view field, std::string& text, std::size_t length,
                                       std::string_view missing, std::string_view name, IsdCsvRowNotes& notes) {
  // The missing text skips the length check, so it must itself fit the layout the decoder expects.
  // For the additional groups it is "", which stands for a group not given.
  if (trim_blanks(field).empty()) return missing;
  join_subfields(field, text);
  // The first fault of a row is the one told; a later group does not replace it.
  if (text.size() != length && notes.fault.empty()) {
    notes.fault = "the field " + std::string(name) + " holds \"" + std::string(field) + "\", not a group of " +
                  std::to_string(length) + " characters";
  }
  return text;
}

// Works in two passes: first all groups are joined and checked, then they are decoded.
// `notes.fault` must be empty on entry, since any text in it ends the call with false after the
// first pass.
bool IsdCsvElements::read(const std::vector<std::string_view>& fields, const IsdCsvColumns& columns, bool sea_level,
                          Observation& observation, IsdCsvRowNotes& notes, std::optional<float> altimeter_elevation) {
  const auto field = [&](IsdCsvColumn column) { return field_at(fields, columns[column]); };
  const std::string_view wind =
      group(field(IsdCsvColumn::wind), wind_, isd_wind_group_length, wind_group_missing, "WND", notes);
  const std::string_view ceiling =
      group(field(IsdCsvColumn::ceiling), ceiling_, ceiling_group_length, ceiling_group_missing, "CIG", notes);
  const std::string_view dry_bulb =
      group(field(IsdCsvColumn::dry_bulb), dry_bulb_, isd_value_group_length, temperature_group_missing, "TMP", notes);
  const std::string_view dew_point =
      group(field(IsdCsvColumn::dew_point), dew_point_, isd_value_group_length, temperature_group_missing, "DEW", notes);
  const std::string_view sea_level_text =
      group(field(IsdCsvColumn::sea_level), sea_level_, isd_value_group_length, pressure_group_missing, "SLP", notes);

  IsdGroups groups;
  groups.station_pressure = group(field(IsdCsvColumn::station_pressure), station_pressure_,
                                  isd_group_length("MA1"), "", "MA1", notes);
  groups.sky_condition =
      group(field(IsdCsvColumn::sky_condition), sky_condition_, isd_group_length("GF1"), "", "GF1", notes);
  // Sized before any view is taken: growing the vector later could move the strings and leave the
  // views in `groups` dangling.
  sky_layers_.resize(columns.sky_layers.size());
  for (std::size_t k = 0; k < columns.sky_layers.size() && groups.sky_layer_count < groups.sky_layers.size(); ++k) {
    const std::string_view layer =
        group(field_at(fields, columns.sky_layers[k]), sky_layers_[k], isd_group_length("GD1"), "", "GD", notes);
    // Empty layers leave no gap: with GD1 empty and GD2 filled, the GD2 text becomes layer 0.
    if (!layer.empty()) groups.sky_layers[groups.sky_layer_count++] = layer;
  }
  precipitation_.resize(columns.precipitation.size());
  for (std::size_t k = 0;
       k < columns.precipitation.size() && groups.precipitation_count < groups.precipitation.size(); ++k) {
    const std::string_view amount = group(field_at(fields, columns.precipitation[k]), precipitation_[k],
                                          isd_group_length("AA1"), "", "AA", notes);
    if (!amount.empty()) groups.precipitation[groups.precipitation_count++] = amount;
  }
  // Nothing has been written to the observation yet, so a row with a group of the wrong length
  // leaves it as it was.
  if (!notes.fault.empty()) return false;

  IsdNumbers numbers;
  read_wind_group(wind, numbers, observation);
  // The CSV field also carries the characters after the part the decoder takes, so the group is
  // cut to that part.
  read_ceiling_group(ceiling.substr(0, isd_ceiling_group_length), numbers, observation);
  observation.dry_bulb = read_dry_bulb_group(dry_bulb, numbers);
  observation.dew_point = read_dew_point_group(dew_point, numbers);
  // Decoded whichever pressure is wanted: its number counts for numbers.ok, and the carried
  // pressures below need it.
  const float sea_level_pressure = read_sea_level_group(sea_level_text, numbers);
  read_station_pressure_into(groups, sea_level ? std::nullopt : altimeter_elevation, numbers, observation);
  // Comes after the station pressure so that the sea-level value stands when it is the one asked
  // for.
  if (sea_level) observation.pressure = sea_level_pressure;
  if (notes.wants_pressures) notes.pressures = isd_carried_pressures(sea_level_pressure, groups);
  observation.sky_cover = read_sky_cover(groups, numbers);
  observation.opaque_sky_cover = read_opaque_cover(groups, numbers);
  observation.precipitation = read_precipitation(groups, numbers);
  // No column gives humidity. It is set all the same, because the reader uses one observation for
  // all rows and never clears it.
  observation.relative_humidity = humidity_missing;
  if (numbers.implausible > 0) {
    notes.out_of_range.add(numbers.first_implausible_element, numbers.first_implausible_text);
    // Set after add(), so that the count ends as the row's total while the first value alone is
    // named: three implausible values give one text and a count of 3.
    notes.out_of_range.count = numbers.implausible;
  }
  // Unlike a wrong length, this is known only after decoding, when the observation already holds
  // values of the row.
  if (!numbers.ok) notes.fault = "a group holds a value that is not a number";
  return numbers.ok;
}

}  // namespace obs
