// GHCNh header lines: every column found by its name. An element's five code
// columns are named after it; the station and time columns are spelled in
// capitals or not, as each version and layout writes them.
#include "parsers/ghcnh/ghcnh_columns.h"

#include <string>

#include "parsers/ghcnh/ghcnh_split.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

// Dropped before a header is tested or split: left in place, it would be part of the first
// column's name, and neither STATION nor Station_ID would match.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The names of each station and time column, in either spelling.
constexpr std::array<std::array<std::string_view, 2>, static_cast<std::size_t>(GhcnhField::count)> field_names = {{
    {"STATION", "Station_ID"},
    {"Station_name", "NAME"},
    {"DATE", "DATE"},
    {"Year", "YEAR"},
    {"Month", "MONTH"},
    {"Day", "DAY"},
    {"Hour", "HOUR"},
    {"Minute", "MINUTE"},
    {"LATITUDE", "Latitude"},
    {"LONGITUDE", "Longitude"},
    {"ELEVATION", "Elevation"},
}};

// In the order of GhcnhElement: locate_ghcnh_columns() stores the columns of the k-th name at
// elements[k], and at() reads them by enum value, so a name moved here must move there too.
constexpr std::array<std::string_view, static_cast<std::size_t>(GhcnhElement::count)> element_names = {
    "temperature", "dew_point_temperature", "station_level_pressure", "sea_level_pressure", "wind_direction",
    "wind_speed",  "precipitation",         "sky_condition",          "ceiling_height",     "altimeter",
};

constexpr std::string_view measurement_suffix = "_Measurement_Code";
constexpr std::string_view quality_suffix = "_Quality_Code";
constexpr std::string_view report_type_suffix = "_Report_Type";
constexpr std::string_view source_suffix = "_Source_Code";

// The column of a name, or none.
class ColumnNames {
 public:
  // The names are views into the header's text, not copies, so that text must outlive this object.
  explicit ColumnNames(std::string_view header) { split_ghcnh_line(header, names_); }
  std::size_t count() const { return names_.size(); }
  std::string_view first() const { return names_.empty() ? std::string_view{} : names_.front(); }
  const std::vector<std::string_view>& all() const { return names_; }
  // The match is exact, case included, and the first of two equal names wins.
  std::size_t find(std::string_view name) const {
    for (std::size_t k = 0; k < names_.size(); ++k) {
      if (names_[k] == name) return k;
    }
    return ghcnh_no_column;
  }
  // Each of the five is looked up on its own, so a code column the file lacks is ghcnh_no_column
  // while the others keep their positions.
  GhcnhElementColumns element(std::string_view name) const {
    const std::string base(name);
    return {find(name), find(base + std::string(measurement_suffix)), find(base + std::string(quality_suffix)),
            find(base + std::string(report_type_suffix)), find(base + std::string(source_suffix))};
  }

 private:
  std::vector<std::string_view> names_;
};

// Layers named `cover_stem` + n and `height_stem` + n, n from 1, while they are there.
GhcnhLayers find_layers(const ColumnNames& names, std::string_view cover_stem, std::string_view height_stem) {
  GhcnhLayers layers;
  for (std::size_t n = 1; n <= ghcnh_most_layers; ++n) {
    const std::string number = std::to_string(n);
    const GhcnhElementColumns cover = names.element(std::string(cover_stem) + number);
    // The first number without a cover column ends the search: with covers 1, 2 and 4, count is 2
    // and the fourth is not taken. A missing height column does not end it.
    if (cover.value == ghcnh_no_column) break;
    layers.layer[layers.count++] = {cover, names.element(std::string(height_stem) + number)};
  }
  return layers;
}

std::string_view without_mark(std::string_view line) {
  if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
  return line;
}

}  // namespace

std::string_view GhcnhColumns::name(std::size_t column) const {
  // ghcnh_no_column is the largest std::size_t, so the bounds check covers an absent column as
  // well.
  return column < names.size() ? std::string_view(names[column]) : std::string_view{};
}

bool GhcnhColumns::has_time() const {
  if (at(GhcnhField::date) != ghcnh_no_column) return true;
  for (const GhcnhField field : {GhcnhField::year, GhcnhField::month, GhcnhField::day, GhcnhField::hour,
                                 GhcnhField::minute}) {
    if (at(field) == ghcnh_no_column) return false;
  }
  return true;
}

bool looks_like_ghcnh_header(std::string_view line) {
  line = without_mark(line);
  // The bars on both sides make it a whole column name: dew_point_temperature or
  // temperature_Quality_Code alone does not pass.
  return (line.starts_with("STATION|") || line.starts_with("Station_ID|")) &&
         line.find("|temperature|") != std::string_view::npos;
}

std::optional<GhcnhColumns> locate_ghcnh_columns(std::string_view header) {
  header = trim_right(without_mark(header));
  if (!looks_like_ghcnh_header(header)) return std::nullopt;
  const ColumnNames names(header);
  GhcnhColumns columns;
  columns.field_count = names.count();
  // Copied into strings of their own, as the columns are kept after the header's text is gone.
  columns.names.assign(names.all().begin(), names.all().end());
  for (std::size_t k = 0; k < field_names.size(); ++k) {
    columns.fields[k] = names.find(field_names[k][0]);
    // The second spelling is tried only where the first is absent; with neither, the field stays
    // ghcnh_no_column.
    if (columns.fields[k] == ghcnh_no_column) columns.fields[k] = names.find(field_names[k][1]);
  }
  for (std::size_t k = 0; k < element_names.size(); ++k) columns.elements[k] = names.element(element_names[k]);
  // A remarks column is what tells 1.0.1 from 1.1.0. This is settled before the layers, whose
  // column names depend on it.
  columns.version = names.find("remarks") != ghcnh_no_column ? GhcnhVersion::v1_0_1 : GhcnhVersion::v1_1_0;
  if (columns.version == GhcnhVersion::v1_0_1) {
    // Here `layers` stays empty, with a count of 0.
    columns.summation = find_layers(names, "sky_cover_", "sky_cover_baseht_");
  } else {
    columns.summation = find_layers(names, "sky_cover_summation_", "sky_cover_summation_baseht_");
    columns.layers = find_layers(names, "sky_cover_layer_", "sky_cover_layer_baseht_");
  }
  return columns;
}

}  // namespace obs
