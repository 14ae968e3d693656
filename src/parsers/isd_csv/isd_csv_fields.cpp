// Quoted comma-separated fields of global-hourly CSV lines.
#include "parsers/isd_csv/isd_csv_fields.h"

#include <optional>

namespace obs {

namespace {

constexpr char quote = '"';
constexpr char comma = ',';

// The quoted field that starts at `at` (its opening quote), its doubled
// quotes made single in `unquoted`; `at` ends after its closing quote. None
// when the quotes do not close.
std::optional<std::string_view> quoted_field(std::string_view line, std::size_t& at, std::string& unquoted) {
  const std::size_t start = ++at;
  bool doubled = false;
  for (;;) {
    const std::size_t end = line.find(quote, at);
    if (end == std::string_view::npos) return std::nullopt;
    at = end + 1;
    if (at < line.size() && line[at] == quote) {
      doubled = true;
      ++at;
      continue;
    }
    break;
  }
  const std::string_view field = line.substr(start, at - 1 - start);
  if (!doubled) return field;
  const std::size_t first = unquoted.size();
  for (std::size_t k = 0; k < field.size(); ++k) {
    unquoted.push_back(field[k]);
    if (field[k] == quote) ++k;  // the second of a doubled quote
  }
  return std::string_view(unquoted).substr(first);
}

}  // namespace

bool split_isd_csv_line(std::string_view line, std::vector<std::string_view>& fields, std::string& unquoted) {
  fields.clear();
  unquoted.clear();
  // The unquoted texts are appended to one buffer: room for all of them first,
  // so that the views into it stay valid.
  unquoted.reserve(line.size());
  std::size_t at = 0;
  for (;;) {
    if (at < line.size() && line[at] == quote) {
      const std::optional<std::string_view> field = quoted_field(line, at, unquoted);
      if (!field) return false;
      fields.push_back(*field);
      if (at < line.size() && line[at] != comma) return false;  // text after the closing quote
    } else {
      const std::size_t end = std::min(line.find(comma, at), line.size());
      fields.push_back(line.substr(at, end - at));
      at = end;
    }
    if (at >= line.size()) return true;
    ++at;  // the comma
    if (at == line.size()) {
      fields.emplace_back();
      return true;
    }
  }
}

void join_subfields(std::string_view group, std::string& text) {
  text.clear();
  for (const char c : group) {
    if (c != comma) text.push_back(c);
  }
}

}  // namespace obs
