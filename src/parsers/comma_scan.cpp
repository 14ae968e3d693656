// Comma offsets of a line: the commas of eight characters make an 8-bit mask
// (from SSE2 compares or a 64-bit word test), and a table gives the offsets of
// its set bits, so that a block of eight is recorded in one step.
#include "parsers/comma_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace obs {
namespace {

// For each 8-bit mask: the offsets 0 to 7 of its set bits in order (the rest
// zero), and their number.
struct MaskOffsets {
  std::uint16_t offset[256][8];
  std::uint8_t count[256];

  constexpr MaskOffsets() : offset(), count() {
    for (unsigned mask = 0; mask < 256; ++mask) {
      for (std::uint16_t bit = 0; bit < 8; ++bit) {
        if ((mask >> bit & 1u) != 0) offset[mask][count[mask]++] = bit;
      }
    }
  }
};
constexpr MaskOffsets mask_offsets;

// Single characters from pos on, until `wanted` commas are recorded.
std::size_t find_commas_bytewise(std::string_view text, std::size_t pos, std::size_t found, std::size_t wanted,
                                 std::uint16_t* offsets) {
  for (; found < wanted && pos < text.size(); ++pos) {
    if (text[pos] == ',') offsets[found++] = static_cast<std::uint16_t>(pos);
  }
  return found;
}

// Records the commas of the eight characters at base, given as mask (bit k
// for the character at base + k): all eight table entries are written, the
// count advances by the commas. Offsets stay below 65,536, so adding base to
// four 16-bit lanes of a word at once carries into no other lane.
std::size_t record_mask(unsigned mask, std::size_t base, std::size_t found, std::uint16_t* offsets) {
  const std::uint64_t lanes = 0x0001000100010001u * base;
  std::uint64_t half[2];
  std::memcpy(half, mask_offsets.offset[mask], sizeof half);
  half[0] += lanes;
  half[1] += lanes;
  std::memcpy(offsets + found, half, sizeof half);
  return found + mask_offsets.count[mask];
}

}  // namespace

std::size_t find_commas_portable(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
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
      const std::uint64_t hits = ~(((x & low7) + low7) | x | low7);
      // Gathered into bit k for byte k: the products of the bits land on
      // distinct positions, so nothing carries into the top byte.
      const auto mask = static_cast<unsigned>(((hits >> 7) * 0x0102040810204080u) >> 56);
      found = record_mask(mask, pos, found, offsets);
    }
  }
  return find_commas_bytewise(text, pos, std::min(found, wanted), wanted, offsets);
}

CommaCount count_commas_portable(std::string_view text) {
  CommaCount count;
  for (const char c : text) {
    count.commas += c == ',' ? 1u : 0u;
    count.quoted = count.quoted || c == '"';
  }
  return count;
}

#if defined(__SSE2__)

namespace {

// The commas of sixteen characters, bit k for the character at data + k.
unsigned block_commas(const char* data) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(','))));
}

// record_mask for eight characters, base already in each 16-bit lane.
std::size_t record_half_block(unsigned mask, __m128i base, std::size_t found, std::uint16_t* offsets) {
  const __m128i lane = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask_offsets.offset[mask]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(offsets + found), _mm_add_epi16(lane, base));
  return found + mask_offsets.count[mask];
}

}  // namespace

std::size_t find_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  if (size < 16) return find_commas_portable(text, wanted, offsets);
  const __m128i eight = _mm_set1_epi16(8);
  const __m128i sixteen = _mm_set1_epi16(16);
  __m128i base = _mm_setzero_si128();  // pos in each lane
  std::size_t found = 0;
  std::size_t pos = 0;
  for (; found < wanted && size - pos >= 16; pos += 16) {
    const unsigned mask = block_commas(data + pos);
    found = record_half_block(mask & 0xFFu, base, found, offsets);
    found = record_half_block(mask >> 8, _mm_add_epi16(base, eight), found, offsets);
    base = _mm_add_epi16(base, sixteen);
  }
  if (found < wanted && pos < size) {
    // The last block ends at the text's end and overlaps the one before;
    // the characters already tested are shifted out.
    const std::size_t at = size - 16;
    const unsigned mask = block_commas(data + at) >> (pos - at);
    found = record_half_block(mask & 0xFFu, base, found, offsets);
    found = record_half_block(mask >> 8, _mm_add_epi16(base, eight), found, offsets);
  }
  return std::min(found, wanted);
}

