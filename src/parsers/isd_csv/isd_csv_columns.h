// The columns of NCEI's global-hourly CSV files (ISD records, one row each,
// the groups as quoted comma-separated fields), found by their names in the
// file's first line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace obs {

inline constexpr std::size_t isd_csv_no_column = static_cast<std::size_t>(-1);

// The columns every row is read by.
enum class IsdCsvColumn : std::size_t {
  station, date, report_type, latitude, longitude, elevation, name, wind, ceiling, dry_bulb, dew_point, sea_level,
  station_pressure, sky_condition, count,
};

struct IsdCsvColumns {
  std::size_t field_count = 0;
  std::array<std::size_t, static_cast<std::size_t>(IsdCsvColumn::count)> at{};
  std::vector<std::size_t> sky_layers;     // GD1 to GD6, in the order of the columns
  std::vector<std::size_t> precipitation;  // AA1 to AA4, in the order of the columns

  std::size_t operator[](IsdCsvColumn column) const { return at[static_cast<std::size_t>(column)]; }
};

// The columns of a header line; none when it is not one: it names STATION,
// DATE, REPORT_TYPE and the mandatory groups WND, CIG, TMP, DEW and SLP.
std::optional<IsdCsvColumns> locate_isd_csv_columns(std::string_view header);

// A first line that is such a header, for the keyword hints.
bool looks_like_isd_csv_header(std::string_view line);

}  // namespace obs
