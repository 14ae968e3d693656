// Fixed-point text of a single-precision value: its exact binary value rounded
// to a number of decimals, ties to even, written as std::to_chars writes it.
#pragma once

namespace obs {

// Writes "[-]digits[.decimals]" (no point when decimals is 0) into
// [first, last) and returns the end of the text, or nullptr when it does not
// fit. Negative values and negative zero keep their sign, as with to_chars.
char* fixed_point_text(char* first, char* last, float value, int decimals);

}  // namespace obs
