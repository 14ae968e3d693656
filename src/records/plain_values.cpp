// Splitting of plain free-format records: values between blanks and tabs, and
// the characters that send a record to the general reading instead.
#include "records/plain_values.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "records/blank_runs.h"

namespace obs {

namespace {

// What a character means to the splitter. The kinds that never end a value
// nor send a record to the general rules come first, so that one comparison
// passes over them.
enum class Kind : unsigned char { other, digit, blank, asterisk, special };

struct KindTable {
  Kind kind[256];
  constexpr KindTable() : kind() {
    for (Kind& k : kind) k = Kind::other;
    kind[static_cast<unsigned char>(' ')] = Kind::blank;
    kind[static_cast<unsigned char>('\t')] = Kind::blank;
    for (char c = '0'; c <= '9'; ++c) kind[static_cast<unsigned char>(c)] = Kind::digit;
    kind[static_cast<unsigned char>('*')] = Kind::asterisk;
    kind[static_cast<unsigned char>(',')] = Kind::special;
    kind[static_cast<unsigned char>('/')] = Kind::special;
  }
};

constexpr KindTable kinds;

Kind kind_of(char c) { return kinds.kind[static_cast<unsigned char>(c)]; }

bool all_digits(const char* text, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) {
    if (kind_of(text[k]) != Kind::digit) return false;
  }
  return true;
}

bool is_quote(char c) { return c == '\'' || c == '"'; }

}  // namespace

bool split_plain_values_portable(std::string_view record, std::string_view* values, std::size_t capacity,
                                 std::size_t& count) {
  const char* const data = record.data();
  const std::size_t size = record.size();
  std::size_t pos = 0;
  count = 0;
  while (count < capacity) {
    pos = skip_blanks(data, pos, size);  // a tab is left to the loop below
    while (pos < size && kind_of(data[pos]) == Kind::blank) ++pos;
    if (pos == size) return true;
    if (is_quote(data[pos])) return false;
    const std::size_t start = pos;
    // Letters, digits and signs run on; the first other character decides.
    while (pos < size && kind_of(data[pos]) <= Kind::digit) ++pos;
    if (pos < size && kind_of(data[pos]) == Kind::special) return false;  // a comma or slash
    if (pos < size && kind_of(data[pos]) == Kind::asterisk) {
      // Digits and then an asterisk at the value's start make a repeat count.
      if (pos > start && all_digits(data + start, pos - start)) return false;
      // Past this asterisk no repeat count can begin: only a blank, a comma
      // or slash, or the record's end stops the value.
      for (++pos; pos < size; ++pos) {
        const Kind kind = kind_of(data[pos]);
        if (kind == Kind::blank) break;
        if (kind == Kind::special) return false;
      }
    }
    values[count++] = std::string_view(data + start, pos - start);
  }
  return true;
}

bool is_plain_value(std::string_view value) {
  if (is_quote(value[0])) return false;
  bool digits_only = true;  // the characters before this one
  for (std::size_t k = 0; k < value.size(); ++k) {
    const Kind kind = kind_of(value[k]);
    if (kind == Kind::special) return false;
    if (kind == Kind::asterisk && digits_only && k > 0) return false;
    if (kind != Kind::digit) digits_only = false;
  }
  return true;
}

bool split_plain_values(std::string_view record, std::string_view* values, std::size_t capacity,
                        std::size_t& count) {
#if defined(__SSE2__)
  return split_plain_values_sse2(record, values, capacity, count);
#else
  return split_plain_values_portable(record, values, capacity, count);
#endif
}

}  // namespace obs
