// The readers of a whole text as a number: what each takes and what it
// refuses. The notes name the readers of input and of the command line that
// read these texts otherwise before they came here.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "records/decimal_text.h"

namespace obs {
namespace {

template <typename Number>
struct Case {
  std::string_view text;
  std::optional<Number> expected;
};

TEST(DecimalFloat, TakesOneDecimalNumberAndNothingElse) {
  const Case<float> cases[] = {
      {"5", 5.0f},
      {"-5", -5.0f},
      {"+5", 5.0f},  // the station list took no sign '+'
      {"1.5", 1.5f},
      {"-1.5", -1.5f},
      {".5", 0.5f},
      {"+.5", 0.5f},
      {"5.", 5.0f},
      {"00012", 12.0f},
      {"0.1", 0.1f},
      {"-72.049", -72.049f},
      {"123456789.123", 123456789.123f},
      {"1e3", 1000.0f},
      {"1E3", 1000.0f},
      {"1e+3", 1000.0f},
      {"1e-3", 0.001f},
      {"3.4028235e38", 3.4028235e38f},
      {"1e-40", 1e-40f},
      {"1e-50", 0.0f},  // too small: 0 (the surveys, the station list and --init took it for no number)
      // Refused, as every earlier reader refused them.
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"-+5", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},  // blanks are the caller's to drop
      {"5 ", std::nullopt},
      {"\t5", std::nullopt},
      {"1d3", std::nullopt},  // the exponents of the fixed-width fields
      {"1D3", std::nullopt},
      {"1+3", std::nullopt},
      {"1-3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e3", std::nullopt},
      {".e3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12abc", std::nullopt},
      // Refused where an earlier reader took them: damage, not numbers.
      {"+-5", std::nullopt},          // the surveys and --init read -5
      {"inf", std::nullopt},          // every one of them read an infinity,
      {"-inf", std::nullopt},
      {"INF", std::nullopt},
      {"infinity", std::nullopt},
      {"nan", std::nullopt},          // or no number at all,
      {"NaN", std::nullopt},
      {"nan(1)", std::nullopt},
      {"0x10", std::nullopt},         // the LCD and QCLCD readers read 16,
      {"0x1p3", std::nullopt},
      {"0x1.8", std::nullopt},
      {"1e39", std::nullopt},         // and an infinity for a value beyond the type
      {"-1e39", std::nullopt},
      {"3.4028236e38", std::nullopt},
  };
  for (const Case<float>& c : cases) EXPECT_EQ(decimal_float(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DecimalDouble, TakesOneDecimalNumberAndNothingElse) {
  const Case<double> cases[] = {
      {"50", 50.0},
      {"+50", 50.0},
      {"-0.5", -0.5},
      {"12.5", 12.5},
      {".25", 0.25},
      {"5.", 5.0},
      {"1e39", 1e39},
      {"1.5e-3", 1.5e-3},
      {"4.9e-324", 4.9e-324},
      {"1e-330", 0.0},
      {"", std::nullopt},
      {" 50", std::nullopt},
      {"50%", std::nullopt},
      {"1d5", std::nullopt},
      {"1+5", std::nullopt},
      // Refused where the report's --threshold and the control checks took them.
      {"0x32", std::nullopt},   // 50
      {"0x1.8", std::nullopt},  // 1.5
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e309", std::nullopt},  // an infinity
  };
  for (const Case<double>& c : cases) EXPECT_EQ(decimal_double(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ReadDigits, TakesOneToNineDigits) {
  const Case<int> cases[] = {
      {"0", 0},           {"07", 7},          {"2005", 2005},     {"999999999", 999999999},
      {"", std::nullopt}, {"1234567890", std::nullopt},           {"+5", std::nullopt},
      {"-5", std::nullopt},                   {" 5", std::nullopt}, {"5 ", std::nullopt},
      {"1a", std::nullopt},                   {"1.0", std::nullopt},
  };
  for (const Case<int>& c : cases) {
    int value = -1;
    const bool read = read_digits(c.text, value);
    EXPECT_EQ(read ? std::optional<int>(value) : std::nullopt, c.expected) << '"' << c.text << '"';
  }
}

TEST(ReadPlainInteger, TakesASignAndDigitsWithinInt) {
  const Case<int> cases[] = {
      {"5", 5},
      {"-5", -5},
      {"+5", 5},
      {"-06", -6},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"+-5", std::nullopt},  // --init's whole numbers read -5
      {"5.0", std::nullopt},
      {"1e3", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const Case<int>& c : cases) {
    int value = -1;
    const bool read = read_plain_integer(c.text, value);
    EXPECT_EQ(read ? std::optional<int>(value) : std::nullopt, c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace obs
