// Fields of an LCD line. A line without quotes is cut at the commas that one
// block scan finds, which also counts the rest; any other goes field by field.
#include "parsers/lcd/lcd_split.h"

#include <cstdint>

#include "parsers/comma_scan.h"
#include "parsers/quoted_fields.h"

namespace obs {
namespace {

constexpr std::size_t most_scanned_fields = 256;  // lines with more wanted fields go field by field
constexpr std::size_t longest_scanned_line = 65535;

}  // namespace

std::size_t count_lcd_fields(std::string_view line) {
  const CommaCount plain = count_commas(line);
  return plain.quoted ? count_quoted_fields(line) : plain.commas + 1;
}

std::size_t split_lcd_fields_general(std::string_view line, std::size_t wanted, std::string_view* fields) {
  return split_quoted_fields(line, wanted, fields);
}

std::size_t split_and_count_lcd_fields(std::string_view line, std::size_t wanted, std::string_view* fields,
                                       std::size_t& count) {
  if (wanted == 0 || wanted > most_scanned_fields || line.size() > longest_scanned_line) {
    count = count_lcd_fields(line);
    return split_lcd_fields_general(line, wanted, fields);
  }
  std::uint16_t commas[most_scanned_fields + comma_scan_slack];
  const LineCommas scan = find_and_count_commas(line, wanted, commas);
  if (scan.quoted) {
    count = count_quoted_fields(line);
    return split_lcd_fields_general(line, wanted, fields);
  }
  count = scan.commas + 1;
  // The commas lie inside the line, so each field is taken without the
  // bounds check of substr.
  std::size_t start = 0;
  for (std::size_t k = 0; k < scan.found; ++k) {
    fields[k] = std::string_view(line.data() + start, commas[k] - start);
    start = commas[k] + std::size_t{1};
  }
  if (scan.found == wanted) return wanted;
  fields[scan.found] = std::string_view(line.data() + start, line.size() - start);
  return scan.found + 1;
}

std::size_t split_lcd_fields(std::string_view line, std::size_t wanted, std::string_view* fields) {
  std::size_t count = 0;
  return split_and_count_lcd_fields(line, wanted, fields, count);
}

}  // namespace obs
