// Global-hourly CSV rows from ISD archive records: the control and mandatory
// sections cut at their fixed columns, the additional groups by their lengths,
// every field quoted as the downloads quote them.
#include "formats/isd_csv/isd_csv_rows.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// The additional groups the generated records carry, in the order of the columns.
struct GroupColumn {
  std::string_view name;
  std::size_t length;                    // of the group after its identifier
  std::initializer_list<int> parts;      // the lengths of its comma-separated parts; none: one part
};

constexpr std::array<GroupColumn, 7> group_columns = {{
    {"AA1", 8, {2, 4, 1, 1}},
    {"GA1", 13, {}},
    {"GD1", 12, {1, 2, 1, 6, 1, 1}},
    {"GF1", 23, {2, 2, 1, 2, 1, 2, 1, 5, 1, 2, 1, 2, 1}},
    {"KA1", 10, {}},
    {"KA2", 10, {}},
    {"MA1", 12, {5, 1, 5, 1}},
}};

constexpr std::string_view fixed_columns =
    "\"STATION\",\"DATE\",\"SOURCE\",\"LATITUDE\",\"LONGITUDE\",\"ELEVATION\",\"NAME\",\"REPORT_TYPE\","
    "\"CALL_SIGN\",\"QUALITY_CONTROL\",\"WND\",\"CIG\",\"VIS\",\"TMP\",\"DEW\",\"SLP\"";

// The text of `length` characters at `at`, its parts separated by commas.
std::string parts_of(std::string_view record, std::size_t at, std::initializer_list<int> lengths) {
  std::string text;
  for (const int length : lengths) {
    if (!text.empty()) text += ',';
    text += record.substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return text;
}

// A signed whole number of the control section ("+41995", "-087934", "+0205") scaled down as a decimal.
std::string decimal(std::string_view digits, double scale, const char* format) {
  char text[24];
  std::snprintf(text, sizeof text, format, std::stoi(std::string(digits)) / scale);
  return text;
}

void add(std::string& row, std::string_view field) { row.append(",\"").append(field).append("\""); }

}  // namespace

std::string isd_csv_column_names() {
  std::string line(fixed_columns);
  for (const GroupColumn& group : group_columns) line.append(",\"").append(group.name).append("\"");
  return line + ",\"REM\"";
}

std::string isd_csv_row(std::string_view record) {
  constexpr std::size_t additional_at = 105;
  if (record.size() < additional_at + 3) throw std::runtime_error("an ISD record too short for its sections");
  const std::string_view date = record.substr(15, 8);
  const std::string_view time = record.substr(23, 4);
  std::string row = "\"" + std::string(record.substr(4, 11)) + "\"";
  add(row, std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" + std::string(date.substr(6, 2)) +
               "T" + std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2)) + ":00");
  add(row, record.substr(27, 1));
  add(row, decimal(record.substr(28, 6), 1000.0, "%.3f"));
  add(row, decimal(record.substr(34, 7), 1000.0, "%.3f"));
  add(row, decimal(record.substr(46, 5), 1.0, "%.1f"));
  add(row, "");
  add(row, record.substr(41, 5));
  add(row, record.substr(51, 5));
  add(row, record.substr(56, 4));
  add(row, parts_of(record, 60, {3, 1, 1, 4, 1}));
  add(row, parts_of(record, 70, {5, 1, 1, 1}));
  add(row, parts_of(record, 78, {6, 1, 1, 1}));
  add(row, parts_of(record, 87, {5, 1}));
  add(row, parts_of(record, 93, {5, 1}));
  add(row, parts_of(record, 99, {5, 1}));

  std::array<std::string, group_columns.size()> groups;
  std::string_view rest = record.substr(additional_at);
  if (!rest.starts_with("ADD")) throw std::runtime_error("an ISD record without its additional section");
  rest.remove_prefix(3);
  while (!rest.empty() && !rest.starts_with("REM")) {
    std::size_t k = 0;
    while (k < group_columns.size() && !rest.starts_with(group_columns[k].name)) ++k;
    if (k == group_columns.size()) throw std::runtime_error("an ISD group without a column: " + std::string(rest.substr(0, 3)));
    const GroupColumn& group = group_columns[k];
    const std::string_view body = rest.substr(3, group.length);
    groups[k] = group.parts.size() == 0 ? std::string(body) : parts_of(body, 0, group.parts);
    rest.remove_prefix(3 + group.length);
  }
  for (const std::string& group : groups) add(row, group);
  add(row, rest.empty() ? std::string_view{} : rest.substr(3));
  return row;
}

}  // namespace bench
