// The control file's common slips, named where the run refuses or stops:
// a control file saved in UTF-16 or hidden behind a .txt extension, a state
// line that is missing, a comment after an input name, and format keywords
// that are the names of data sets rather than keywords.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/free_format.h"

namespace obs {

// Throws RefusedRun when there is no control file (naming `name`.txt where
// that is there, since Windows hides known extensions, else --init, which
// writes one), or when the control file is in UTF-16.
void refuse_unreadable_control_file(const std::string& name, const std::string& path);

// Throws RefusedRun when the state record names an existing file: the state
// line seems to be missing, and the first input name was read as the state.
void refuse_file_as_state(std::string_view state_record, const std::string& control_name, long line);

// Whether an input-list line holds a comment: a '#' that begins it or follows
// a blank, in a line that names no existing file as it stands.
bool holds_comment(std::string_view line);

// The keyword meant, for the stop on an unknown keyword: by a common name of a
// data set ("isd", "lcd", "metar": the near misses of the formats' drivers), a known keyword in mixed case,
// or the start of one ("abbr").
std::optional<std::string> closest_format_keyword(std::string_view keyword);

// The records of the stop on an unknown keyword that list the known ones, in
// the registry's order (known_format_keywords), then "(also upper case)".
FreeFormatWriter known_keywords_message();

// The hint after a station number of six digits, which is a USAF number.
std::optional<std::string> usaf_number_hint(int station_number);

}  // namespace obs
