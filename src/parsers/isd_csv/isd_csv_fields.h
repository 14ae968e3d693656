// The fields of a line of NCEI's global-hourly CSV files: every field in
// double quotes (a quote inside one doubled), separated by commas; a group's
// subfields are separated by commas inside its quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace obs {

// The fields of `line`, their quotes taken off, into `fields` (reused); a
// field that holds a doubled quote is kept in `unquoted` (reused), which the
// views may then point into. false for a line whose quotes do not close.
bool split_isd_csv_line(std::string_view line, std::vector<std::string_view>& fields, std::string& unquoted);

// A group's text without the commas between its subfields ("250,5,N,0015,5"
// is "2505N00155"), into `text` (reused).
void join_subfields(std::string_view group, std::string& text);

}  // namespace obs
