/*
 * Tables check two text helpers: an equality test that must agree with ordinary text comparison
 * whichever way round its arguments come, and a trim that removes white space at the front but
 * keeps it at the end.
 */
#include "records/ascii_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace obs {
namespace {

// The character comparison of short codes answers as the equality of the texts.
TEST(EqualInline, AnswersAsTextEquality) {
  const struct {
    std::string_view a;
    std::string_view b;
    bool same;
  } cases[] = {
      {"MA1", "MA1", true},   {"MA1", "MA2", false},  {"GF1", "MA1", false},   {"SOD  ", "SOD", false},
      {"FM-16", "FM-16", true}, {"FM-15", "FM-16", false}, {"CL", "CLR", false}, {"", "", true},
      {"", " ", false},       {"   ", "   ", true},   {"T", "T", true},        {"t", "T", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(equal_inline(c.a, c.b), c.same) << "[" << c.a << "] [" << c.b << "]";
    EXPECT_EQ(equal_inline(c.b, c.a), c.same) << "[" << c.b << "] [" << c.a << "]";
  }
  // The explicit length keeps the NUL and the character after it. A comparison that stopped at the
  // NUL would take these two different texts for equal.
  const std::string with_nul("A\0B", 3);
  EXPECT_FALSE(equal_inline(with_nul, std::string("A\0C", 3)));
  EXPECT_TRUE(equal_inline(with_nul, std::string("A\0B", 3)));
}

TEST(TrimLeftWhiteSpace, DropsBlanksTabsAndLineEndsBeforeTheText) {
  const struct {
    std::string_view text, expected;
  } cases[] = {
      {"5", "5"},       {"  5", "5"},   {"\t-72.5", "-72.5"}, {" \t\r\n\v\f5 ", "5 "},
      {"5\t", "5\t"}, {"", ""},       {" \t ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trim_left_white_space(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace obs
