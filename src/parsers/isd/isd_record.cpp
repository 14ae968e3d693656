// ISD archive records into the observation: the mandatory section's groups by
// column, the additional groups by identifier, each decoded by isd_groups/.
#include "parsers/isd/isd_record.h"

#include <algorithm>
#include <cstddef>

#include "parsers/isd_groups/isd_additional_groups.h"
#include "parsers/isd_groups/isd_group_values.h"
#include "parsers/parser_text.h"
#include "records/decimal_text.h"
#include "records/record_io.h"

namespace obs {

namespace {

constexpr std::size_t mandatory_length = isd_mandatory_length;
constexpr std::size_t length_field = 4;

// A field of the record by its 1-based first column and width.
std::string_view field(std::string_view record, std::size_t column, std::size_t width) {
  // `column` counts from 1 and substr from 0, hence the minus one. substr throws when the start
  // lies past the end and cuts a width that overruns it, so callers check the record's length
  // first.
  return record.substr(column - 1, width);
}

// The sign is tested apart because a length such as "-012" or "+012" must be refused, though it
// may read as an integer.
bool has_sign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

// Digits only.
bool unsigned_number(std::string_view text, int& value) { return !has_sign(text) && read_plain_integer(text, value); }

// The 1-based first columns of the mandatory section's groups.
constexpr std::size_t wind_column = 61;
constexpr std::size_t ceiling_column = 71;
// The last three groups start six columns apart, so the one at 100 ends at 105, the end of the
// mandatory section.
constexpr std::size_t dry_bulb_column = 88;
constexpr std::size_t dew_point_column = 94;
constexpr std::size_t sea_level_column = 100;

}  // namespace

// The checks run from cheap to specific, and each makes the next one possible. The views put in
// `control` point into `record` and last only as long as its text does.
IsdStatus read_isd_control(std::string_view record, IsdControl& control) {
  int variable_length = 0;
  if (record.size() < length_field) return IsdStatus::too_short;
  if (!unsigned_number(record.substr(0, length_field), variable_length)) return IsdStatus::not_a_number;
  // Set before the length is compared, since isd_length_detail() reports it for a refused record.
  // A length field of "0042" makes 105 + 42 = 147 characters.
  control.stated_length = mandatory_length + static_cast<std::size_t>(variable_length);
  // Past this line the record has at least 105 characters, so the fixed columns below can be cut
  // without further checks.
  if (record.size() != control.stated_length || record.size() > isd_longest_record) return IsdStatus::wrong_length;
  int date_time = 0;
  // Twelve digits would overflow an int, so date and time are tested as 8 and 4 digits. The value
  // itself is dropped: this shows only that they are numbers, not that the month or hour exists.
  if (!unsigned_number(field(record, 16, 8), date_time) || !unsigned_number(field(record, 24, 4), date_time)) {
    return IsdStatus::not_a_number;
  }
  control.station = field(record, 5, 6);
  control.wban = field(record, 11, 5);
  control.timestamp = field(record, 16, 12);
  const std::string_view report_type = field(record, 42, 5);
  // The field is five characters wide, so the three-letter types are compared with their two
  // trailing blanks.
  control.summary = equal_inline(report_type, "SOD  ") || equal_inline(report_type, "SOM  ");
  control.kind = report_kind_of(report_type);
  control.metar = equal_inline(report_type, "FM-15");
  return IsdStatus::ok;
}

std::string isd_length_detail(std::string_view record, const IsdControl& control) {
  std::string detail = "the record has " + std::to_string(record.size()) + " characters, its length field makes " +
                       std::to_string(control.stated_length);
  // Either length can pass the maximum: a long line, or a short one whose length field claims too
  // much.
  if (std::max(record.size(), control.stated_length) > isd_longest_record) {
    detail += " (a record has at most " + std::to_string(isd_longest_record) + ")";
  }
  if (holds_carriage_return(record)) detail += "; " + std::string(carriage_return_hint);
  return detail;
}

bool looks_like_isd_record(std::string_view line) {
  // 4 + 6 + 5 + 12 = 27 characters; a shorter line is turned away before field() cuts it.
  constexpr std::size_t start_length = length_field + 6 + 5 + 12;
  if (line.size() < start_length) return false;
  const auto all_of = [line](std::size_t column, std::size_t width, auto test) {
    const std::string_view text = field(line, column, width);
    return std::all_of(text.begin(), text.end(), test);
  };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto digit_or_letter = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
  // The WBAN number and the date and time adjoin, so columns 11 to 27 are tested as one run of 17
  // digits.
  return all_of(1, length_field, digit) && all_of(5, 6, digit_or_letter) && all_of(11, 5 + 12, digit);
}

IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation) {
  IsdOutOfRange out_of_range;
  return read_isd_record(record, timestamp, sea_level_switch, observation, out_of_range);
}

IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation, IsdOutOfRange& out_of_range) {
  // Without an elevation no station pressure is worked out from an altimeter setting.
  return read_isd_record(record, timestamp, {sea_level_switch, std::nullopt}, observation, out_of_range);
}

IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, const IsdPressureRule& pressure,
                          Observation& observation, IsdOutOfRange& out_of_range) {
  return read_isd_record(record, timestamp, pressure, observation, out_of_range, nullptr);
}

// The other overloads end here. The groups share `numbers`, which is judged only after the last of
// them, so a bad field does not stop the rest from being read.
IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, const IsdPressureRule& pressure,
                          Observation& observation, IsdOutOfRange& out_of_range, RecordPressures* carried) {
  set_timestamp_time(timestamp, observation);

  IsdNumbers numbers;
  read_wind_group(field(record, wind_column, isd_wind_group_length), numbers, observation);
  read_ceiling_group(field(record, ceiling_column, isd_ceiling_group_length), numbers, observation);
  observation.dry_bulb = read_dry_bulb_group(field(record, dry_bulb_column, isd_value_group_length), numbers);
  observation.dew_point = read_dew_point_group(field(record, dew_point_column, isd_value_group_length), numbers);
  // Read whichever pressure is wanted, because `carried` reports it too.
  const float sea_level = read_sea_level_group(field(record, sea_level_column, isd_value_group_length), numbers);

  const auto variable_length = static_cast<std::size_t>(digits_value({record.data(), 4}));
  const IsdGroups groups = find_isd_groups(record.substr(mandatory_length, variable_length));
  read_station_pressure_into(groups, pressure.sea_level ? std::nullopt : pressure.altimeter_elevation, numbers,
                             observation);
  // Must follow the station pressure, which it replaces.
  if (pressure.sea_level) observation.pressure = sea_level;
  if (carried != nullptr) *carried = isd_carried_pressures(sea_level, groups);
  observation.sky_cover = read_sky_cover(groups, numbers);
  observation.opaque_sky_cover = read_opaque_cover(groups, numbers);
  observation.precipitation = read_precipitation(groups, numbers);
  // No group read here gives humidity; an observation used again for the next record would
  // otherwise keep an old value.
  observation.relative_humidity = humidity_missing;
  // Only the first value is kept while the count adds up over calls: two in one record and one in
  // the next give 3, still with the first record's text.
  if (numbers.implausible > 0 && out_of_range.count == 0) {
    out_of_range.element = numbers.first_implausible_element;
    out_of_range.text = numbers.first_implausible_text;
  }
  out_of_range.count += numbers.implausible;
  // A bad number outranks a section that does not split when a record has both.
  if (!numbers.ok) return IsdStatus::not_a_number;
  return groups.unsplit_identifier.empty() ? IsdStatus::ok : IsdStatus::unsplit_groups;
}

}  // namespace obs
