// Word ends of a line as bit masks, one character or sixteen at a time.
#include "parsers/abbreviated/word_ends.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace obs {
namespace {

// Reduces a line to one bit per word end, so lines can be compared by shape without splitting
// them. One routine builds the masks character by character; the other tests a line against given
// masks, trimmed length first. Both must use the same definition of a blank.
constexpr std::size_t block_length = 64;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::size_t trimmed_length(std::string_view line) {
  std::size_t length = line.size();
  while (length > 0 && is_blank(line[length - 1])) --length;
  return length;
}


#if defined(__SSE2__)
// Bit k: character k of the 64 at text is a blank or tab.
std::uint64_t blank_mask(const char* text) {
  const __m128i blanks = _mm_set1_epi8(' ');
  const __m128i tabs = _mm_set1_epi8('\t');
  std::uint64_t mask = 0;
  for (int part = 0; part < 4; ++part) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
    const auto bits =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, blanks), _mm_cmpeq_epi8(c, tabs))));
    mask |= static_cast<std::uint64_t>(bits) << (16 * part);
  }
  return mask;
}
#endif

}  // namespace

WordEnds word_ends(std::string_view line) {
  WordEnds ends;
  ends.length = trimmed_length(line);
  const std::size_t length = ends.length < WordEnds::most_characters ? ends.length : WordEnds::most_characters;
  for (std::size_t k = 0; k < length; ++k) {
    // Testing against the full length keeps line[k + 1] inside the line, and a word running on
    // past character 704 gets no end at the cap.
    if (!is_blank(line[k]) && (k + 1 == ends.length || is_blank(line[k + 1]))) {
      ends.blocks[k / block_length] |= std::uint64_t{1} << (k % block_length);
    }
  }
  return ends;
}

bool has_word_ends(std::string_view padded, std::size_t length, const WordEnds& ends) {
  if (trimmed_length(padded.substr(0, length)) != ends.length) return false;
#if defined(__SSE2__)
  // A length of 64 gives 2 blocks: a word ending at bit 63 needs the next block's first character.
  const std::size_t blocks = ends.length / block_length + 1;  // to the blank after the last word
  if (blocks * block_length > padded.size() || blocks > ends.blocks.size()) {
    return word_ends(padded.substr(0, length)) == ends;
  }
  std::uint64_t blank = blank_mask(padded.data());
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::uint64_t next = b + 1 < blocks ? blank_mask(padded.data() + (b + 1) * block_length) : ~std::uint64_t{0};
    // For "ab" then blanks, ~blank has bits 0 and 1, blank >> 1 has bit 1 but not bit 0, so only b
    // remains.
    if ((~blank & ((blank >> 1) | (next << 63))) != ends.blocks[b]) return false;
    blank = next;
  }
  return true;
#else
  return word_ends(padded.substr(0, length)) == ends;
#endif
}

}  // namespace obs
