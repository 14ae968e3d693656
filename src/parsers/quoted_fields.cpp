// Comma-separated fields, quoted ones taken whole, field by field.
#include "parsers/quoted_fields.h"

#include <cstring>

namespace obs {

namespace {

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

}  // namespace

std::size_t count_quoted_fields(std::string_view line) {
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

std::size_t split_quoted_fields(std::string_view line, std::size_t wanted, std::string_view* fields) {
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

}  // namespace obs