namespace {

// The commas of text from pos on (size at least 16), sixteen characters at a
// time, four blocks a round; quoted is set when any of them is a double quote.
std::size_t count_block_commas(const char* data, std::size_t size, std::size_t pos, bool& quoted) {
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i quote = _mm_set1_epi8('"');
  constexpr std::size_t most_rounds_per_sum = 63;  // four a round: byte counters that cannot overflow
  const auto load = [data](std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)); };
  std::size_t commas = 0;
  __m128i quotes = _mm_setzero_si128();
  // Each compare gives -1 in the bytes that hold a comma: subtracted, they count.
  const auto sum = [](__m128i counters) {
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());  // two 64-bit sums of eight bytes
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  };
  while (size - pos >= 64) {
    __m128i counters = _mm_setzero_si128();
    for (std::size_t rounds = std::min((size - pos) / 64, most_rounds_per_sum); rounds > 0; --rounds, pos += 64) {
      const __m128i a = load(pos), b = load(pos + 16), c = load(pos + 32), d = load(pos + 48);
      const __m128i hits = _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(a, comma), _mm_cmpeq_epi8(b, comma)),
                                        _mm_add_epi8(_mm_cmpeq_epi8(c, comma), _mm_cmpeq_epi8(d, comma)));
      counters = _mm_sub_epi8(counters, hits);
      quotes = _mm_or_si128(quotes, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, quote), _mm_cmpeq_epi8(b, quote)),
                                                 _mm_or_si128(_mm_cmpeq_epi8(c, quote), _mm_cmpeq_epi8(d, quote))));
    }
    commas += sum(counters);
  }
  __m128i counters = _mm_setzero_si128();
  for (; size - pos >= 16; pos += 16) {
    const __m128i block = load(pos);
    counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(block, comma));
    quotes = _mm_or_si128(quotes, _mm_cmpeq_epi8(block, quote));
  }
  commas += sum(counters);
  if (_mm_movemask_epi8(quotes) != 0) quoted = true;
  if (pos == size) return commas;
  // The last block ends at the text's end and overlaps the one before; the
  // characters already counted are shifted out.
  const std::size_t at = size - 16;
  const unsigned shift = static_cast<unsigned>(pos - at);
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
  for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, comma))) >> shift; mask != 0;
       mask &= mask - 1) {
    ++commas;
  }
  if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote))) >> shift) != 0) quoted = true;
  return commas;
}

}  // namespace

CommaCount count_commas(std::string_view text) {
  if (text.size() < 16) return count_commas_portable(text);
  CommaCount count;
  count.commas = count_block_commas(text.data(), text.size(), 0, count.quoted);
  return count;
}

LineCommas find_and_count_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  if (size < 16) {
    const CommaCount all = count_commas_portable(text);
    return {find_commas_portable(text, wanted, offsets), all.commas, all.quoted};
  }
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i eight = _mm_set1_epi16(8);
  const __m128i sixteen = _mm_set1_epi16(16);
  __m128i base = _mm_setzero_si128();  // pos in each lane
  __m128i quotes = _mm_setzero_si128();
  std::size_t found = 0;  // every comma before pos
  std::size_t pos = 0;
  for (; found < wanted && size - pos >= 16; pos += 16) {
    const unsigned mask = block_commas(data + pos);
    quotes = _mm_or_si128(quotes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos)), quote));
    found = record_half_block(mask & 0xFFu, base, found, offsets);
    found = record_half_block(mask >> 8, _mm_add_epi16(base, eight), found, offsets);
    base = _mm_add_epi16(base, sixteen);
  }
  bool quoted = _mm_movemask_epi8(quotes) != 0;
  if (found >= wanted) {
    const std::size_t rest = count_block_commas(data, size, pos, quoted);
    return {wanted, found + rest, quoted};
  }
  if (pos < size) {
    // As in find_commas: the last block overlaps the one before.
    const std::size_t at = size - 16;
    const unsigned shift = static_cast<unsigned>(pos - at);
    const unsigned mask = block_commas(data + at) >> shift;
    found = record_half_block(mask & 0xFFu, base, found, offsets);
    found = record_half_block(mask >> 8, _mm_add_epi16(base, eight), found, offsets);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, quote))) >> shift) != 0) quoted = true;
  }
  return {std::min(found, wanted), found, quoted};
}

#else

std::size_t find_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
  return find_commas_portable(text, wanted, offsets);
}

CommaCount count_commas(std::string_view text) { return count_commas_portable(text); }

LineCommas find_and_count_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets) {
  const CommaCount all = count_commas_portable(text);
  return {find_commas_portable(text, wanted, offsets), all.commas, all.quoted};
}

#endif

}  // namespace obs
