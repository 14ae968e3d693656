// Splitting of comma-delimited observation lines at their commas.
#include "parsers/comma/comma_split.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "parsers/comma_scan.h"
#include "records/blank_runs.h"

namespace obs {
namespace {

// The field [first, end) without its leading and trailing blanks; empty when
// it is blank or a missing-value marker ("M", "-", "null").
inline std::string_view clean_field(const char* first, const char* end) {
  while (first != end && *first == ' ') ++first;
  if (first == end) return {};
  // A field of a padded line may end in hundreds of blanks.
  const std::size_t size = skip_blanks_back(first, 0, static_cast<std::size_t>(end - first));
  if (size == 1 && (*first == 'M' || *first == '-')) return {};
  if (size == 4 && std::memcmp(first, "null", 4) == 0) return {};
  return {first, size};
}

std::string_view clean_field(std::string_view raw) { return clean_field(raw.data(), raw.data() + raw.size()); }

// ---- general split ----

// The located elements in the order of their columns.
struct LocatedColumn {
  int position;
  std::size_t kind;
};

std::size_t located_in_order(const ColumnTable& table, std::array<LocatedColumn, column_kinds>& located) {
  std::size_t n = 0;
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    if (table.position[kind] > 0) located[n++] = {table.position[kind], kind};
  }
  // Insertion sort: at most fourteen entries, and positions are distinct.
  for (std::size_t i = 1; i < n; ++i) {
    const LocatedColumn entry = located[i];
    std::size_t j = i;
    for (; j > 0 && located[j - 1].position > entry.position; --j) located[j] = located[j - 1];
    located[j] = entry;
  }
  return n;
}

std::size_t find_comma(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == ',') return k;
  }
  return std::string_view::npos;
}

// Drops `count` fields that end at a comma from the front of text, in one scan:
// text then begins after the count-th comma, or after the last one there is.
void drop_fields(std::string_view& text, int count) {
  std::size_t after = 0;  // just after the last comma passed
  int passed = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != ',') continue;
    after = k + 1;
    if (++passed == count) break;
  }
  text.remove_prefix(after);
}

// ---- fast split ----

// Commas are recorded up to this many; a table needing more (a line holds at
// most 700 characters, so it cannot) goes to the general split.
constexpr std::size_t comma_capacity = 704;

}  // namespace

CommaFields split_comma_fields_general(std::string_view line, const ColumnTable& table) {
  std::array<LocatedColumn, column_kinds> located;  // the first located_count are set
  const std::size_t located_count = located_in_order(table, located);

  CommaFields fields{};
  std::string_view rest = line;
  std::string_view field;
  int k = 0;  // the column that `field` holds
  for (std::size_t next = 0; next < located_count; ++next) {
    const LocatedColumn& column = located[next];
    // The columns before this one that end at a comma are passed over at once;
    // the last column and those beyond it go one by one below.
    const int passed_over = std::min(column.position - 1, table.count - 1);
    if (k < passed_over) {
      drop_fields(rest, passed_over - k);
      k = passed_over;
    }
    while (k < column.position) {
      ++k;
      if (k == table.count) {
        field = rest;
      } else if (const auto comma = find_comma(rest); comma != std::string_view::npos) {
        field = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
      } else {
        field = {};
      }
    }
    fields[column.kind] = clean_field(field);
  }
  return fields;
}

CommaFields split_comma_fields(std::string_view line, const ColumnTable& table) {
  int last = 0;  // the last located column
  for (const int position : table.position) last = std::max(last, position);
  if (last > table.count || table.count < 1 || line.size() >= 0xFFFF) return split_comma_fields_general(line, table);

  // Column j < count ends at comma j; the last column begins after comma
  // count - 1, or after the last comma when the line has fewer.
  const std::size_t wanted = static_cast<std::size_t>(std::min(last, table.count - 1));
  if (wanted > comma_capacity) return split_comma_fields_general(line, table);
  // comma[k] is the offset of comma k (1-based); comma[0] stands for the
  // one before the line, so that field j is [comma[j - 1] + 1, comma[j]) for
  // every j and the offset sums are taken in 16 bits.
  std::array<std::uint16_t, 1 + comma_capacity + comma_scan_slack> comma;
  comma[0] = 0xFFFF;
  const std::size_t found = find_commas(line, wanted, comma.data() + 1);
  const auto field_start = [&comma](std::size_t j) { return static_cast<std::uint16_t>(comma[j - 1] + 1u); };

  const char* const text = line.data();
  CommaFields fields{};
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    const int position = table.position[kind];
    if (position <= 0) continue;
    const auto j = static_cast<std::size_t>(position);
    if (j <= found) {
      fields[kind] = clean_field(text + field_start(j), text + comma[j]);
    } else if (position == table.count) {
      fields[kind] = clean_field(text + field_start(found + 1), text + line.size());
    }  // else no comma ends it: blank
  }
  return fields;
}

}  // namespace obs
