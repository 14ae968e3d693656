// The likely causes of a file that gave no observation, after its heading
// lines have been found to be followed by some: those that every format shares.
#include "parsers/no_observation_causes.h"

#include "parsers/format_driver.h"

namespace obs {

// Words the possible causes as text, where an empty string means that the cause does not apply.
// header_and_rows_cause puts them in order of priority, takes the first that is not empty and
// otherwise falls back on last_causes, which ends in a question and so is never empty.
std::string shown_format_cause(const InputFileNotes& file) {
  return file.other_format == nullptr ? "" : std::string(file.other_format->keyword_hint);
}

std::string short_lines_cause(long long_lines) {
  if (long_lines > 0) return "";
  return "every line after its heading lines is shorter than " + std::to_string(shortest_line) + " characters";
}

std::string no_line_cause(long data_lines) { return data_lines > 0 ? "" : "it holds no line after its heading lines"; }

// The count alone does not show that every report was dropped; the wording relies on the file
// having given no observation.
std::string minute_rules_cause(const InputFileNotes& file, int minute_cutoff) {
  if (file.minute_rule_drops == 0) return "";
  return "the minute rules (minute cutoff " + std::to_string(minute_cutoff) + ") dropped all " +
         std::to_string(file.minute_rule_drops) + " of its reports";
}

std::string last_causes(const InputFileNotes& file, int minute_cutoff) {
  if (std::string cause = minute_rules_cause(file, minute_cutoff); !cause.empty()) return cause;
  return "is the format keyword right, and does the file begin with its heading lines?";
}

// The strings are built before the call, so each cause is worked out even when an earlier one
// wins.
std::string first_of(std::initializer_list<std::string> causes) {
  for (const std::string& cause : causes) {
    if (!cause.empty()) return cause;
  }
  return "";
}

std::string header_and_rows_cause(const InputFileNotes& file, long data_lines, int minute_cutoff, const FormatHints&) {
  // With 0 data lines and 0 short ones this is 0, so short_lines_cause would answer too;
  // no_line_cause has to stand before it.
  const long long_lines = data_lines - file.short_lines;
  if (std::string cause = first_of({no_line_cause(data_lines), shown_format_cause(file), short_lines_cause(long_lines)});
      !cause.empty())
    return cause;
  return last_causes(file, minute_cutoff);
}

}  // namespace obs
