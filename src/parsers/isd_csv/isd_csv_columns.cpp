// Global-hourly CSV header lines: the columns by their names, quoted or not.
#include "parsers/isd_csv/isd_csv_columns.h"

#include <string>

#include "parsers/isd_csv/isd_csv_fields.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

// Turns a CSV header line into the indexes the rows are read by. The line is split by the same
// function as the rows, and its names are compared with a fixed table and with the numbered GD and
// AA families. The result holds indexes and no text, so it outlives the header line and the buffer
// of unquoted names.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Entry k is the name of the IsdCsvColumn with value k, so both lists must change together and
// keep one order.
constexpr std::array<std::string_view, static_cast<std::size_t>(IsdCsvColumn::count)> column_names = {
    "STATION", "DATE", "REPORT_TYPE", "LATITUDE", "LONGITUDE", "ELEVATION", "NAME",
    "WND",     "CIG",  "TMP",         "DEW",      "SLP",       "MA1",       "GF1",
};

// The columns a row cannot be read without.
constexpr std::array<IsdCsvColumn, 8> required = {IsdCsvColumn::station, IsdCsvColumn::date,
                                                  IsdCsvColumn::report_type, IsdCsvColumn::wind,
                                                  IsdCsvColumn::ceiling, IsdCsvColumn::dry_bulb,
                                                  IsdCsvColumn::dew_point, IsdCsvColumn::sea_level};

// Two letters and a digit from `lowest` to `highest`: the identifier of one of a group's columns.
bool group_column(std::string_view name, std::string_view letters, char lowest, char highest) {
  return name.size() == 3 && name.substr(0, 2) == letters && name[2] >= lowest && name[2] <= highest;
}

std::string_view without_mark(std::string_view line) {
  if (line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
  return line;
}

}  // namespace

std::optional<IsdCsvColumns> locate_isd_csv_columns(std::string_view header) {
  std::vector<std::string_view> names;
  std::string unquoted;
  if (!split_isd_csv_line(trim_right(without_mark(header)), names, unquoted)) return std::nullopt;
  IsdCsvColumns columns;
  columns.field_count = names.size();
  columns.at.fill(isd_csv_no_column);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string_view name = trim_blanks(names[k]);
    for (std::size_t c = 0; c < column_names.size(); ++c) {
      // The first column of a name wins, and a repeated one is passed over.
      if (name == column_names[c] && columns.at[c] == isd_csv_no_column) columns.at[c] = k;
    }
    if (group_column(name, "GD", '1', '6')) columns.sky_layers.push_back(k);
    if (group_column(name, "AA", '1', '4')) columns.precipitation.push_back(k);
  }
  for (const IsdCsvColumn column : required) {
    // A column that is not required keeps isd_csv_no_column, the largest size_t, which fails a
    // test against the row's field count and so reads as empty.
    if (columns[column] == isd_csv_no_column) return std::nullopt;
  }
  return columns;
}

bool looks_like_isd_csv_header(std::string_view line) {
  line = without_mark(line);
  // Stricter than the lookup alone, which takes STATION at any position: here it must come first.
  return (line.starts_with("\"STATION\",") || line.starts_with("STATION,")) && locate_isd_csv_columns(line);
}

}  // namespace obs
