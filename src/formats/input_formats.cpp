// The registry of input formats: one line a driver, each defined in its
// format's folder under parsers/.
#include "formats/input_formats.h"

#include <algorithm>

#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/comma/comma_driver.h"
#include "parsers/ghcnh/ghcnh_driver.h"
#include "parsers/isd/isd_driver.h"
#include "parsers/isd_csv/isd_csv_driver.h"
#include "parsers/lcd/lcd_driver.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

// Answers questions about input formats by walking one ordered list of driver pointers, so the
// drivers' own keywords, help texts and identify() answers decide the result. A control-file
// keyword is padded to a fixed width and compared with the drivers' keywords, while a file is
// recognised from its opening lines and handed to the driver that claims them. Both searches stop
// at the first match, which makes the list's order part of the behaviour. The help and message
// texts are assembled from the same list. The list and the hints object are function-local
// statics, built on first use.
constexpr std::size_t keyword_length = 6;

// Expects padded to be exactly keyword_length characters. A whole entry is blank-filled and
// compared over all six, so "abcd" matches "abcd  " but not "abcdx "; a prefix entry compares only
// its own length and takes both. The spelling must appear as stored or all in upper case, so
// "Abcd" matches neither form.
bool matches(const FormatKeyword& entry, const std::string& padded) {
  const std::size_t length = entry.whole ? keyword_length : entry.spelling.size();
  std::string lower(entry.spelling);
  lower.resize(length, ' ');
  const std::string_view start = std::string_view(padded).substr(0, length);
  return start == lower || start == ascii_upper(lower);
}

// Lets readers ask about other formats through the FormatHints interface. It holds no state, so
// one shared instance serves all callers.
class RegistryHints final : public FormatHints {
 public:
  const FormatDriver* other_format_of(std::string_view line, const FormatDriver& reading) const override {
    // The obs:: qualifier is required: inside the class the plain name finds this member, which
    // takes a reference and not a pointer.
    return obs::other_format_of(line, &reading);
  }
  std::string_view delimited_lines_hint(char delimiter) const override {
    for (const FormatDriver* driver : format_drivers()) {
      // A driver with the right delimiter but no hint is passed over, so a later one sharing the
      // delimiter can still answer.
      if (driver->delimiter == delimiter && !driver->delimited_lines_hint.empty()) return driver->delimited_lines_hint;
    }
    return {};
  }
};

constexpr std::size_t column_names_shown = 4;

// What a first line that no driver claims looks like: the column names of a
// comma-separated file (a first field that begins with a letter, as names do
// and values do not), or nothing the program can name.
std::string unread_layout_of(std::string_view first_line) {
  // One more field than there are commas: "a,b,c" has two commas and three names.
  const std::vector<std::string_view> names = all_fields_of(first_line, commas_in(first_line) + 1);
  if (names.size() < 2) return "";
  const std::string_view first = trim_blanks(names.front());
  // The empty test must come first, since first[0] is read right after it.
  if (first.empty() || !((first[0] >= 'A' && first[0] <= 'Z') || (first[0] >= 'a' && first[0] <= 'z'))) return "";
  std::string shown;
  for (std::size_t k = 0; k < names.size() && k < column_names_shown; ++k) {
    shown += (k == 0 ? "" : ", ") + std::string(trim_blanks(names[k]));
  }
  if (names.size() > column_names_shown) shown += ", ...";
  return "its first line names the comma-separated columns " + shown + ", of no format obs2samson reads";
}

}  // namespace

const std::vector<const FormatDriver*>& format_drivers() {
  static const std::vector<const FormatDriver*> drivers = {
      &comma_driver(),
      &abbreviated_driver(),
      &lcd_driver(),
      &isd_driver(),
      &ghcnh_driver(),
      &isd_csv_driver(),
  };
  return drivers;
}

