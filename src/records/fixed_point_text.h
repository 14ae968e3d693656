// Fixed-point text of a single-precision value: its exact binary value rounded
// to a number of decimals, ties to even, written as std::to_chars writes it.
#pragma once

namespace obs {

// Writes "[-]digits[.decimals]" (no point when decimals is 0) into
// [first, last) and returns the end of the text, or nullptr when it does not
// fit. Negative values and negative zero keep their sign, as with to_chars.
char* fixed_point_text(char* first, char* last, float value, int decimals);

// The same rounding as numbers: the magnitude of value times 10^decimals,
// rounded to the nearest integer (ties to even), split at the decimals. false,
// with nothing set, for decimals outside 0 to 9 and magnitudes from 10^9 on
// (and infinity and NaN), which only the text form takes.
struct ScaledDecimal {
  unsigned long long whole = 0;     // the digits before the point
  unsigned long long fraction = 0;  // the `decimals` digits after it
};
bool scaled_decimal(float value, int decimals, ScaledDecimal& result);

// The same rounding unsplit: the magnitude times 10^decimals, rounded; false
// in the same cases.
bool rounded_scaled(float value, int decimals, unsigned long long& scaled);

}  // namespace obs
