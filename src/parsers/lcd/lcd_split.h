// Fields of an LCD comma-separated line: split at the commas outside quotes,
// a quoted field taken without its quotes, up to the last column wanted.
#pragma once

#include <cstddef>
#include <string_view>

namespace obs {

// Writes fields 0 to wanted - 1 of the line into fields and returns how many
// the line has of them (fewer when it ends first). A field that starts with a
// quote runs to the next quote that is not doubled ("" stands for one quote);
// its text is what lies between the quotes, doubled quotes left as they are,
// and anything after the closing quote up to the comma is dropped.
std::size_t split_lcd_fields(std::string_view line, std::size_t wanted, std::string_view* fields);

// The same by a character scan only, without the comma scan of blocks.
std::size_t split_lcd_fields_general(std::string_view line, std::size_t wanted, std::string_view* fields);

// split_lcd_fields, and how many fields the whole line has in `count`, as
// count_lcd_fields gives it, from the same scan of the line.
std::size_t split_and_count_lcd_fields(std::string_view line, std::size_t wanted, std::string_view* fields,
                                       std::size_t& count);

// How many fields the line has: its commas outside quoted fields, plus one.
std::size_t count_lcd_fields(std::string_view line);

}  // namespace obs