std::optional<FormatChoice> evaluate_format_keyword(const std::string& keyword) {
  std::string padded = keyword;
  // Also cuts a longer keyword to six characters, so anything beyond the sixth is ignored.
  padded.resize(keyword_length, ' ');
  // Whole keywords of every driver are tried before any prefix; otherwise a prefix in an earlier
  // driver could capture a keyword that another driver spells out in full.
  for (const bool whole : {true, false}) {
    for (const FormatDriver* driver : format_drivers()) {
      for (const FormatKeyword& candidate : driver->keywords) {
        // The choice points at the driver's own entry, which is why the loop variable must stay a
        // reference.
        if (candidate.whole == whole && matches(candidate, padded)) return FormatChoice{driver, &candidate};
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> known_format_keywords() {
  std::vector<std::string> names;
  for (const bool whole : {true, false}) {
    for (const FormatDriver* driver : format_drivers()) {
      for (const FormatKeyword& candidate : driver->keywords) {
        if (candidate.whole == whole) names.push_back(std::string(candidate.spelling) + (whole ? "" : "..."));
      }
    }
  }
  return names;
}

std::string format_help_lines() {
  constexpr std::size_t keyword_column = 26;
  std::string text = "Format keywords (all lower or all upper case):\n";
  for (const FormatDriver* driver : format_drivers()) {
    std::string line = "  ";
    for (const FormatKeyword& candidate : driver->keywords) {
      if (line.size() > 2) line += ", ";
      line += std::string(candidate.spelling) + (candidate.whole ? "" : "...");
    }
    // Pads to column 26, or by one blank when the keywords already reach it: a line of 10
    // characters grows to 26, one of 30 to 31. The help text is thus always set apart.
    line.resize(std::max(line.size() + 1, keyword_column), ' ');
    text += line + std::string(driver->help_text) + "\n";
  }
  return text;
}

std::string pressure_help_line() {
  std::string text =
      "Pressure keywords: subslp and slpprs take the sea-level pressure, any other\n"
      "value the station pressure";
  for (const FormatDriver* driver : format_drivers()) {
    if (!driver->pressure_help.empty()) text += "; " + std::string(driver->pressure_help);
  }
  return text + ".\n";
}

const FormatDriver* other_format_of(std::string_view first_line, const FormatDriver* reading) {
  // No first line is of two formats: an ISD record begins with digits, LCD
  // column names hold DATE, a QCLCD heading begins with its own words.
  const FileStart start{{std::string(first_line)}};
  for (const FormatDriver* driver : format_drivers()) {
    // Only an unqualified this_format counts here, unlike in survey_input_file. A null reading
    // excludes no driver.
    if (driver != reading && !driver->keyword_hint.empty() &&
        driver->identify(start).answer == FormatAnswer::this_format) {
      return driver;
    }
  }
  return nullptr;
}

const FormatHints& format_hints() {
  static const RegistryHints hints;
  return hints;
}

std::string files_read() {
  std::vector<std::string_view> texts;
  for (const FormatDriver* driver : format_drivers()) {
    for (const FormatKeyword& keyword : driver->keywords) {
      // The linear search keeps the order of first appearance, which a sorted set would lose.
      if (std::find(texts.begin(), texts.end(), keyword.files) == texts.end()) texts.push_back(keyword.files);
    }
  }
  std::string text;
  for (const std::string_view files : texts) text += (text.empty() ? "" : ", ") + std::string(files);
  return text;
}

namespace {

// The first lines of a file, as the drivers identify it.
FileStart file_start(const std::string& path) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  RecordSource input = RecordSource::open_file(path);
  FileStart start;
  std::string_view line;
  while (start.lines.size() < file_start_lines && input.next(line)) start.lines.emplace_back(line);
  // Left in place, the mark would precede the text that identify() examines, and unread_layout_of
  // would see a first name that does not begin with a letter.
  if (!start.lines.empty() && start.lines.front().starts_with(byte_order_mark)) {
    start.lines.front().erase(0, byte_order_mark.size());
  }
  return start;
}

}  // namespace

FileSurvey survey_input_file(const std::string& name, const std::string& path, const SurveyDepth& depth) {
  FileSurvey survey;
  survey.name = name;
  const FileStart start = file_start(path);
  // An empty file returns with only its name filled in, before any driver is asked.
  if (start.lines.empty()) return survey;
  SurveyReading reading{depth, survey, path, format_hints()};
  // No start is of two formats: an ISD record begins with digits,
  // abbreviated records are blank-separated, a QCLCD file begins with its
  // heading or WBAN, LCD column names with STATION.
  for (const FormatDriver* driver : format_drivers()) {
    // A qualified answer, this_format_but, also claims the file; its hint is then kept in the
    // survey beside what the driver found.
    if (const Identification identified = driver->identify(start); identified.answer != FormatAnswer::not_this_format) {
      driver->survey_file(reading, identified);
      if (identified.answer == FormatAnswer::this_format_but) survey.not_as_a_run_reads = identified.hint;
      return survey;
    }
  }
  survey.unread_layout = unread_layout_of(start.first_line());
  return survey;
}

std::optional<std::string> near_miss_keywords(std::string_view word) {
  std::vector<std::string_view> parts;
  const std::vector<const FormatDriver*>& drivers = format_drivers();
  for (auto driver = drivers.rbegin(); driver != drivers.rend(); ++driver) {
    for (const KeywordNearMiss& miss : (*driver)->near_misses) {
      if (same_ignoring_case(word, miss.word)) parts.push_back(miss.part);
    }
  }
  // Returning here also guarantees that parts.front() below has an element.
  if (parts.empty()) return std::nullopt;
  std::string text(parts.front());
  // Only the last part is joined with "or": two parts give "a or b", three give "a, b or c".
  for (std::size_t k = 1; k < parts.size(); ++k) text += (k + 1 == parts.size() ? " or " : ", ") + std::string(parts[k]);
  return text;
}

}  // namespace obs
