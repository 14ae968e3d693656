// Synthetic global-hourly CSV rows: the generated ISD archive records
// (isd_lines.h) re-encoded as the columns of a CSV download, one column per
// group, each group's parts separated by commas.
#pragma once

#include <string>
#include <string_view>

namespace bench {

// The header line (no line end), every name quoted.
std::string isd_csv_column_names();

// The row (no line end) of one record that isd_line wrote.
std::string isd_csv_row(std::string_view isd_record);

}  // namespace bench
