// The one-pass reading of reals laid out by this program against the general
// decimal conversion of the same text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/decimal_text.h"
#include "records/fixed_width.h"
#include "records/free_format.h"
#include "records/laid_real.h"

namespace obs {
namespace {

// The general reading of the value in a field: its text between blanks,
// through the decimal scanner.
bool general_read(std::string_view field, float& value) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::size_t last = field.find_last_not_of(' ');
  DecimalScanner scanner;
  if (!scanner.feed(field.substr(first, last - first + 1)) || !scanner.complete()) return false;
  return scanner.to_float(0, value);
}

// Reads the free-format edit of value both ways; false when the fast path
// declines it. A value it takes must have the same bits as the general read.
bool fast_read_matches(float value, bool& taken) {
  char field[free_real_width];
  put_free_real(field, value);
  const std::string_view text(field, sizeof field);
  float fast = 0.0f;
  taken = read_laid_real(field, sizeof field, 4, fast);
  if (!taken) return true;
  float general = 0.0f;
  if (!general_read(text, general)) return false;
  return std::bit_cast<std::uint32_t>(fast) == std::bit_cast<std::uint32_t>(general);
}

TEST(ReadLaidReal, EqualsTheGeneralReadForSampledFloats) {
  // Every 97th float pattern of both signs from 1e-3 to 1e9 (about 2 million
  // values), which covers every decimal exponent of the fixed-point form and
  // the exponent form on both sides of it.
  std::size_t taken_count = 0;
  for (const float sign : {1.0f, -1.0f}) {
    const std::uint32_t from = std::bit_cast<std::uint32_t>(1e-3f);
    const std::uint32_t to = std::bit_cast<std::uint32_t>(1e9f);
    for (std::uint32_t bits = from; bits < to; bits += 97) {
      const float value = sign * std::bit_cast<float>(bits);
      bool taken = false;
      ASSERT_TRUE(fast_read_matches(value, taken)) << value;
      if (taken) ++taken_count;
    }
  }
  EXPECT_GT(taken_count, 1'000'000u);  // the fixed-point form is taken, not left to the general read
}

TEST(ReadLaidReal, EqualsTheGeneralReadForTheFrequentValues) {
  // Tenths and hundredths of degrees and speeds, the hundredths of a
  // percent, and zero of both signs.
  for (int k = -10000; k <= 10000; ++k) {
    for (const float scale : {10.0f, 100.0f, 1000.0f}) {
      bool taken = false;
      EXPECT_TRUE(fast_read_matches(static_cast<float>(k) / scale, taken)) << k << " / " << scale;
    }
  }
  for (const float value : {0.0f, -0.0f, 99.9f, 9999.0f, 0.1f, 9999999.0f, 0.099999994f}) {
    bool taken = false;
    EXPECT_TRUE(fast_read_matches(value, taken)) << value;
  }
}

TEST(ReadLaidReal, TakesIntegerEditsWithoutTrailingBlanks) {
  for (int value = -100000; value <= 100000; value += 7) {
    char field[12];
    put_integer(field, value, 12);
    float fast = 0.0f;
    ASSERT_TRUE(read_laid_real(field, sizeof field, 0, fast)) << value;
    EXPECT_EQ(fast, static_cast<float>(value));
  }
}

TEST(ReadLaidReal, LeavesOtherFieldsToTheGeneralRules) {
  const struct {
    const char* field;
    std::size_t trailing;
  } cases[] = {
      {"   1.000000E+08", 4},  // exponent form
      {"  0.0000000E+00", 4},  // zero edit
      {"   4.115520   1", 4},  // a digit among the trailing blanks
      {"  4.115520     ", 4},  // blanks before the trailing ones
      {"1234567.000    ", 4},  // no leading blank
      {"   12345678    ", 4},  // 8 significant digits
      {"      1.2.3    ", 4},  // two points
      {"     +1.25     ", 4},  // plus sign
      {"          -    ", 4},  // sign alone
      {"          .    ", 4},  // point alone
      {"               ", 4},  // blanks only
      {"  0.12345678901", 0},  // 11 decimals
      {"         1 2", 0},       // blank inside
      {"        1,2 ", 0},       // comma
      {" 00000000000000000000000000001", 0},  // longer than the fast path reads
      {" 18446744073709551617", 0},            // 2^64 + 1, which would wrap to 1
  };
  for (const auto& c : cases) {
    const std::string field = c.field;
    float value = 0.0f;
    EXPECT_FALSE(read_laid_real(field.data(), field.size(), c.trailing, value)) << '"' << c.field << '"';
  }
}

TEST(ReadLaidReal, ReadsATableOfLaidFields) {
  const struct {
    const char* field;
    std::size_t trailing;
    float value;
  } cases[] = {
      {"   4.115520    ", 4, 4.115520f},    {"  -10.00000    ", 4, -10.0f},
      {"   99.90000    ", 4, 99.9f},        {"  0.1000000    ", 4, 0.1f},
      {" -0.1234567    ", 4, -0.1234567f},  {"   9999999.    ", 4, 9999999.0f},
      {"        9999", 0, 9999.0f},         {"       -9999", 0, -9999.0f},
      {"           0", 0, 0.0f},
  };
  for (const auto& c : cases) {
    const std::string field = c.field;
    float value = -1.0f;
    ASSERT_TRUE(read_laid_real(field.data(), field.size(), c.trailing, value)) << '"' << c.field << '"';
    EXPECT_EQ(value, c.value) << '"' << c.field << '"';
  }
}

}  // namespace
}  // namespace obs
