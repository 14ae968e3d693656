// Splitting of plain free-format records with SSE2: blanks and tabs, and the
// characters that ask for a closer look, found 64 at a time as bit masks.
#include "records/plain_values.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace obs {
namespace {

constexpr std::size_t block_length = 64;

// Bit k of each mask stands for character k of the block.
struct BlockMasks {
  std::uint64_t blank = 0;    // blank or tab
  std::uint64_t unusual = 0;  // comma, slash or quote mark
  std::uint64_t star = 0;     // asterisk
};

std::uint64_t lane_bits(__m128i lanes, int part) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(lanes))) << (16 * part);
}

// The masks of 64 readable characters.
BlockMasks classify(const char* text) {
  BlockMasks masks;
  for (int part = 0; part < 4; ++part) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
    const auto is = [c](char wanted) { return _mm_cmpeq_epi8(c, _mm_set1_epi8(wanted)); };
    masks.blank |= lane_bits(_mm_or_si128(is(' '), is('\t')), part);
    masks.unusual |= lane_bits(_mm_or_si128(_mm_or_si128(is(','), is('/')), _mm_or_si128(is('\''), is('"'))), part);
    masks.star |= lane_bits(is('*'), part);
  }
  return masks;
}

// The masks of the 64 characters from pos; those past the record's end count as blanks.
BlockMasks classify_at(const char* data, std::size_t pos, std::size_t size) {
  if (size - pos >= block_length) return classify(data + pos);
  char tail[block_length];
  std::memset(tail, ' ', block_length);
  std::memcpy(tail, data + pos, size - pos);
  return classify(tail);
}

// The characters that send their value to the character rules: a comma, slash
// or quote mark, and an asterisk just after a character of a value that is not
// one (so that a value whose first asterisk is not its first character is
// always among them, while "***" is not). The block begins in blanks or at a
// value's start, so its first character follows no character of a value.
std::uint64_t suspects(const BlockMasks& masks) {
  const std::uint64_t in_value = ~masks.blank;
  return masks.unusual | (masks.star & ((in_value & ~masks.star) << 1));
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool split_plain_values_sse2(std::string_view record, std::string_view* values, std::size_t capacity,
                             std::size_t& count) {
  const char* const data = record.data();
  const std::size_t size = record.size();
  std::size_t pos = 0;    // where the next block begins: in blanks or at a value's start
  std::size_t taken = 0;  // kept apart from count, which values might alias
  bool plain = true;
  while (plain && taken < capacity && pos < size) {
    const BlockMasks masks = classify_at(data, pos, size);
    const std::uint64_t suspect = suspects(masks);
    std::size_t next = pos + block_length;
    std::uint64_t starts = ~masks.blank;  // the characters of values, from the one looked at on
    while (starts != 0) {
      const int first = std::countr_zero(starts);
      const std::uint64_t ends = masks.blank & (~std::uint64_t{0} << first);
      if (ends == 0) {  // the value runs past the block
        if (first > 0) {
          next = pos + static_cast<std::size_t>(first);  // the next block begins with it
          break;
        }
        std::size_t end = pos + block_length;  // 64 characters or more: found one by one
        while (end < size && !is_blank(data[end])) ++end;
        const std::string_view value(data + pos, end - pos);
        plain = is_plain_value(value);
        if (plain) values[taken++] = value;
        next = end;
        break;
      }
      const int end = std::countr_zero(ends);
      const std::string_view value(data + pos + static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
      if (suspect != 0) {
        const std::uint64_t range = ((std::uint64_t{1} << end) - 1) & (~std::uint64_t{0} << first);
        if ((suspect & range) != 0 && !is_plain_value(value)) {
          plain = false;
          break;
        }
      }
      values[taken++] = value;
      if (taken == capacity) break;
      starts = ~masks.blank & (~std::uint64_t{0} << end);
    }
    pos = next;
  }
  count = taken;
  return plain;
}

}  // namespace obs

#endif
