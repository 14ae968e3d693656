// Where the words of a line end: the shape by which a line of an aligned
// abbreviated file is seen to hold its values under the heading's labels, its
// values being right-aligned under them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace obs {

// Bit k of block b: character 64 b + k (0-based) is the last of a word, a
// character that is not a blank or tab followed by one or by the line's end.
struct WordEnds {
  static constexpr std::size_t most_characters = 704;  // 11 blocks: a line of 700 and its padding
  std::array<std::uint64_t, most_characters / 64> blocks{};
  std::size_t length = 0;  // of the line without its trailing blanks and tabs
  bool operator==(const WordEnds&) const = default;
};

// The word ends of a line, one character at a time.
WordEnds word_ends(std::string_view line);

// Whether `line` has the word ends `ends`; `padded` is the line followed by
// blanks up to at least a multiple of 64 characters beyond its length,
// which it may read. With SSE2 sixteen characters at a time, stopping at the
// first block that differs; otherwise through word_ends.
bool has_word_ends(std::string_view padded, std::size_t length, const WordEnds& ends);

}  // namespace obs
