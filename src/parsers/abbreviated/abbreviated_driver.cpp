// Abbreviated DATSAV3 records: one heading line, then one record a line; the
// keyword abbrds, and any beginning with ish for hours in UTC.
#include "parsers/abbreviated/abbreviated_driver.h"

#include "parsers/abbreviated/abbreviated_reader.h"
#include "parsers/abbreviated/abbreviated_survey.h"
#include "parsers/no_observation_causes.h"

namespace obs {

namespace {

// A file of comma-delimited lines is told so before a QCLCD heading it shows
// (whose hint would name its keywords only); ISD records and LCD column
// names, which hold no comma or are one line of a file of commas, first.
std::string abbreviated_cause(const InputFileNotes& file, long data_lines, int minute_cutoff,
                              const FormatHints& hints) {
  const long long_lines = data_lines - file.short_lines;
  const bool shows_comma_lines = file.other_format != nullptr &&
                                 file.other_format->delimiter == abbreviated_foreign_delimiter &&
                                 !file.other_format->delimited_lines_hint.empty();
  if (std::string cause = first_of({no_line_cause(data_lines), shows_comma_lines ? "" : shown_format_cause(file)});
      !cause.empty())
    return cause;
  if (2 * file.delimited_lines > long_lines)
    return "its lines hold commas: " + std::string(hints.delimited_lines_hint(abbreviated_foreign_delimiter));
  if (std::string cause = first_of({shown_format_cause(file), short_lines_cause(long_lines)}); !cause.empty())
    return cause;
  return last_causes(file, minute_cutoff);
}

}  // namespace

const FormatDriver& abbreviated_driver() {
  static const FormatDriver driver{
      {{"abbrds", true, 0, false, "abbreviated DATSAV3 records"},
       {"ish", false, 0, true, "abbreviated DATSAV3 records"}},
      {{"datsav", "abbrds or ish (abbreviated DATSAV3 records)"}},
      "abbreviated DATSAV3 records; ish...: hours in UTC",
      1,
      false,
      identify_abbreviated_file,
      "",  // a run under another keyword names no keyword for them
      abbreviated_cause,
      make_abbreviated_reader,
      survey_abbreviated_file,
  };
  return driver;
}

}  // namespace obs
