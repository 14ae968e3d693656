// Text helpers of the parsers: blank trimming, three-digit texts and the
// blank-padded equality of fixed-width texts.
#pragma once

#include <array>
#include <string_view>

#include "records/blank_runs.h"

namespace obs {

// The text without its leading blanks (left-adjust).
inline std::string_view trim_left(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The text without its trailing blanks. Lines are held padded with blanks to
// their full length, so runs of blanks are passed over eight at a time.
inline std::string_view trim_right(std::string_view text) {
  const std::size_t end = skip_blanks_back(text.data(), 0, text.size());
  return end == 0 ? std::string_view{} : text.substr(0, end);
}

// The text without its leading and trailing blanks.
inline std::string_view trim_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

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
