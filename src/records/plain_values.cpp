// Splitting of plain free-format records: values between blanks and tabs, and
// the characters that send a record to the general reading instead.
#include "records/plain_values.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "records/blank_runs.h"

namespace obs {

namespace {

// What a character means to the splitter. The classes that never end a value
// nor send a record to the general rules come first, so that one comparison
// passes over them.
enum class CharacterClass : unsigned char { other, digit, blank, asterisk, special };

struct CharacterClassTable {
  CharacterClass of[256];
  constexpr CharacterClassTable() : of() {
    for (CharacterClass& each : of) each = CharacterClass::other;
    of[static_cast<unsigned char>(' ')] = CharacterClass::blank;
    of[static_cast<unsigned char>('\t')] = CharacterClass::blank;
    for (char c = '0'; c <= '9'; ++c) of[static_cast<unsigned char>(c)] = CharacterClass::digit;
    of[static_cast<unsigned char>('*')] = CharacterClass::asterisk;
    of[static_cast<unsigned char>(',')] = CharacterClass::special;
    of[static_cast<unsigned char>('/')] = CharacterClass::special;
  }
};

constexpr CharacterClassTable classes;

CharacterClass class_of(char c) { return classes.of[static_cast<unsigned char>(c)]; }

bool all_digits(const char* text, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) {
    if (class_of(text[k]) != CharacterClass::digit) return false;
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
    while (pos < size && class_of(data[pos]) == CharacterClass::blank) ++pos;
    if (pos == size) return true;
    if (is_quote(data[pos])) return false;
    const std::size_t start = pos;
    // Letters, digits and signs run on; the first other character decides.
    while (pos < size && class_of(data[pos]) <= CharacterClass::digit) ++pos;
    if (pos < size && class_of(data[pos]) == CharacterClass::special) return false;  // a comma or slash
    if (pos < size && class_of(data[pos]) == CharacterClass::asterisk) {
      // Digits and then an asterisk at the value's start make a repeat count.
      if (pos > start && all_digits(data + start, pos - start)) return false;
      // Past this asterisk no repeat count can begin: only a blank, a comma
      // or slash, or the record's end stops the value.
      for (++pos; pos < size; ++pos) {
        const CharacterClass character_class = class_of(data[pos]);
        if (character_class == CharacterClass::blank) break;
        if (character_class == CharacterClass::special) return false;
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
    const CharacterClass character_class = class_of(value[k]);
    if (character_class == CharacterClass::special) return false;
    if (character_class == CharacterClass::asterisk && digits_only && k > 0) return false;
    if (character_class != CharacterClass::digit) digits_only = false;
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
