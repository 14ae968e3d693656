// GHCNh lines split at their separators, eight characters at a time.
#include "parsers/ghcnh/ghcnh_split.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace obs {

namespace {

static_assert(std::endian::native == std::endian::little, "the word's first byte is its lowest");

constexpr std::size_t word_size = sizeof(std::uint64_t);
constexpr std::uint64_t low_seven = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t separators = 0x0101010101010101ULL * static_cast<unsigned char>(ghcnh_separator);

std::uint64_t word_at(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, word_size);
  return word;
}

// The high bit of each byte of `word` that is the separator, of no other byte.
std::uint64_t separator_bits(std::uint64_t word) {
  const std::uint64_t x = word ^ separators;  // a separator's byte is 0
  return ~(((x & low_seven) + low_seven) | x | low_seven);
}

// The number of bits of separator_bits: each byte's bit moved to its lowest
// place, the bytes summed into the highest by one multiplication.
std::size_t separator_count(std::uint64_t bits) {
  constexpr std::uint64_t byte_ones = 0x0101010101010101ULL;
  constexpr int highest_byte = 56;
  constexpr int high_bit = 7;
  return static_cast<std::size_t>(((bits >> high_bit) * byte_ones) >> highest_byte);
}

}  // namespace

void split_ghcnh_line(std::string_view line, std::vector<std::string_view>& fields) {
  const char* const data = line.data();
  const std::size_t size = line.size();
  const std::size_t whole_words = size - size % word_size;
  std::size_t count = 1;
  for (std::size_t at = 0; at < whole_words; at += word_size) {
    count += separator_count(separator_bits(word_at(data + at)));
  }
  for (std::size_t at = whole_words; at < size; ++at) count += data[at] == ghcnh_separator ? 1 : 0;
  fields.resize(count);

  // Each separator ends the field that starts after the one before it.
  std::string_view* out = fields.data();
  const char* start = data;
  for (std::size_t at = 0; at < whole_words; at += word_size) {
    const char* const word = data + at;
    for (std::uint64_t bits = separator_bits(word_at(word)); bits != 0; bits &= bits - 1) {
      const char* const end = word + std::countr_zero(bits) / 8;
      *out++ = std::string_view(start, static_cast<std::size_t>(end - start));
      start = end + 1;
    }
  }
  for (const char* at = data + whole_words; at < data + size; ++at) {
    if (*at != ghcnh_separator) continue;
    *out++ = std::string_view(start, static_cast<std::size_t>(at - start));
    start = at + 1;
  }
  *out = std::string_view(start, static_cast<std::size_t>(data + size - start));
}

void split_ghcnh_line_general(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != ghcnh_separator) continue;
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
}

}  // namespace obs
