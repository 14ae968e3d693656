// ISD archive records (the DS3505 layout of NOAA's Integrated Surface Data):
// one record a line, the control and mandatory data section of 105 characters
// and the additional data groups, read into the observation.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "parsers/carried_elements.h"
#include "parsers/observation.h"
#include "parsers/report_kind.h"

namespace obs {

// The longest record of the format (its document's maximum record size);
// a line beyond it is not read whole.
inline constexpr std::size_t isd_longest_record = 2844;

// Characters of the control and mandatory data sections, before the additional one.
inline constexpr std::size_t isd_mandatory_length = 105;

enum class IsdStatus {
  ok,
  too_short,     // shorter than its 4-character length field
  wrong_length,  // not 105 characters plus its length field, or longer than isd_longest_record
  not_a_number,  // a field that the layout makes a number holds something else
  unsplit_groups,  // an additional section that does not split into the format's groups
};

// What the input scan needs before it decides to keep a record.
struct IsdControl {
  std::string_view station;    // USAF number, characters 5-10
  std::string_view wban;       // characters 11-15
  std::string_view timestamp;  // YYYYMMDDHHMM, characters 16-27 (UTC)
  bool summary = false;        // report type "SOD  " or "SOM  " (characters 42-46)
  std::size_t stated_length = 0;  // 105 plus the length field of characters 1-4
  ReportKind kind = ReportKind::routine;  // "FM-16" and "SAOSP" are special
  bool metar = false;          // report type "FM-15", the routine METAR
};

// Checks the length field, the record's length and its date and time.
IsdStatus read_isd_control(std::string_view record, IsdControl& control);

// Why a record of wrong_length is refused: both lengths, the format's
// maximum when it is passed, and a hint when the record holds a CR (a file
// whose lines end in CR alone runs its records together).
std::string isd_length_detail(std::string_view record, const IsdControl& control);

// A line that begins as an ISD record does: the 4-digit length, a 6-character
// USAF number, the 5-digit WBAN number and the 12-digit date and time.
// Cheap enough for a hint about the format keyword of a file that fails.
bool looks_like_isd_record(std::string_view line);

// Fills every element of the observation from a record that read_isd_control
// accepted: date and time from `timestamp` (the record's, or the whole hour the
// minute rules made of it, 12 characters), wind, ceiling, temperatures and
// sea-level pressure from the mandatory section, station pressure (MA1), sky
// cover (GF1, else GD1-GD6; GF1's opaque cover apart) and one-hour precipitation (AA1-AA4) from the
// additional section. `sea_level_switch` takes the sea-level pressure.
// On not_a_number the observation may be partly filled.
IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation);
// Values of a record outside the format document's MIN and MAX: how many, and
// the first of them.
struct IsdOutOfRange {
  int count = 0;
  std::string_view element;  // its group and name, "TMP dry bulb"
  std::string_view text;     // as the record holds it
};

// The same; values outside the format document's MIN and MAX (wind direction
// and speed, ceiling, temperatures, sea-level and MA1 station pressure) are
// missing and added to `out_of_range`.
IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, bool sea_level_switch,
                          Observation& observation, IsdOutOfRange& out_of_range);

// Which pressure a record gives: the sea-level pressure, or the station
// pressure of MA1 and, with an elevation ("stnprs"), where MA1 gives none,
// the station pressure of its altimeter setting at that elevation.
struct IsdPressureRule {
  bool sea_level = false;
  std::optional<float> altimeter_elevation;  // metres
};
IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, const IsdPressureRule& pressure,
                          Observation& observation, IsdOutOfRange& out_of_range);
// The same, telling in `carried`, where it is given, which pressures the
// record carries, whichever the rule takes.
IsdStatus read_isd_record(std::string_view record, std::string_view timestamp, const IsdPressureRule& pressure,
                          Observation& observation, IsdOutOfRange& out_of_range, RecordPressures* carried);

}  // namespace obs
