// The likely causes of a file that gave no observation that every format's
// driver may name, each empty when it does not apply, and the first of them.
#pragma once

#include <initializer_list>
#include <string>

#include "parsers/file_notes.h"

namespace obs {

// The hint of the format the file's first line shows, when it is another one.
std::string shown_format_cause(const InputFileNotes& file);
// Every line after the heading lines is shorter than shortest_line.
std::string short_lines_cause(long long_lines);
// A file of heading lines and nothing after them.
std::string no_line_cause(long data_lines);
// The minute rules dropped every report.
std::string minute_rules_cause(const InputFileNotes& file, int minute_cutoff);
// The minute rules, else the question of the keyword and the heading lines.
std::string last_causes(const InputFileNotes& file, int minute_cutoff);
std::string first_of(std::initializer_list<std::string> causes);

class FormatHints;

// The causes of a format whose files are a header line and rows (LCD, GHCNh,
// global-hourly CSV): no row, the format the first line shows, every row
// short, else the last causes. A driver's likely_cause.
std::string header_and_rows_cause(const InputFileNotes& file, long data_lines, int minute_cutoff,
                                  const FormatHints& hints);

}  // namespace obs
