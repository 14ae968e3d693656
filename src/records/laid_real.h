// Reading back a real that this program laid out: put_free_real's fixed-point
// form of up to 7 significant digits, right-aligned before its four trailing
// blanks, or an integer edit right-aligned in its field.
#pragma once

#include <cstddef>

namespace obs {

// The value of the real field of `width` columns at field when it holds, after
// a leading blank and more blanks, an optional minus sign and digits with at
// most one point that end where its last `trailing_blanks` columns, all
// blanks, begin (4 after put_free_real, 0 after an integer edit): at most 7
// significant digits and 10 decimals. The value is the one read_plain_decimal
// gives for the same text (the digits as an integer, divided once by an exact
// power of ten). false for any other field (the exponent form, digits among
// the trailing blanks), which the caller reads the general way.
bool read_laid_real(const char* field, std::size_t width, std::size_t trailing_blanks, float& value);

}  // namespace obs
