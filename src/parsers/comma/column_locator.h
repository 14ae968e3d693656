// Column-header locator: the positions of the fourteen named columns of a
// column-name line, and its column count.
#pragma once

#include <string_view>

#include "parsers/comma/column_table.h"

namespace obs {

// Sets every entry of the table from one column-name line (the line as read;
// blanks beyond its end do not matter).
ColumnTable locate_columns(std::string_view line, NameSet names);

// The name of a column in the set `names`: "DryBulbFarenheit", "Dry Bulb Faren".
std::string_view column_name(Column column, NameSet names);

}  // namespace obs
