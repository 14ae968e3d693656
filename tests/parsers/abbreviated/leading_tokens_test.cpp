// The leading tokens of abbreviated lines read directly against the
// free-format reading: same status and same texts, including lines that
// must go to the general rules.
#include "parsers/abbreviated/leading_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace obs {
namespace {

struct Read {
  ListStatus status;
  std::string station;
  std::string second;
  std::string timestamp;
};

template <class Reader>
Read read_with(const std::string& line, Reader reader) {
  Read read{ListStatus::ok, "??????", "????", "????????????"};
  read.status = reader(line, LeadingTokens{read.station, read.second, read.timestamp});
  return read;
}

std::string padded(std::string line) {
  line.resize(700, ' ');
  return line;
}

TEST(LeadingTokens, DirectReadingGivesTheFreeFormatReading) {
  const std::vector<std::string> lines = {
      "488260 99999 197409240000 050  5 *** 118 BKN",  // the usual line
      "029740 99999 201708010020",                     // nothing after the timestamp
      "1234567890 123456 12345678901234 X",            // values longer than their items
      "1 2 3",                                         // shorter ones, padded
      "\t488260\t99999  197409240000",                 // tabs between values
      "488260,99999,197409240000",                     // commas: the general rules
      "488260 99999/",                                 // a slash ends the read
      "488260 99999",                                  // too few values
      "",                                              // none
      "'A B' 99999 197409240000",                      // a quoted value
      "3*7 197409240000",                              // a repeat count
      "*** ** ************ 1",                         // asterisks as text
      "488260 9*9 197409240000",                       // an asterisk inside a value
  };
  for (const std::string& text : lines) {
    for (const std::string& line : {text, padded(text)}) {
      const Read expected = read_with(line, read_leading_tokens_general);
      const Read direct = read_with(line, read_leading_tokens);
      EXPECT_EQ(direct.status, expected.status) << "[" << text << "]";
      if (expected.status != ListStatus::ok) continue;
      EXPECT_EQ(direct.station, expected.station) << "[" << text << "]";
      EXPECT_EQ(direct.second, expected.second) << "[" << text << "]";
      EXPECT_EQ(direct.timestamp, expected.timestamp) << "[" << text << "]";
    }
  }
}

TEST(LeadingTokens, CutsAndPadsToTheItemLengths) {
  const Read read = read_with(padded("1234567890 1 12345678901234"), read_leading_tokens);
  ASSERT_EQ(read.status, ListStatus::ok);
  EXPECT_EQ(read.station, "123456");
  EXPECT_EQ(read.second, "1   ");
  EXPECT_EQ(read.timestamp, "123456789012");
}

}  // namespace
}  // namespace obs
