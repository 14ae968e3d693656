// The registry of input formats. Every format keyword is spelled here and
// nowhere else.
#include "formats/input_formats.h"

#include "parsers/abbreviated/abbreviated_reader.h"
#include "parsers/comma/comma_reader.h"
#include "parsers/ghcnh/ghcnh_columns.h"
#include "parsers/ghcnh/ghcnh_reader.h"
#include "parsers/isd/isd_reader.h"
#include "parsers/isd_csv/isd_csv_columns.h"
#include "parsers/isd_csv/isd_csv_reader.h"
#include "parsers/isd/isd_record.h"
#include "parsers/lcd/lcd_keywords.h"
#include "parsers/lcd/lcd_reader.h"
#include "parsers/lcd/lcd_record.h"

#include "records/ascii_text.h"
#include "records/free_format.h"

namespace obs {

namespace {

constexpr std::size_t keyword_length = 6;
constexpr std::string_view qclcd_heading_start = "Month/Year:";
constexpr long comma_heading_lines = 5;  // before the column-name line

bool matches(const FormatKeyword& entry, const std::string& padded) {
  const std::size_t length = entry.whole ? keyword_length : entry.spelling.size();
  std::string lower(entry.spelling);
  lower.resize(length, ' ');
  const std::string_view start = std::string_view(padded).substr(0, length);
  return start == lower || start == ascii_upper(lower);
}

bool shows_isd(std::string_view first_line) { return looks_like_isd_record(first_line); }

bool shows_lcd(std::string_view first_line) {
  LcdColumns columns;
  return locate_lcd_columns(first_line, columns) == LcdHeaderStatus::ok;
}

bool shows_qclcd(std::string_view first_line) { return first_line.starts_with(qclcd_heading_start); }

bool shows_ghcnh(std::string_view first_line) { return looks_like_ghcnh_header(first_line); }

bool shows_isd_csv(std::string_view first_line) { return looks_like_isd_csv_header(first_line); }

bool shows_nothing(std::string_view) { return false; }

// The likely causes of a file that gave no observation, after its heading
// lines have been found to be followed by some: those that every format shares.
std::string shown_format_cause(const InputFileNotes& file) { return keyword_hint(file.other_format); }

std::string shown_isd_or_lcd_cause(const InputFileNotes& file) {
  if (file.other_format == InputFormat::isd || file.other_format == InputFormat::lcd) return shown_format_cause(file);
  return "";
}

std::string short_lines_cause(long long_lines) {
  if (long_lines > 0) return "";
  return "every line after its heading lines is shorter than " + std::to_string(shortest_line) + " characters";
}

// A file of heading lines and nothing after them.
std::string no_line_cause(long data_lines) { return data_lines > 0 ? "" : "it holds no line after its heading lines"; }

std::string minute_rules_cause(const InputFileNotes& file, int minute_cutoff) {
  if (file.minute_rule_drops == 0) return "";
  return "the minute rules (minute cutoff " + std::to_string(minute_cutoff) + ") dropped all " +
         std::to_string(file.minute_rule_drops) + " of its reports";
}

std::string last_causes(const InputFileNotes& file, int minute_cutoff) {
  if (std::string cause = minute_rules_cause(file, minute_cutoff); !cause.empty()) return cause;
  return "is the format keyword right, and does the file begin with its heading lines?";
}

std::string first_of(std::initializer_list<std::string> causes) {
  for (const std::string& cause : causes) {
    if (!cause.empty()) return cause;
  }
  return "";
}

std::string comma_cause(const InputFileNotes& file, long data_lines, int minute_cutoff) {
  const long long_lines = data_lines - file.short_lines;
  if (std::string cause = first_of({no_line_cause(data_lines), shown_format_cause(file), short_lines_cause(long_lines)});
      !cause.empty())
    return cause;
  if (file.column_name_lines == 0)
    return "it has no column-name line: does it lack its heading lines (five lines, then the column names), "
           "or is the format keyword wrong?";
  if (file.other_report_types > 0) return "none of its observation lines has the report type AA";
  return last_causes(file, minute_cutoff);
}

std::string abbreviated_cause(const InputFileNotes& file, long data_lines, int minute_cutoff) {
  const long long_lines = data_lines - file.short_lines;
  if (std::string cause = first_of({no_line_cause(data_lines), shown_isd_or_lcd_cause(file)}); !cause.empty())
    return cause;
  if (2 * file.comma_lines > long_lines)
    return "its lines hold commas: comma-delimited files need the format keyword csv, newcsv or oldcsv";
  if (std::string cause = first_of({shown_format_cause(file), short_lines_cause(long_lines)}); !cause.empty())
    return cause;
  return last_causes(file, minute_cutoff);
}

std::string lcd_cause(const InputFileNotes& file, long data_lines, int minute_cutoff) {
  const long long_lines = data_lines - file.short_lines;
  if (std::string cause = first_of({no_line_cause(data_lines), shown_format_cause(file), short_lines_cause(long_lines)});
      !cause.empty())
    return cause;
  return last_causes(file, minute_cutoff);
}

// ISD files have no heading lines: a file that is empty, blank or all
// summaries is told as such.
std::string isd_cause(const InputFileNotes& file, long, int minute_cutoff) {
  if (file.lines == 0) return "it is empty";
  if (file.blank_lines == file.lines) return "every line of it is blank";
  if (file.summaries + file.blank_lines == file.lines)
    return "it holds only daily and monthly summaries (report types SOD and SOM), which give no hourly observation";
  if (std::string cause = minute_rules_cause(file, minute_cutoff); !cause.empty()) return cause;
  return "none of its records gave an observation: is the format keyword right?";
}

}  // namespace

const std::vector<FormatEntry>& input_formats() {
  static const std::vector<FormatEntry> table = {
      {InputFormat::comma,
       {{"newcsv", true, {InputFormat::comma}},
        {"oldcsv", true, {InputFormat::comma, false, NameSet::older}},
        {"csv", false, {InputFormat::comma}}},
       "comma-delimited QCLCD files; oldcsv: older names",
       comma_heading_lines,
       shows_qclcd,
       "its first line is a QCLCD heading: use the format keyword newcsv or oldcsv",
       comma_cause,
       make_comma_reader,
       false},
      {InputFormat::abbreviated,
       {{"abbrds", true, {InputFormat::abbreviated}}, {"ish", false, {InputFormat::abbreviated, true}}},
       "abbreviated DATSAV3 records; ish...: hours in UTC",
       1,
       shows_nothing,
       "",
       abbreviated_cause,
       make_abbreviated_reader,
       false},
      {InputFormat::lcd,
       {{lcd_standard_keyword, true, {InputFormat::lcd, false, NameSet::newer, LcdUnits::standard}},
        {lcd_metric_keyword, true, {InputFormat::lcd, false, NameSet::newer, LcdUnits::metric}}},
       "LCD files in standard or metric units",
       1,
       shows_lcd,
       "its first line names LCD columns: use the format keyword lcdstd or lcdmet",
       lcd_cause,
       make_lcd_reader,
       true},  // the reports of an hour merged
      {InputFormat::isd,
       {{"td3505", true, {InputFormat::isd, true}}},  // ISD times are UTC
       "ISD archive records (hours in UTC)",
       0,
       shows_isd,
       "its first line looks like an ISD record: use the format keyword td3505",
       isd_cause,
       make_isd_reader,
       true},  // the reports of an hour merged
      {InputFormat::ghcnh,
       {{"ghcnhp", true, {InputFormat::ghcnh, true}}, {"ghcnh", false, {InputFormat::ghcnh, true}}},  // UTC
       "GHCNh hourly files, pipe-separated (hours in UTC)",
       1,
       shows_ghcnh,
       "its first line is a GHCNh header: use the format keyword ghcnhp",
       lcd_cause,
       make_ghcnh_reader,
       true},  // the reports of an hour merged
      {InputFormat::isd_csv,
       {{"isdcsv", true, {InputFormat::isd_csv, true}}},  // UTC
       "ISD records as global-hourly CSV (hours in UTC)",
       1,
       shows_isd_csv,
       "its first line names the columns of global-hourly CSV: use the format keyword isdcsv",
       lcd_cause,
       make_isd_csv_reader,
       true},  // the reports of an hour merged
  };
  return table;
}

const FormatEntry& format_entry(InputFormat format) {
  for (const FormatEntry& entry : input_formats()) {
    if (entry.format == format) return entry;
  }
  return input_formats().front();  // every format has its row
}

std::optional<KeywordChoice> evaluate_format_keyword(const std::string& keyword) {
  std::string padded = keyword;
  padded.resize(keyword_length, ' ');
  for (const bool whole : {true, false}) {
    for (const FormatEntry& entry : input_formats()) {
      for (const FormatKeyword& candidate : entry.keywords) {
        if (candidate.whole == whole && matches(candidate, padded)) return candidate.choice;
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> known_format_keywords() {
  std::vector<std::string> names;
  for (const bool whole : {true, false}) {
    for (const FormatEntry& entry : input_formats()) {
      for (const FormatKeyword& candidate : entry.keywords) {
        if (candidate.whole == whole) names.push_back(std::string(candidate.spelling) + (whole ? "" : "..."));
      }
    }
  }
  return names;
}

std::string format_help_lines() {
  constexpr std::size_t keyword_column = 26;
  std::string text = "Format keywords (all lower or all upper case):\n";
  for (const FormatEntry& entry : input_formats()) {
    std::string line = "  ";
    for (const FormatKeyword& candidate : entry.keywords) {
      if (line.size() > 2) line += ", ";
      line += std::string(candidate.spelling) + (candidate.whole ? "" : "...");
    }
    line.resize(std::max(line.size() + 1, keyword_column), ' ');
    text += line + std::string(entry.help_text) + "\n";
  }
  return text;
}

std::optional<InputFormat> other_format_of(std::string_view first_line, InputFormat reading) {
  // No first line shows two formats: an ISD record begins with digits, LCD
  // column names hold DATE, a QCLCD heading begins with its own words.
  for (const FormatEntry& entry : input_formats()) {
    if (entry.format != reading && entry.shows_format(first_line)) return entry.format;
  }
  return std::nullopt;
}

std::string keyword_hint(std::optional<InputFormat> shown) {
  if (!shown) return "";
  return std::string(format_entry(*shown).hint);
}

std::string keyword_hint_line(std::optional<InputFormat> shown) {
  std::string hint = keyword_hint(shown);
  if (hint.empty()) return hint;
  hint[0] = ascii_upper(hint[0]);  // "Its first line ..."
  return " " + hint;
}

void write_keyword_hint(std::optional<InputFormat> shown, const MessageSinks& messages) {
  const std::string line = keyword_hint_line(shown);
  if (line.empty()) return;
  for (RecordSink* sink : {&messages.error_file, &messages.console}) FreeFormatWriter().words(line).write(*sink);
}

namespace {

class RegistryHints final : public FormatHints {
 public:
  std::optional<InputFormat> other_format_of(std::string_view line, InputFormat reading) const override {
    return obs::other_format_of(line, reading);
  }
  std::string keyword_hint(std::optional<InputFormat> shown) const override { return obs::keyword_hint(shown); }
  void write_keyword_hint(std::optional<InputFormat> shown, const MessageSinks& messages) const override {
    obs::write_keyword_hint(shown, messages);
  }
};

}  // namespace

const FormatHints& format_hints() {
  static const RegistryHints hints;
  return hints;
}

std::string_view keyword_for(const KeywordChoice& choice) {
  for (const FormatKeyword& keyword : format_entry(choice.format).keywords) {
    if (keyword.choice == choice) return keyword.spelling;
  }
  return {};  // every choice of the table has its keyword
}

}  // namespace obs
