// The registry of input formats: the list of their drivers, one line each
// (parsers/format_driver.h). The keywords of a control file, the --help list,
// the known keywords of the stop on an unknown keyword, the near misses of a
// keyword and the keyword hints are all made from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/file_survey.h"
#include "parsers/format_driver.h"

namespace obs {

// Every format, in the order --help and the stop on an unknown keyword list them.
const std::vector<const FormatDriver*>& format_drivers();

// The choice of a control file's keyword; none for a keyword of no format.
std::optional<FormatChoice> evaluate_format_keyword(const std::string& keyword);

// The keywords as the stop on an unknown keyword lists them: the whole ones,
// then those tried on their first characters, which end in "...".
std::vector<std::string> known_format_keywords();

// The lines of --help that name the formats, each ending in a line end.
std::string format_help_lines();
// The line of --help on the pressure keywords, with what each format says of
// its pressure, ending in a line end.
std::string pressure_help_line();

// The format the first line of a file shows when it is not `reading`, the one
// the keyword reads; none when it shows no other.
const FormatDriver* other_format_of(std::string_view first_line, const FormatDriver* reading);

// The hints above, as the readers ask them.
const FormatHints& format_hints();

// The keywords a word of no format most likely means (for "isd", the ISD
// driver's keyword and what it reads), the parts of every format that names
// it, newest format first; none for a word no format names.
std::optional<std::string> near_miss_keywords(std::string_view word);

// What the formats read, for the refusal of a file of none: each keyword's
// text once, in the registry's order ("ISD records, ..., GHCNh rows").
std::string files_read();

// Surveys the file at `path` by the driver whose identify() takes its first
// lines for its format; a file no driver takes is surveyed as of no format. Throws
// ReadFailure when it cannot be read.
FileSurvey survey_input_file(const std::string& name, const std::string& path, const SurveyDepth& depth);

}  // namespace obs
