// Word ends of abbreviated lines: the block-at-a-time comparison against the
// ends of another line agrees with the character-at-a-time ends.
#include "parsers/abbreviated/word_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "random_input.h"

namespace obs {
namespace {

// The line padded with blanks as the reader's line buffer holds it.
std::string padded(const std::string& line) { return line + std::string(WordEnds::most_characters + 64, ' '); }

TEST(WordEnds, BlocksAgreeWithCharactersAcrossBlocksAndDamage) {
  const std::string real = "029740 99999 201708150600 238   5 *** 722 SCT * * * 12.5 03 ** ** ** ** ** ** ** 0   58   57 "
                           "1012.5 ***** 1006.1 *** *** ***** ***** ***** ***** ** ";
  std::vector<std::pair<std::string, std::string>> pairs = {
      {real, real},
      {real, std::string(real).replace(real.find(" 1012.5"), 1, "X")},  // two values run together
      {real, std::string(real).replace(real.find(".5 "), 1, " ")},      // a value split
      {real, std::string(real).substr(0, 120)},            // cut short
      {real, real + real},                                 // two lines joined
      {std::string(63, 'x'), std::string(63, 'x') + "\t"},  // a trailing tab is no word
      {std::string(64, 'x'), std::string(64, 'x')},
      {std::string(63, 'x') + " y", std::string(64, 'x') + "y"},
  };
  test::RandomInput random(2027u);
  const std::string alphabet = "   \t0A*";
  for (int n = 0; n < 20000; ++n) {
    const std::string line = random.text(random.below(300u), alphabet);
    std::string damaged = line;
    if (!damaged.empty() && random.below(2u) == 0) damaged[random.below(damaged.size())] = alphabet[random.below(alphabet.size())];
    pairs.emplace_back(line, damaged);
  }
  for (const auto& [line, other] : pairs) {
    const WordEnds ends = word_ends(line);
    EXPECT_EQ(has_word_ends(padded(other), other.size(), ends), word_ends(other) == ends)
        << "[" << line << "] [" << other << "]";
  }
  EXPECT_TRUE(has_word_ends(padded(real), real.size(), word_ends(real)));
  EXPECT_FALSE(has_word_ends(padded(pairs[1].second), real.size(), word_ends(real)));
  EXPECT_FALSE(has_word_ends(padded(pairs[2].second), real.size(), word_ends(real)));
}

}  // namespace
}  // namespace obs
