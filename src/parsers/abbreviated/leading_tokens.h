// The three leading tokens of an abbreviated line: station, second token and
// timestamp, read as free-format text items of 6, 4 and 12 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "records/free_format.h"

namespace obs {

struct LeadingTokens {
  std::string& station;    // 6 characters
  std::string& second;     // 4 characters
  std::string& timestamp;  // 12 characters
  // Where given: the length of the third value as the line holds it, before
  // it is cut or padded; 0 when the line went to the free-format rules.
  std::size_t* timestamp_length = nullptr;
};

// By the free-format rules.
ListStatus read_leading_tokens_general(std::string_view line, const LeadingTokens& tokens);

// The same: a line whose first three values are plain (see split_plain_values)
// gives them directly, cut or blank-padded to their lengths as a text item
// is; any other line, also one with fewer than three values, goes to the
// free-format rules.
ListStatus read_leading_tokens(std::string_view line, const LeadingTokens& tokens);

}  // namespace obs
