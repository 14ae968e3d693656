// Free-format records that use no syntax beyond blank separators: their values
// found in one pass, so that readers need not go through them character by character.
#pragma once

#include <cstddef>
#include <string_view>

namespace obs {

// Takes up to `capacity` values of record, from its beginning, into values;
// count is the number taken (fewer when the record ends first). Returns false
// when the record, before the end of the last value taken, uses any syntax
// other than blanks and tabs between values: a comma, a slash, a value that
// begins with a quote mark, or a repeat count (digits and an asterisk at the
// beginning of a value). Text such as "***", "A*B" or "-1*" is a plain value.
// On false the caller reads the record by the general rules.
// With SSE2 the record is classified 64 characters at a time (see
// split_plain_values_sse2); otherwise split_plain_values_portable does the work.
bool split_plain_values(std::string_view record, std::string_view* values, std::size_t capacity,
                        std::size_t& count);

// The same, one character at a time: the portable path, compiled on every target.
bool split_plain_values_portable(std::string_view record, std::string_view* values, std::size_t capacity,
                                 std::size_t& count);

#if defined(__SSE2__)
// The same, by masks of 64 characters: blanks and tabs end values; a value
// holding a comma, slash or quote mark, or an asterisk after its first
// character, is checked character by character against the rules above.
bool split_plain_values_sse2(std::string_view record, std::string_view* values, std::size_t capacity,
                             std::size_t& count);
#endif

// One value (no blanks or tabs in it, not empty) by the rules above: false for
// a comma or slash in it, a quote mark first, or digits and then an asterisk first.
bool is_plain_value(std::string_view value);

}  // namespace obs
