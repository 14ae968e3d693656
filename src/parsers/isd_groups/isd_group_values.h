// The elements of ISD groups in the observation's units. The mandatory groups
// are given as their characters stand in a fixed-width record (in the
// comma-separated form, the same characters once the commas are taken out);
// an element is missing when it holds its missing value or its quality code
// is 3 or 7 (erroneous).
#pragma once

#include <string_view>

#include "parsers/isd_groups/isd_additional_groups.h"
#include "parsers/isd_groups/isd_group_numbers.h"
#include "parsers/observation.h"

namespace obs {

// WND: direction (3), quality, type code, speed in m/s x 10 (4), quality.
inline constexpr std::size_t isd_wind_group_length = 10;
// CIG from its start: height in metres (5), quality.
inline constexpr std::size_t isd_ceiling_group_length = 6;
// TMP, DEW: sign and C x 10 (5), quality. SLP: hPa x 10 (5), quality.
inline constexpr std::size_t isd_value_group_length = 6;

// Wind direction and speed; calm (type C) and variable (type V without a
// direction) as the observation holds them.
void read_wind_group(std::string_view wind, IsdNumbers& numbers, Observation& observation);
// The ceiling text: hundreds of feet, three digits; "---" no ceiling, blanks missing.
void read_ceiling_group(std::string_view ceiling, IsdNumbers& numbers, Observation& observation);
float read_dry_bulb_group(std::string_view temperature, IsdNumbers& numbers);
float read_dew_point_group(std::string_view temperature, IsdNumbers& numbers);
float read_sea_level_group(std::string_view pressure, IsdNumbers& numbers);

// From the additional groups: station pressure (MA1), sky cover (GF1, else the
// highest of GD1-GD6), GF1's opaque cover, one-hour precipitation (AA1-AA4).
float read_station_pressure(const IsdGroups& groups, IsdNumbers& numbers);
int read_sky_cover(const IsdGroups& groups, IsdNumbers& numbers);
int read_opaque_cover(const IsdGroups& groups, IsdNumbers& numbers);
float read_precipitation(const IsdGroups& groups, IsdNumbers& numbers);

}  // namespace obs
