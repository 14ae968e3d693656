// Text helpers of the parsers: three-digit texts and the blank-padded
// equality of fixed-width texts; the blank trimming is records/ascii_text.h.
#pragma once

#include <array>
#include <string_view>

#include "records/ascii_text.h"  // the blank trimming of every reader

namespace obs {

// A number from 0 to 999 as its three digits, leading zeros kept ("050").
inline std::array<char, 3> three_digits(int value) {
  return {static_cast<char>('0' + value / 100), static_cast<char>('0' + value / 10 % 10),
          static_cast<char>('0' + value % 10)};
}

// Equal once the shorter text is extended with blanks to the longer one's length.
inline bool blank_padded_equal(std::string_view a, std::string_view b) {
  return trim_right(a) == trim_right(b);
}

}  // namespace obs
