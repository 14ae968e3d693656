// The fields of a comma-separated line with quoted fields, character by
// character: the general splitting that the LCD rows' block scan is pinned to,
// and that the file surveys use.
#pragma once

#include <cstddef>
#include <string_view>

namespace obs {

// Writes fields 0 to wanted - 1 of the line into fields and returns how many
// the line has of them (fewer when it ends first). A field that starts with a
// quote runs to the next quote that is not doubled ("" stands for one quote);
// its text is what lies between the quotes, doubled quotes left as they are,
// and anything after the closing quote up to the comma is dropped.
std::size_t split_quoted_fields(std::string_view line, std::size_t wanted, std::string_view* fields);

// How many fields a line that holds a quote has, by the same rules.
std::size_t count_quoted_fields(std::string_view line);

}  // namespace obs
