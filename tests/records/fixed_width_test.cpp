// Fixed-width output edits and field reading.
#include "records/fixed_width.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace obs {
namespace {

// Pins the text that number edits produce and the values that field reads return. The output tests
// pass table rows through two small helpers, which start from an empty string so that the result
// holds one field and nothing else. A further output test chains edits into one record to check
// how fields and skipped columns join. The input tests go the other way, preloading the target so
// that both the status and the effect on it can be checked, and end with the slicing of a record
// into columns.
std::string integer(int value, int w, int m = 0) {
  std::string out;
  edit_integer(out, value, w, m);
  return out;
}

std::string fixed(float value, int w, int d) {
  std::string out;
  edit_fixed(out, value, w, d);
  return out;
}

struct IntegerEdit {
  const char* descriptor;
  int value, w, m;
  const char* expected;
};

// The minimum m counts digits without the sign, so -5 with m = 2 needs three columns: I3.2 gives
// "-05" and I2.2 gives asterisks. INT32_MIN is the edge case for the magnitude, since 2147483648
// does not fit in a 32-bit int.
TEST(FixedWidthOutput, IntegerEdits) {
  const IntegerEdit cases[] = {
      {"I2", 0, 2, 0, " 0"},         {"I2", 100, 2, 0, "**"},       {"I2", -9, 2, 0, "-9"},
      {"I2", -10, 2, 0, "**"},       {"I5", 95, 5, 0, "   95"},     {"I1", 7, 1, 0, "7"},
      {"I2.2", 5, 2, 2, "05"},       {"I3.3", 73, 3, 3, "073"},     {"I3.2", -5, 3, 2, "-05"},
      {"I2.2", -5, 2, 2, "**"},      {"I5.5", 0, 5, 5, "00000"},    {"I5.5", -1, 5, 5, "*****"},
      {"I4.2", 123, 4, 2, " 123"},   {"I11", INT32_MIN, 11, 0, "-2147483648"},
      {"I10", INT32_MIN, 10, 0, "**********"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(integer(c.value, c.w, c.m), c.expected) << c.descriptor << " of " << c.value;
  }
}

struct RealEdit {
  const char* descriptor;
  float value;
  int w, d;
  const char* expected;
};

// Rounding works on the binary value the float really holds, not on the decimal in the source.
// 0.25f is an exact tie and goes to the even 0.2, while 0.15f lies slightly above its decimal and
// gives 0.2, and 0.35f slightly below and gives 0.3.
TEST(FixedWidthOutput, RealEditsRoundTheExactValueTiesToEven) {
  const RealEdit cases[] = {
      {"F5.1", 0.25f, 5, 1, "  0.2"},    {"F5.1", 0.75f, 5, 1, "  0.8"},    {"F5.1", 20.25f, 5, 1, " 20.2"},
      {"F5.0", 0.5f, 5, 0, "   0."},     {"F5.0", 2.5f, 5, 0, "   2."},     {"F5.0", 1.5f, 5, 0, "   2."},
      {"F5.0", 9999.0f, 5, 0, "9999."},  {"F5.1", 0.05f, 5, 1, "  0.1"},    {"F5.1", 0.15f, 5, 1, "  0.2"},
      {"F5.1", 0.35f, 5, 1, "  0.3"},    {"F5.1", 99.95f, 5, 1, " 99.9"},   {"F5.1", 99.96f, 5, 1, "100.0"},
      {"F5.0", 99.9f, 5, 0, " 100."},    {"F5.0", -0.5f, 5, 0, "   0."},    {"F5.0", -2.5f, 5, 0, "  -2."},
      {"F7.1", 9999.0f, 7, 1, " 9999.0"}, {"F6.2", -12.345f, 6, 2, "-12.35"}, {"F4.1", 99.9f, 4, 1, "99.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed(c.value, c.w, c.d), c.expected) << c.descriptor << " of " << c.value;
  }
}

// The zero before the point is given up only when the width lacks room for it: 0.5 is "0.5" in
// F5.1 but ".5" in F2.1. A negative value that rounds to zero loses its minus, which frees that
// column. Width is judged after rounding, so 999.96 becomes 1000.0, six characters, and overflows
// F5.1.
TEST(FixedWidthOutput, RealEditsSignLeadingZeroAndAsterisks) {
  const RealEdit cases[] = {
      {"F5.1", 0.5f, 5, 1, "  0.5"},     {"F2.1", 0.5f, 2, 1, ".5"},        {"F3.1", -0.5f, 3, 1, "-.5"},
      {"F5.1", -0.04f, 5, 1, "  0.0"},   {"F5.1", -0.5f, 5, 1, " -0.5"},    {"F5.1", -0.0f, 5, 1, "  0.0"},
      {"F3.1", -0.04f, 3, 1, "0.0"},     {"F2.1", -0.04f, 2, 1, ".0"},      {"F5.1", 999.96f, 5, 1, "*****"},
      {"F5.1", 9999.0f, 5, 1, "*****"},  {"F4.1", -99.9f, 4, 1, "****"},    {"F1.0", 0.3f, 1, 0, "."},
      {"F8.3", std::numeric_limits<float>::infinity(), 8, 3, "********"},
      {"F6.1", std::nanf(""), 6, 1, "******"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixed(c.value, c.w, c.d), c.expected) << c.descriptor << " of " << c.value;
  }
}

TEST(FixedWidthOutput, RecordBuiltFromDescriptors) {
  FixedRecord record;
  // Text with a width is right-aligned when shorter and keeps its first characters when longer;
  // without a width it takes its own length.
  record.lit("~").i(5, 2, 2).x(1).f(12.25f, 6, 1).x(2).a("SKY COVER", 10).a("RH", 10).a("ABCDEF", 3).a("xy");
  EXPECT_EQ(record.str(), "~05   12.2   SKY COVER        RHABCxy");

  record.clear();
  record.i(1, 3).x(1).x(2);  // a skip at the end adds nothing
  EXPECT_EQ(record.str(), "  1");
  // Skips stay pending across str(), so the earlier 1 + 2 columns and this one appear once the
  // literal follows. The fifth blank belongs to the literal.
  record.x(1).lit(" 'A' ");
  EXPECT_EQ(record.str(), "  1     'A' ");  // all four skipped columns
}

// The text may be shorter than width, in which case the missing columns count as blanks, or
// longer, in which case the rest is not read. The expected value is unused when ok is false.
struct IntegerField {
  const char* text;
  int width;
  BlankMode mode;
  bool ok;
  int expected;
};

TEST(FixedWidthInput, IntegerFields) {
  const BlankMode ignored = BlankMode::ignored, zeros = BlankMode::zeros;
  // With zeros, a blank after a digit multiplies by ten: "5 " gives 50, and "3" in two columns
  // gives 30. A comma ends the field early, so "12,5" gives 12, and a lone sign or an empty field
  // is a valid 0.
  const IntegerField cases[] = {
      {"1 2", 3, ignored, true, 12},   {" 1 ", 3, ignored, true, 1},    {"5 ", 2, zeros, true, 50},
      {" 5", 2, zeros, true, 5},       {"1 ", 2, zeros, true, 10},      {"1 ", 2, ignored, true, 1},
      {"   ", 3, ignored, true, 0},    {"", 4, zeros, true, 0},         {"-", 2, ignored, true, 0},
      {" -12", 4, ignored, true, -12}, {"+7", 2, ignored, true, 7},     {"- 5", 3, zeros, true, -5},
      {"3", 2, zeros, true, 30},       {"953", 2, zeros, true, 95},     {"12,5", 4, ignored, true, 12},
      {",5", 2, ignored, true, 0},     {"123456", 3, ignored, true, 123},
      {"2147483647", 10, ignored, true, 2147483647},  {"-2147483648", 11, ignored, true, INT32_MIN},
      {"9.5", 3, ignored, false, 0},   {"1A", 2, ignored, false, 0},    {"2147483648", 10, ignored, false, 0},
      {"--1", 3, ignored, false, 0},   {"1-", 2, ignored, false, 0},    {"99999999999999999999", 20, ignored, false, 0},
  };
  for (const auto& c : cases) {
    // No row expects 777, so a success that forgets to store and a failure that stores are both
    // caught.
    int value = 777;
    const FieldStatus status = read_integer_field(c.text, c.width, c.mode, value);
    if (c.ok) {
      EXPECT_EQ(status, FieldStatus::ok) << '"' << c.text << '"';
      EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(status, FieldStatus::conversion_error) << '"' << c.text << '"';
      EXPECT_EQ(value, 777) << "target changed by \"" << c.text << '"';
    }
  }
}

// The count d places an implied point only if the text has none: "1234" with d = 2 is 12.34, but
// "12.3456" stays as written. An exponent applies after that, so "1234E1" is 12.34 times ten.
struct RealField {
  const char* text;
  int width, d;
  BlankMode mode;
  bool ok;
  float expected;
};

TEST(FixedWidthInput, RealFields) {
  const BlankMode ignored = BlankMode::ignored, zeros = BlankMode::zeros;
  const RealField cases[] = {
      {"1234", 8, 2, ignored, true, 12.34f},         {"   12345", 8, 2, ignored, true, 123.45f},
      {"  125", 5, 0, ignored, true, 125.0f},        {"12.3456", 8, 2, ignored, true, 12.3456f},
      {"12.5", 5, 0, ignored, true, 12.5f},          {"1+2", 3, 0, ignored, true, 100.0f},
      {"1.5D2", 5, 0, ignored, true, 150.0f},        {"1.5e-1", 6, 0, ignored, true, 0.15f},
      {"-    ", 5, 0, ignored, true, 0.0f},          {"     ", 5, 1, ignored, true, 0.0f},
      {"12,5 ", 5, 0, ignored, true, 12.0f},         {"0.02,0.00,0", 8, 2, ignored, true, 0.02f},
      {",12", 3, 0, ignored, true, 0.0f},            {"1 5", 3, 1, ignored, true, 1.5f},
      {"1 5", 3, 1, zeros, true, 10.5f},             {"29.92", 5, 2, ignored, true, 29.92f},
      {"-.5", 3, 0, ignored, true, -0.5f},           {"1234E1", 6, 2, ignored, true, 123.4f},
      {"0.1", 3, 0, ignored, true, 0.1f},            {"16777217", 8, 0, ignored, true, 16777216.0f},
      {"16777219", 8, 0, ignored, true, 16777220.0f}, {"1E-60", 5, 0, ignored, true, 0.0f},
      {"M", 1, 0, ignored, false, 0},                {"1.2.3", 5, 0, ignored, false, 0},
      {"1E", 2, 0, ignored, false, 0},               {"1-", 2, 0, ignored, false, 0},
      {"E5", 2, 0, ignored, false, 0},               {"1E60", 4, 0, ignored, false, 0},
      {"9.9T", 4, 1, ignored, false, 0},
  };
  for (const auto& c : cases) {
    float value = 777.0f;
    const FieldStatus status = read_real_field(c.text, c.width, c.d, c.mode, value);
    if (c.ok) {
      EXPECT_EQ(status, FieldStatus::ok) << '"' << c.text << '"';
      // The comparison is exact, without tolerance, so a result one float away fails. It does not
      // tell -0.0 from 0.0.
      EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    } else {
      EXPECT_EQ(status, FieldStatus::conversion_error) << '"' << c.text << '"';
      EXPECT_EQ(value, 777.0f) << "target changed by \"" << c.text << '"';
    }
  }
}

TEST(FixedWidthInput, DecimalTextRoundsOnce) {
  // Halfway between two floats, and just above it by a digit far beyond the
  // seventeenth: one correct rounding tells them apart.
  float value = 0;
  ASSERT_EQ(read_real_field("16777217", 8, 0, BlankMode::ignored, value), FieldStatus::ok);
  EXPECT_EQ(value, 16777216.0f);
  // Floats are 2 apart here, so the neighbours are 16777216 and 16777218. Going through a double
  // would drop the last digit, leave the exact tie and wrongly round down to the even 16777216.
  const std::string above = "16777217.000000000000000000000000000001";
  ASSERT_EQ(read_real_field(above, static_cast<int>(above.size()), 0, BlankMode::ignored, value), FieldStatus::ok);
  EXPECT_EQ(value, 16777218.0f);
  const std::string long_above = "16777217." + std::string(300, '0') + "1";
  ASSERT_EQ(read_real_field(long_above, static_cast<int>(long_above.size()), 0, BlankMode::ignored, value),
            FieldStatus::ok);
  EXPECT_EQ(value, 16777218.0f);
}

TEST(FixedWidthInput, ColumnsOfARecord) {
  // Columns count from 1, and the third argument is a length. A range that runs past the end is
  // shortened, and one that starts beyond it is empty.
  EXPECT_EQ(columns("ABCDEFGH", 3, 4), "CDEF");
  EXPECT_EQ(columns("ABCDEFGH", 7, 4), "GH");
  EXPECT_EQ(columns("ABC", 5, 2), "");
  EXPECT_EQ(columns("ABC", 1, 0), "");
}

}  // namespace
}  // namespace obs
