// The columns of a GHCNh file (NOAA's Global Historical Climatology Network
// hourly, pipe-separated), found by their names in the file's header line:
// versions 1.0.1 and 1.1.0, by-year and period-of-record layouts alike.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obs {

inline constexpr std::size_t ghcnh_no_column = static_cast<std::size_t>(-1);

// The columns of one element: its value and the codes beside it.
struct GhcnhElementColumns {
  std::size_t value = ghcnh_no_column;
  std::size_t measurement = ghcnh_no_column;  // <element>_Measurement_Code
  std::size_t quality = ghcnh_no_column;      // <element>_Quality_Code
  std::size_t report_type = ghcnh_no_column;  // <element>_Report_Type
  std::size_t source = ghcnh_no_column;       // <element>_Source_Code
};

// The elements the reader takes.
enum class GhcnhElement : std::size_t {
  temperature, dew_point, station_pressure, sea_level_pressure, wind_direction, wind_speed, precipitation,
  sky_condition, ceiling_height, altimeter, count,
};

// The station and time columns.
enum class GhcnhField : std::size_t {
  station_id, station_name, date, year, month, day, hour, minute, latitude, longitude, elevation, count,
};

// A cloud layer: its cover ("BKN:07", "OVC:08;") and its base height in metres.
struct GhcnhLayerColumns {
  GhcnhElementColumns cover;
  GhcnhElementColumns base_height;
};

inline constexpr std::size_t ghcnh_most_layers = 4;

struct GhcnhLayers {
  std::array<GhcnhLayerColumns, ghcnh_most_layers> layer{};
  std::size_t count = 0;
};

// Which version wrote the file: 1.0.1 spells its codes out ("C-Calm",
// "2-Trace") and has its own quality letters.
enum class GhcnhVersion { v1_0_1, v1_1_0 };

struct GhcnhColumns {
  std::size_t field_count = 0;
  GhcnhVersion version = GhcnhVersion::v1_1_0;
  std::array<std::size_t, static_cast<std::size_t>(GhcnhField::count)> fields{};
  std::array<GhcnhElementColumns, static_cast<std::size_t>(GhcnhElement::count)> elements{};
  // The sky of U.S. and Canadian METAR: sky_cover_summation_n (1.1.0),
  // sky_cover_n (1.0.1); the other layers: sky_cover_layer_n (1.1.0).
  GhcnhLayers summation;
  GhcnhLayers layers;
  std::vector<std::string> names;  // of every column, as the header line spells them

  std::size_t at(GhcnhField field) const { return fields[static_cast<std::size_t>(field)]; }
  const GhcnhElementColumns& at(GhcnhElement element) const { return elements[static_cast<std::size_t>(element)]; }
  // The header's name of a column; empty for a column the file lacks.
  std::string_view name(std::size_t column) const;
  // Whether the rows give a time: a DATE, or Year to Minute.
  bool has_time() const;
};

// The columns of a header line; none when it is not one: its first column
// names the station (STATION or Station_ID) and it names a temperature.
std::optional<GhcnhColumns> locate_ghcnh_columns(std::string_view header);

// A first line that is a GHCNh header, cheap enough for the keyword hints.
bool looks_like_ghcnh_header(std::string_view line);

}  // namespace obs
