// Fields of an LCD line. A line without quotes is cut at the commas that one
// block scan finds, which also counts the rest; any other goes field by field.
#include "parsers/lcd/lcd_split.h"

#include <cstdint>
#include <cstring>

#include "parsers/comma_scan.h"

namespace obs {
namespace {

constexpr std::size_t most_scanned_fields = 256;  // lines with more wanted fields go field by field
constexpr std::size_t longest_scanned_line = 65535;

// The end of the quoted field that starts at first (a quote): the offset of
// its closing quote, or the line's length when it has none.
std::size_t closing_quote(std::string_view line, std::size_t first) {
  std::size_t k = first + 1;
  while (k < line.size()) {
    const void* quote = std::memchr(line.data() + k, '"', line.size() - k);
    if (quote == nullptr) return line.size();
    k = static_cast<std::size_t>(static_cast<const char*>(quote) - line.data());
    if (k + 1 < line.size() && line[k + 1] == '"') {
      k += 2;
      continue;
    }
    return k;
  }
  return line.size();
}

std::size_t next_comma(std::string_view line, std::size_t from) {
  if (from >= line.size()) return line.size();
  const void* comma = std::memchr(line.data() + from, ',', line.size() - from);
  return comma == nullptr ? line.size() : static_cast<std::size_t>(static_cast<const char*>(comma) - line.data());
}

// Fields of a line that holds a quote, field by field.
std::size_t count_quoted_lcd_fields(std::string_view line) {
  std::size_t count = 1;
  std::size_t pos = 0;
  for (;;) {
    if (pos < line.size() && line[pos] == '"') pos = closing_quote(line, pos);
    const std::size_t comma = next_comma(line, pos);
    if (comma >= line.size()) return count;
    ++count;
    pos = comma + 1;
  }
}

}  // namespace

std::size_t count_lcd_fields(std::string_view line) {
  const CommaCount plain = count_commas(line);
  return plain.quoted ? count_quoted_lcd_fields(line) : plain.commas + 1;
}

std::size_t split_lcd_fields_general(std::string_view line, std::size_t wanted, std::string_view* fields) {
  std::size_t pos = 0;
  for (std::size_t k = 0; k < wanted; ++k) {
    if (pos > line.size()) return k;
    std::size_t end = 0;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t quote = closing_quote(line, pos);
      fields[k] = line.substr(pos + 1, quote - pos - 1);
      end = next_comma(line, quote);
    } else {
      end = next_comma(line, pos);
      fields[k] = line.substr(pos, end - pos);
    }
    pos = end + 1;  // past the line's length after its last field
  }
  return wanted;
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
    count = count_quoted_lcd_fields(line);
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
