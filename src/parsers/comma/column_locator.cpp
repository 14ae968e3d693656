// Column-header locator: each column name of the line compared with the
// fourteen element names of the selected set.
#include "parsers/comma/column_locator.h"

#include <array>

#include "parsers/parser_text.h"

namespace obs {
namespace {

struct ElementNames {
  std::string_view newer;
  std::string_view older;
};

// In the order of Column, which is the order in which the names are tried.
constexpr std::array<ElementNames, column_kinds> element_names = {{
    {"Date", "Day"},
    {"Time", "Time"},
    {"SkyCondition", "SkyConditions"},
    {"DryBulbFarenheit", "Dry Bulb Faren"},
    {"DryBulbCelsi", "Dry Bulb Cel"},
    {"DewPointFarenheit", "Dew Point Faren"},
    {"DewPointCelsius", "Dew Point Cel"},
    {"RelativeHumidity", "Rel Humd"},
    {"WindSpeed", "Wind Speed"},
    {"WindDirection", "Wind Dir"},
    {"SeaLevelPressure", "Sea Level Pressure"},
    {"StationPressure", "Station Pressure"},
    {"RecordType", "Report Type"},
    {"HourlyPrecip", "Precip Total"},
}};

void match_name(std::string_view name, NameSet names, int column, ColumnTable& table) {
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    const ElementNames& element = element_names[kind];
    if (blank_padded_equal(name, names == NameSet::newer ? element.newer : element.older)) {
      table.position[kind] = column;
      return;
    }
  }
}

}  // namespace

std::string_view column_name(Column column, NameSet names) {
  const ElementNames& element = element_names[static_cast<std::size_t>(column)];
  return names == NameSet::newer ? element.newer : element.older;
}

ColumnTable locate_columns(std::string_view line, NameSet names) {
  ColumnTable table;
  std::string_view rest = line;
  int column = 0;
  for (;;) {
    ++column;
    const auto comma = rest.find(',');
    match_name(trim_left(rest.substr(0, comma)), names, column, table);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  table.count = column;
  return table;
}

}  // namespace obs
