// Blank trimming and ASCII case folding: the one home of both, for every
// folder that reads text.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "records/blank_runs.h"

namespace obs {

// a == b, written out character by character so that it stays inline: for
// the short codes that the readers compare in every record, where the
// library call of a memcmp that `==` may leave would cost more than the
// comparison itself (`==` there costs 2 to 4 % more instructions a run).
constexpr bool equal_inline(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

// a == b as one memcmp after the sizes: for texts of a dozen characters and
// more that a reader compares in every record, where `==` may leave a call
// of the library's compare that calls memcmp in turn.
inline bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// The text without its leading blanks (left-adjust).
inline std::string_view trim_left(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The text without its leading white space: blanks, tabs, line feeds,
// vertical tabs, form feeds and carriage returns.
inline std::string_view trim_left_white_space(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\n\v\f\r");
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

// The text without the leading and trailing characters of `set` (for example
// blanks and tabs).
inline std::string_view trim_characters(std::string_view text, std::string_view set) {
  const auto first = text.find_first_not_of(set);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(set) - first + 1);
}

// A letter a to z as its capital; every other character as it is.
constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string ascii_upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = ascii_upper(c);
  return result;
}

// Equal when the ASCII letters are compared without regard to case.
inline bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (ascii_upper(a[k]) != ascii_upper(b[k])) return false;
  }
  return true;
}

}  // namespace obs
