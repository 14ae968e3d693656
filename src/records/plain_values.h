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
bool split_plain_values(std::string_view record, std::string_view* values, std::size_t capacity,
                        std::size_t& count);

}  // namespace obs
