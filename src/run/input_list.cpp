// Reading the input list: one name a line, blanks around it dropped, an
// enclosing pair of quotes removed.
#include "run/input_list.h"

#include <string_view>

#include "records/ascii_text.h"
#include "records/failures.h"
#include "run/control_hints.h"

namespace obs {

namespace {

// Reads the remaining records of the control file into names, each with its line number for later
// messages. A line is trimmed, skipped if empty, checked for a comment and then handed to name_of.
// The first line refused throws a ReadFailure, so a caller never gets part of a list.
constexpr std::string_view blanks = " \t";

bool is_quote(char c) { return c == '\'' || c == '"'; }

[[noreturn]] void fail(const RecordSource& control, const std::string& reason) {
  throw ReadFailure(ReadErrorKind::conversion_error, control.name(), control.line_number(), reason);
}

// The name a non-blank line gives.
std::string name_of(std::string_view line, const RecordSource& control) {
  if (line.size() >= 2 && is_quote(line.front()) && line.back() == line.front()) {
    const std::string_view name = line.substr(1, line.size() - 2);
    // Only the enclosing kind of quote is refused inside, so "O'Neill.txt" in quotation marks is a
    // valid name.
    if (name.find(line.front()) != std::string_view::npos) fail(control, "unmatched quote in an input file name");
    // The trimming serves the test alone; blanks inside the quotes stay part of the name.
    if (trim_characters(name, blanks).empty()) fail(control, "empty input file name");
    return std::string(name);
  }
  // Reached when no matching pair encloses the line, so a lone quote or a mixed pair such as
  // 'a.txt" fails here.
  if (line.find_first_of("'\"") != std::string_view::npos) {
    fail(control, "unmatched quote in an input file name");
  }
  if (line.find_first_not_of(" \t,/") == std::string_view::npos) {
    fail(control, "no input file name, only separators");
  }
  return std::string(line);
}

}  // namespace

std::vector<ListedInput> read_input_list(RecordSource& control) {
  std::vector<ListedInput> inputs;
  std::string_view record;
  while (control.next(record)) {
    const std::string_view line = trim_characters(record, blanks);
    if (line.empty()) continue;
    if (holds_comment(line)) {
      fail(control, "the input list holds one file name per line and no comments: '" + std::string(line) + "'");
    }
    inputs.push_back({name_of(line, control), control.line_number()});
  }
  return inputs;
}

}  // namespace obs
