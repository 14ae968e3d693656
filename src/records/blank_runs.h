// Passing over runs of blanks, eight characters at a time: the fixed layouts
// and padded lines hold long runs of them. The one scanner of blank runs.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace obs {

// The first position from `from` on, before `end`, that does not hold a
// blank (a tab is not a blank here); end when there is none.
inline std::size_t skip_blanks(const char* text, std::size_t from, std::size_t end) {
  constexpr std::uint64_t eight_blanks = 0x2020202020202020u;
  std::size_t k = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - k >= 8; k += 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, text + k, 8);
      const std::uint64_t differ = chunk ^ eight_blanks;  // zero bytes where blanks are
      if (differ != 0) return k + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    }
  }
  while (k < end && text[k] == ' ') ++k;
  return k;
}

// The end of [from, end) without its trailing blanks: the position after the
// last character that is not a blank, or from when there is none.
inline std::size_t skip_blanks_back(const char* text, std::size_t from, std::size_t end) {
  constexpr std::uint64_t eight_blanks = 0x2020202020202020u;
  std::size_t k = end;
  for (; k - from >= 8; k -= 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text + k - 8, 8);
    if (chunk != eight_blanks) break;
  }
  while (k > from && text[k - 1] == ' ') --k;
  return k;
}

}  // namespace obs
