// Splitting of comma-delimited observation lines: the fields at the located
// columns, left-adjusted, without trailing blanks, and the missing-value
// markers blanked.
#pragma once

#include <array>
#include <string_view>

#include "parsers/comma/column_table.h"

namespace obs {

// The field of each located column; empty when the field is blank, a
// missing-value marker ("M", "-", "null") or not located.
using CommaFields = std::array<std::string_view, column_kinds>;

// Column by column: fields 1 to count - 1 end at the next comma (empty once
// no comma remains); the last field is all the text after the last comma
// passed, commas included.
CommaFields split_comma_fields_general(std::string_view line, const ColumnTable& table);

// The same fields from one scan that records the commas up to the last
// located column. The line may be the record itself or the record padded with
// blanks: padding holds no commas, and trailing blanks are dropped from every
// field, so both give the same fields. Tables whose located columns lie
// beyond their column count go to the general split.
CommaFields split_comma_fields(std::string_view line, const ColumnTable& table);

}  // namespace obs
