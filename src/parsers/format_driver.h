// An input format as the rest of the run knows it: its keywords and their
// near misses, its line of --help, what it makes of a file's first lines, the
// likely causes of a file that gave no observation, and its reader. Each
// format's folder under parsers/ defines its driver; the registry
// (formats/input_formats.h) lists them, one line each.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/file_notes.h"
#include "parsers/input_reader.h"

namespace obs {

struct SurveyReading;

// A format keyword. It matches when the first characters of the control
// file's keyword equal `spelling` in lower case or in upper case: all six
// characters of the field for a whole keyword, the spelling's own for a prefix.
struct FormatKeyword {
  std::string_view spelling;  // lower case
  bool whole = true;
  int variant = 0;            // which of its driver's own readings it chooses; only the driver reads it
  bool utc_hours = false;     // the records' hours are UTC: the scan shifts them by the time zone
  std::string_view files;     // what it reads, for messages ("an LCD file in metric units")
};

// A word a control file may hold where a format keyword belongs ("isd",
// "metar"), and what this format's keywords make of it (the keyword and what
// it reads); the hint joins the parts of every format that names the word.
struct KeywordNearMiss {
  std::string_view word;  // lower case
  std::string_view part;
};

// The start of a file as a driver identifies it: its first lines (fewer in a
// shorter file), a byte-order mark dropped from the first.
inline constexpr std::size_t file_start_lines = 6;  // a QCLCD heading and its column-name line
struct FileStart {
  std::vector<std::string> lines;
  std::string_view first_line() const { return lines.empty() ? std::string_view{} : std::string_view(lines.front()); }
};

// What a driver makes of the start of a file.
enum class FormatAnswer {
  not_this_format,
  this_format,      // its keywords read the file
  this_format_but,  // of this format, but not as a run reads it: the hint says how it differs
};
struct Identification {
  FormatAnswer answer = FormatAnswer::not_this_format;
  std::string hint;                        // this_format_but: "it lacks the five heading lines ..."
  const FormatKeyword* keyword = nullptr;  // the driver's keyword that the start shows, where it shows one
};

struct FormatDriver {
  std::vector<FormatKeyword> keywords;   // in the order --help and the stop on an unknown keyword list them
  std::vector<KeywordNearMiss> near_misses;
  std::string_view help_text;            // what --help says after the keywords
  long heading_lines;                    // before the first record, as the no-observation warning counts them
  // The reports placed on one hour are ranked and merged element by element
  // (pass1/hour_reports.h); otherwise the first observation of an hour wins.
  bool merges_hour_reports;
  // What the start of a file is: this format, not this format, or this format
  // but not as a run reads it. The same look for the keyword hints of a run
  // and for the survey of --init and of the control checks.
  Identification (*identify)(const FileStart& start);
  // The hint of a run under another format's keyword at a file of this one
  // ("its first line ..."); empty for none.
  std::string_view keyword_hint;
  // What most likely kept every line of a file of this format from being an
  // observation; `data_lines` are those after its heading lines.
  std::string (*likely_cause)(const InputFileNotes& file, long data_lines, int minute_cutoff,
                              const FormatHints& hints);
  std::unique_ptr<InputReader> (*make_reader)(const ReaderOptions& options);
  // The survey of a file that identify() found of this format (parsers/file_survey.h):
  // what the file says of its station, through the format's reader.
  void (*survey_file)(SurveyReading& reading, const Identification& identified);
  // The delimiter this format's lines are split by, and where most lines of a
  // file read under another format's keyword hold it, what reads such files;
  // empty for a format that gives no such hint.
  char delimiter = '\0';
  std::string_view delimited_lines_hint = {};
  // What --help says of the pressure of this format's files after the
  // pressure keywords, line break included; empty for a format that takes the
  // pressure the keyword chooses.
  std::string_view pressure_help = {};
};

// The hint of the format shown ("its first line looks like an ISD record: use
// the format keyword ..."); empty for none.
std::string keyword_hint(const FormatDriver* shown);
// The hint as a line of an error stop's messages (" Its first line looks like
// an ISD record: ..."); empty for none.
std::string keyword_hint_line(const FormatDriver* shown);
// The hint line, when a format is shown, to the error file and the console.
void write_keyword_hint(const FormatDriver* shown, const MessageSinks& messages);

// What the format keyword of a run chose: a format and one of its keywords.
struct FormatChoice {
  const FormatDriver* driver = nullptr;
  const FormatKeyword* keyword = nullptr;
};

}  // namespace obs
