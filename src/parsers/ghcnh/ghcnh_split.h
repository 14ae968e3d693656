// The fields of a GHCNh line between its separators ('|'). Rows hold some
// 330 fields of which most are empty, so the separators are found eight
// characters at a time (an exact test for the separator's bytes, no borrow
// between bytes); the character-by-character split is the general path, and
// a test holds the two to the same fields.
#pragma once

#include <string_view>
#include <vector>

namespace obs {

inline constexpr char ghcnh_separator = '|';

// The fields of `line` into `fields` (reused), eight characters at a time.
void split_ghcnh_line(std::string_view line, std::vector<std::string_view>& fields);

// The same, one character at a time.
void split_ghcnh_line_general(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace obs
