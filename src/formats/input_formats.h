// The registry of input formats: one table, one row per format, with its
// keywords (case and prefix rules), the factory of its reader, its heading
// lines, the likely causes of a file that gives no observation, the test of a
// first line that shows the format, and its line of --help. The --help list,
// the known keywords of the stop on an unknown keyword and the keyword hints
// are all made from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/file_notes.h"
#include "parsers/input_format.h"
#include "parsers/input_reader.h"

namespace obs {

// What a format keyword chooses.
struct KeywordChoice {
  InputFormat format = InputFormat::comma;
  bool ish_shift = false;              // UTC hours shifted by the time zone
  NameSet name_set = NameSet::newer;   // comma-delimited: which column names
  LcdUnits lcd_units = LcdUnits::standard;
  bool operator==(const KeywordChoice&) const = default;
};

// A keyword matches when its first characters equal `spelling` in lower case
// or in upper case: all six characters of the field for a whole keyword, the
// spelling's own for a prefix.
struct FormatKeyword {
  std::string_view spelling;  // lower case
  bool whole;
  KeywordChoice choice;
};

struct FormatEntry {
  InputFormat format;
  std::vector<FormatKeyword> keywords;
  std::string_view help_text;  // what --help says after the keywords
  long heading_lines;          // before the first record, as the no-observation warning counts them
  bool (*shows_format)(std::string_view first_line);  // a cheap look, for the keyword hints
  std::string_view hint;       // the keyword hint for a first line that shows the format
  std::string (*likely_cause)(const InputFileNotes& file, long data_lines, int minute_cutoff);
  std::unique_ptr<InputReader> (*make_reader)(const ReaderOptions& options);
  // The reports placed on one hour are ranked and merged element by element
  // (pass1/hour_reports.h); otherwise the first observation of an hour wins.
  bool merges_hour_reports;
};

// Every format, in the order the stop on an unknown keyword lists them.
const std::vector<FormatEntry>& input_formats();
const FormatEntry& format_entry(InputFormat format);

// The choice of a control file's keyword; none for a keyword of no format.
std::optional<KeywordChoice> evaluate_format_keyword(const std::string& keyword);

// The keywords as the stop on an unknown keyword lists them: the whole ones,
// then those tried on their first characters, which end in "...".
std::vector<std::string> known_format_keywords();

// The lines of --help that name the formats, each ending in a line end.
std::string format_help_lines();

// The format the first line of a file shows when it is not `reading`, the one
// the keyword reads; none when it shows no other.
std::optional<InputFormat> other_format_of(std::string_view first_line, InputFormat reading);

// The hint of the format shown, from its row ("its first line looks like an
// ISD record: use the format keyword ..."); empty for none.
std::string keyword_hint(std::optional<InputFormat> shown);

// The hint as a line of an error stop's messages (" Its first line looks like
// an ISD record: ..."); empty for none.
std::string keyword_hint_line(std::optional<InputFormat> shown);

// The hint line, when a format is shown, to the error file and the console.
void write_keyword_hint(std::optional<InputFormat> shown, const MessageSinks& messages);

// The hints above, as the readers ask them.
const FormatHints& format_hints();

// The keyword that makes `choice` (the ISD keyword for ISD records, ...), as the control file
// is best written with it.
std::string_view keyword_for(const KeywordChoice& choice);

}  // namespace obs
