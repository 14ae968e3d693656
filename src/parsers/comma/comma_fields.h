// Comma-delimited observation lines: the fields at the located columns turned
// into the elements of the observation, and the report type code.
#pragma once

#include <string>
#include <string_view>

#include "parsers/carried_elements.h"
#include "parsers/comma/column_table.h"
#include "parsers/observation.h"
#include "parsers/out_of_range.h"

namespace obs {

enum class ParseStatus {
  ok,
  conversion_error,   // a numeric field that is not a number
  unknown_sky_layer,  // a sky-condition layer of a cover code the format does not list
};

// Writes day, hour, minute, sky cover, ceiling text, temperatures, wind,
// pressure, precipitation and relative humidity into obs, and the two
// characters of the report type into report_type. A numeric field that is not
// a number gives conversion_error (the observation may be partly written), a
// sky condition with an unknown layer unknown_sky_layer (obs as it was).
// The pressure read (sea-level with the switch on, else station) is kept only
// with keep_pressure; otherwise every line's pressure is missing.
ParseStatus parse_comma_line(std::string_view line, const ColumnTable& columns, NameSet names,
                             bool sea_level_switch, Observation& obs, std::string& report_type,
                             bool keep_pressure = false);

// What the reading of a line tells its caller besides the elements.
struct CommaLineRead {
  std::string_view date_field;  // the text of the Date field, a view into the line
  std::string_view unknown_sky_layer;  // unknown_sky_layer: that layer, a view into the line
  RecordOutOfRange out_of_range;  // numbers outside their element's range, taken as missing
  RecordPressures pressures;      // the pressure fields that hold a value, whichever is kept
};

// The same, telling the text of the line's Date field, so that the caller can
// compare it with the heading's month, and the values out of range: a number
// outside its element's range (parsers/element_ranges.h), or a dew point
// above the dry bulb, is missing.
ParseStatus parse_comma_line(std::string_view line, const ColumnTable& columns, NameSet names,
                             bool sea_level_switch, Observation& obs, std::string& report_type,
                             CommaLineRead& read, bool keep_pressure = false);

}  // namespace obs
