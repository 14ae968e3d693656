// Splitting of comma-delimited observation lines at their commas.
#include "parsers/comma_split.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "parsers/parser_text.h"

namespace obs {
namespace {

std::string_view clean_field(std::string_view raw) {
  std::size_t first = 0;
  while (first < raw.size() && raw[first] == ' ') ++first;
  const std::string_view field = trim_right(raw.substr(first));
  if (field.size() == 1 && (field[0] == 'M' || field[0] == '-')) return {};
  if (field == "null") return {};
  return field;
}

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

// Records the offsets of the first `wanted` commas of text (fewer when the
// text ends first) and returns how many it found. Eight characters are
// tested at a time; nothing beyond text's end is read.
std::size_t find_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t found = 0;
  std::size_t pos = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t commas = 0x2C2C2C2C2C2C2C2Cu;
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu;
    for (; found < wanted && size - pos >= 8; pos += 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, data + pos, 8);
      const std::uint64_t x = chunk ^ commas;  // zero bytes where commas are
      // The high bit of each zero byte of x, exactly (no borrow between bytes).
      std::uint64_t hits = ~(((x & low7) + low7) | x | low7);
      while (hits != 0 && found < wanted) {
        offsets[found++] = static_cast<std::uint16_t>(pos + static_cast<std::size_t>(std::countr_zero(hits)) / 8);
        hits &= hits - 1;
      }
    }
  }
  for (; found < wanted && pos < size; ++pos) {
    if (data[pos] == ',') offsets[found++] = static_cast<std::uint16_t>(pos);
  }
  return found;
}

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
  std::array<std::uint16_t, comma_capacity> comma;  // the first `found` are set
  const std::size_t found = find_commas(line, wanted, comma.data());

  CommaFields fields{};
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    const int position = table.position[kind];
    if (position <= 0) continue;
    const auto j = static_cast<std::size_t>(position);
    if (position == table.count) {
      const std::size_t start = found == 0 ? 0 : comma[found - 1] + 1u;
      fields[kind] = clean_field(line.substr(start));
    } else if (j <= found) {
      const std::size_t start = j == 1 ? 0 : comma[j - 2] + 1u;
      fields[kind] = clean_field(line.substr(start, comma[j - 1] - start));
    }
  }
  return fields;
}

}  // namespace obs
