// The table of format keywords and the evaluation of the control file's keyword.
#include "run/format_keywords.h"

#include "records/ascii_text.h"

namespace obs {

namespace {

// Both the control file's keyword and the `whole` entries are brought to this length before they
// are compared.
constexpr std::size_t keyword_length = 6;

// A `whole` entry must equal all six characters, while the others match as a prefix, so "csv" also
// accepts "csvabc". The keyword must be all lower or all upper case over the compared part: "CSV"
// matches, "Csv" does not.
bool matches(const FormatKeyword& entry, const std::string& padded) {
  const std::size_t length = entry.whole ? keyword_length : entry.spelling.size();
  std::string lower(entry.spelling);
  lower.resize(length, ' ');
  const std::string_view start = std::string_view(padded).substr(0, length);
  return start == lower || start == ascii_upper(lower);
}

}  // namespace

// Built once, on the first call. The order matters, since evaluate_format_keyword takes the first
// entry that matches.
const std::vector<FormatKeyword>& format_keywords() {
  static const std::vector<FormatKeyword> table = {
      {"newcsv", true, {.comma_input = true}},
      {"oldcsv", true, {.comma_input = true, .older_names = true}},
      {"abbrds", true, {.abbreviated_input = true}},
      {"lcdstd", true, {.lcd_input = true, .lcd_units = LcdUnits::standard}},
      {"lcdmet", true, {.lcd_input = true, .lcd_units = LcdUnits::metric}},
      {"td3505", true, {.isd_input = true, .ish_shift = true}},  // ISD times are UTC
      {"csv", false, {.comma_input = true}},
      {"ish", false, {.abbreviated_input = true, .ish_shift = true}},
  };
  return table;
}

FormatSwitches evaluate_format_keyword(const std::string& keyword) {
  std::string padded = keyword;
  // Resizing also cuts: characters after the sixth are ignored, and a shorter keyword gains
  // blanks.
  padded.resize(keyword_length, ' ');
  for (const FormatKeyword& entry : format_keywords()) {
    if (!matches(entry, padded)) continue;
    FormatSwitches sw = entry.switches;
    sw.known = true;
    return sw;
  }
  // No entry matched: the switches keep their defaults, without the `known` mark set above.
  return {};
}

std::vector<std::string> known_format_keywords() {
  std::vector<std::string> names;
  for (const FormatKeyword& entry : format_keywords()) {
    // The dots show that a spelling is a prefix, as in "csv...".
    names.push_back(std::string(entry.spelling) + (entry.whole ? "" : "..."));
  }
  return names;
}

}  // namespace obs
