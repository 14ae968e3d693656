// The elements of ISD groups in the observation's units. The mandatory groups
// are given as their characters stand in a fixed-width record (in the
// comma-separated form, the same characters once the commas are taken out);
// an element is missing when it holds its missing value or its quality code
// is 3 or 7 (erroneous).
#pragma once

#include <optional>
#include <string_view>

#include "parsers/carried_elements.h"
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
// The station pressure at `elevation_m` of MA1's altimeter setting
// (derived/altimeter.h), in the tenths of hPa of the group's pressures;
// missing when MA1 gives no altimeter setting (absent, 99999, erroneous).
float station_pressure_from_altimeter_group(const IsdGroups& groups, float elevation_m, IsdNumbers& numbers);
// The station pressure of MA1 into the observation; where MA1 gives none and
// `altimeter_elevation` is set ("stnprs"), the one of its altimeter setting
// at that elevation, marked in the observation as computed.
void read_station_pressure_into(const IsdGroups& groups, std::optional<float> altimeter_elevation, IsdNumbers& numbers,
                                Observation& observation);
// The pressures a record carries, whichever the run takes: the sea-level
// pressure as read_sea_level_group read it, and MA1's station pressure and
// altimeter setting where they are neither missing nor erroneous.
RecordPressures isd_carried_pressures(float sea_level, const IsdGroups& groups);
int read_sky_cover(const IsdGroups& groups, IsdNumbers& numbers);
int read_opaque_cover(const IsdGroups& groups, IsdNumbers& numbers);
float read_precipitation(const IsdGroups& groups, IsdNumbers& numbers);

}  // namespace obs
