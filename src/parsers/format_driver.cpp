// The keyword hint of a format a file's first line shows.
#include "parsers/format_driver.h"

#include "records/ascii_text.h"
#include "records/free_format.h"

namespace obs {

std::string keyword_hint(const FormatDriver* shown) { return shown == nullptr ? "" : std::string(shown->keyword_hint); }

std::string keyword_hint_line(const FormatDriver* shown) {
  std::string hint = keyword_hint(shown);
  if (hint.empty()) return hint;
  hint[0] = ascii_upper(hint[0]);  // "Its first line ..."
  return " " + hint;
}

void write_keyword_hint(const FormatDriver* shown, const MessageSinks& messages) {
  const std::string line = keyword_hint_line(shown);
  if (line.empty()) return;
  for (RecordSink* sink : {&messages.error_file, &messages.console}) FreeFormatWriter().words(line).write(*sink);
}

}  // namespace obs
