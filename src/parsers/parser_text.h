// Text helpers of the parsers: blank trimming on either side and the
// blank-padded equality of fixed-width texts.
#pragma once

#include <string_view>

namespace obs {

// The text without its leading blanks (left-adjust).
inline std::string_view trim_left(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The text without its trailing blanks.
inline std::string_view trim_right(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Equal once the shorter text is extended with blanks to the longer one's length.
inline bool blank_padded_equal(std::string_view a, std::string_view b) {
  return trim_right(a) == trim_right(b);
}

}  // namespace obs
