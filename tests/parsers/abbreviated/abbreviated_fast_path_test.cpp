// The decoder's fast path for lines of plain values against the free-format
// reading of the same values: a comma for the first blank sends a line to the
// general rules without changing what it holds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "parsers/abbreviated/abbreviated_record.h"
#include "records/record_io.h"

namespace obs {
namespace {

using Tokens = std::vector<std::string>;

const Tokens layout_a = {"488260", "99999", "197409240000", "050", "5",     "***",  "118",   "BKN",
                         "2",      "4",     "8",            "12.5", "02",   "**",   "**",    "9",
                         "77",     "73",    "1013.6",       "*****", "1008.0", "***"};
const Tokens layout_b = {"029740", "99999", "201708010000", "238", "5",     "***",  "722",    "SCT",
                         "*",      "*",     "*",            "12.5", "03",   "**",   "**",     "**",
                         "0",      "58",    "57",           "1012.5", "*****", "1006.1"};

Tokens with(Tokens tokens, std::size_t number, const std::string& value) {
  tokens[number - 1] = value;
  return tokens;
}

// The line as the input scan holds it: 700 characters, blank-padded.
std::string line_of(const Tokens& tokens, bool comma_first) {
  std::string line;
  for (std::size_t k = 0; k < tokens.size(); ++k) line += tokens[k] + (k == 0 && comma_first ? ',' : ' ');
  line.resize(700, ' ');
  return line;
}

struct Outcome {
  DecodeStatus status;
  AbbreviatedLayout layout;
  Observation obs;
  std::string messages;
};

Outcome decode(const std::string& line, bool sea_level_switch) {
  StringSink console("console");
  StringSink report("report");
  StringSink errors("errors");
  const MessageSinks sinks{console, report, errors};
  Outcome outcome{DecodeStatus::ok, AbbreviatedLayout::unset, Observation{}, std::string()};
  AbbreviatedState state;
  outcome.status = decode_abbreviated(line, sea_level_switch, state, outcome.obs, sinks);
  outcome.layout = state.layout;
  outcome.messages = console.text() + errors.text();
  return outcome;
}

TEST(AbbreviatedFastPath, DecodesPlainLinesAsTheFreeFormatRulesDo) {
  const std::vector<Tokens> lines = {
      layout_a,
      layout_b,
      with(layout_a, 7, "1"),             // a ceiling shorter than its token
      with(layout_a, 7, "12"),
      with(layout_a, 7, "**"),
      with(layout_a, 7, "1234"),          // longer: cut to three characters
      with(layout_a, 7, "***"),
      with(layout_a, 3, "1974092400"),    // a timestamp short of its columns
      with(layout_a, 3, "19740924000012"),
      with(layout_a, 3, "1974092400X0"),    // not all digits: read field by field
      with(layout_a, 3, "+-7409241230"),    // the century is not read
      with(layout_a, 4, "***"),
      with(layout_a, 4, "5"),
      with(layout_a, 4, "-05"),
      with(layout_a, 4, "1e2"),           // numbers the general reader converts
      with(layout_a, 5, "**"),
      with(layout_a, 5, "2.5"),
      with(layout_a, 5, "1234567"),
      with(layout_a, 5, "x"),             // not a number
      with(layout_a, 8, "OVC"),
      with(layout_a, 8, "XYZ"),           // not in the sky-cover table
      with(layout_a, 16, "**"),           // layout B by the marker
      with(layout_a, 16, "***"),          // no layout
      with(layout_a, 17, "****"),
      with(layout_a, 17, "-12"),
      with(layout_a, 19, "******"),
      with(layout_a, 19, "1013.65"),
      with(layout_a, 19, "T"),            // a logical where a number goes
      Tokens(layout_a.begin(), layout_a.begin() + 21),  // one value short
  };
  for (const Tokens& tokens : lines) {
    for (const bool sea_level_switch : {false, true}) {
      const Outcome fast = decode(line_of(tokens, false), sea_level_switch);
      const Outcome general = decode(line_of(tokens, true), sea_level_switch);
      const std::string where = line_of(tokens, false).substr(0, 140);
      ASSERT_EQ(fast.status, general.status) << where;
      EXPECT_EQ(fast.layout, general.layout) << where;
      EXPECT_EQ(fast.messages, general.messages) << where;
      EXPECT_EQ(fast.obs, general.obs) << where;
    }
  }
}

}  // namespace
}  // namespace obs
