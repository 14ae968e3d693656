// Offsets of the commas of a comma-delimited line, found sixteen characters at
// a time with SSE2 or eight at a time in a 64-bit word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace obs {

// The scans record every comma of a block together, so they may write up to
// this many entries beyond the ones wanted.
inline constexpr std::size_t comma_scan_slack = 16;

// Records the offsets of the first `wanted` commas of text in offsets (fewer
// when the text ends first) and returns how many it recorded, at most wanted.
// offsets has room for wanted + comma_scan_slack entries; those beyond the
// count returned may have been written. text holds fewer than 65,536
// characters; nothing beyond its end is read. Uses SSE2 where the target has
// it and find_commas_portable otherwise.
std::size_t find_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets);

// The same with eight characters at a time in a 64-bit word (an exact test for
// comma bytes, no borrow between bytes) and single characters at the end.
std::size_t find_commas_portable(std::string_view text, std::size_t wanted, std::uint16_t* offsets);

// The commas of the whole text, and whether it holds a double quote, sixteen
// characters at a time with SSE2 where the target has it.
struct CommaCount {
  std::size_t commas = 0;
  bool quoted = false;
};
CommaCount count_commas(std::string_view text);

// The same by single characters.
CommaCount count_commas_portable(std::string_view text);

// find_commas, and in the same pass the commas of the whole text and whether
// it holds a double quote: `found` offsets recorded (at most wanted), `commas`
// in all.
struct LineCommas {
  std::size_t found = 0;
  std::size_t commas = 0;
  bool quoted = false;
};
LineCommas find_and_count_commas(std::string_view text, std::size_t wanted, std::uint16_t* offsets);

}  // namespace obs
