// Counts in message texts.
#include "run/count_text.h"

namespace obs {

// Writes counts for messages: a comma goes wherever a multiple of three digits is left, so 8760
// breaks after the 8, and grouped_count_of appends the noun.
std::string grouped_digits(long count) {
  const std::string digits = std::to_string(count < 0 ? -count : count);
  std::string text = count < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string grouped_count_of(long count, const std::string& noun) {
  return grouped_digits(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace obs
