// The records of the stop on an unknown format keyword that list the known
// keywords, as the registry makes them: what a whole run's expected text
// holds there, so that a format added to the registry changes no test.
#pragma once

#include <string>
#include <string_view>

#include "run/control_hints.h"

namespace obs::test {

// Each record begun with `indent` and ended with `line_end`.
inline std::string known_keyword_lines(std::string_view indent, std::string_view line_end) {
  std::string text;
  for (const std::string& record : known_keywords_message().records()) {
    text.append(indent).append(record).append(line_end);
  }
  return text;
}

}  // namespace obs::test
