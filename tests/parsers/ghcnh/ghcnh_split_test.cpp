// The split of GHCNh lines eight characters at a time gives the fields of the
// split character by character, on lines of every length and separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parsers/ghcnh/ghcnh_split.h"
#include "random_input.h"

namespace obs {
namespace {

TEST(GhcnhSplit, EightAtATimeGivesTheFieldsOfTheCharacterSplit) {
  // Bytes one bit from the separator ('|' is 0x7C) and high bytes, which an
  // inexact test of bytes would take for it.
  const std::string alphabet = std::string("||||ab9.;:-") + '\x7D' + '\x7E' + '\xFC' + '\x3C' + '\x00';
  test::RandomInput random(32);
  std::vector<std::string_view> fast;
  std::vector<std::string_view> general;
  for (int round = 0; round < 20000; ++round) {
    const std::string line = random.text(random.below(std::size_t{70}), alphabet);
    split_ghcnh_line(line, fast);
    split_ghcnh_line_general(line, general);
    ASSERT_EQ(fast, general) << line;
  }
  split_ghcnh_line("", fast);
  EXPECT_EQ(fast, (std::vector<std::string_view>{""}));
  split_ghcnh_line("STATION|Station_name|||DATE|", fast);
  EXPECT_EQ(fast, (std::vector<std::string_view>{"STATION", "Station_name", "", "", "DATE", ""}));
}

}  // namespace
}  // namespace obs
