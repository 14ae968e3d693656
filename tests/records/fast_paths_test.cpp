// The fast paths of the record layer against their general paths: plain
// free-format records, plain numbers, and the integer and fixed-point edits.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "records/decimal_text.h"
#include "records/fixed_point_text.h"
#include "records/fixed_width.h"
#include "records/free_format.h"
#include "records/plain_values.h"

#include "random_input.h"

namespace obs {
namespace {

bool splits_plain(std::string_view record, std::size_t capacity = 8) {
  std::string_view values[8];
  std::size_t count = 0;
  return split_plain_values(record, values, capacity, count);
}

TEST(SplitPlainValues, SendsEveryOtherSyntaxToTheGeneralRules) {
  const char* fall_back[] = {
      "A,B", "A B/ C", "/", ",A", "A ,B", "'AB' C", "X \"Q\"", "3*X", "2* A", "12*", "A 0*B", "1/2",
  };
  for (const char* record : fall_back) EXPECT_FALSE(splits_plain(record)) << record;
}

TEST(SplitPlainValues, TakesTextWithAsterisksAndQuotesInsideAsPlain) {
  const struct {
    const char* record;
    std::vector<std::string> values;
  } cases[] = {
      {"*** A*B -1* *12", {"***", "A*B", "-1*", "*12"}},
      {"it's A\"B 12:00", {"it's", "A\"B", "12:00"}},
      {"  A\tB   C  ", {"A", "B", "C"}},
      {"", {}},
      {"        ", {}},
      {"1234567890123456 x", {"1234567890123456", "x"}},
  };
  for (const auto& c : cases) {
    std::string_view values[8];
    std::size_t count = 0;
    ASSERT_TRUE(split_plain_values(c.record, values, 8, count)) << c.record;
    ASSERT_EQ(count, c.values.size()) << c.record;
    for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(values[k], c.values[k]) << c.record;
  }
}

// The first `count` values of a record as the general free-format rules read
// them, as texts; `more` tells whether the record holds another value after
// them. Values of a plain record have no blanks, so the padding of the text
// items is taken off again.
std::vector<std::string> general_values(std::string_view record, std::size_t count, bool& more) {
  constexpr int longest = 400;
  std::vector<std::string> texts(count + 1);
  std::vector<ListItem> items;
  for (std::string& text : texts) items.push_back(ListItem::text(text, longest));
  ListReader reader(record);
  reader.set_plain_fast_path(false);
  more = reader.read(items.data(), count + 1) != ListStatus::end_of_data;
  ListReader first(record);
  first.set_plain_fast_path(false);
  EXPECT_EQ(first.read(items.data(), count), ListStatus::ok) << "[" << record << "]";
  texts.pop_back();
  for (std::string& text : texts) text.erase(text.find_last_not_of(' ') + 1);
  return texts;
}

// What the splitter takes as plain, the general rules read as the same values;
// the rest (commas, slashes, quotes, repeat counts) is left to them.
TEST(SplitPlainValues, GivesWhatTheGeneralRulesGive) {
  std::vector<std::string> records = {
      "12* A", "A 1*", "1**", "*1*2", "-1*2", "12a*", "A*,B", "A*/", "12 34*5", "0*", "9 ***  ** ",
      "A \tB*  \t", "x'y \"z", "1.5* 2", "***,", "ABC/", "  12  ", "1 2 3 4 5 6 7 8 9",
  };
  // Random records of the characters that matter, of lengths up to 24.
  const std::string alphabet = " \t09*,/'\"A-.";
  test::RandomInput random(12345u);
  for (int n = 0; n < 20000; ++n) records.push_back(random.text(random.below(25u), alphabet));
  for (const std::string& record : records) {
    // Blanks, tabs, digits and letters alone are always plain.
    const bool only_plain_characters = record.find_first_of("*,/'\"") == std::string::npos;
    for (const std::size_t capacity : {std::size_t{2}, std::size_t{8}}) {
      for (const auto split : {split_plain_values, split_plain_values_portable}) {
        std::string_view values[8];
        std::size_t count = 0;
        const bool plain = split(record, values, capacity, count);
        if (only_plain_characters) {
          EXPECT_TRUE(plain) << "[" << record << "]";
        }
        if (!plain) continue;
        bool more = false;
        const std::vector<std::string> expected = general_values(record, count, more);
        for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(values[k], expected[k]) << "[" << record << "]";
        // Fewer values than it had room for: the record holds no more.
        if (count < capacity) {
          EXPECT_FALSE(more) << "[" << record << "]";
        }
      }
    }
  }
}

// Records longer than the 64-character blocks of the SSE2 scan: values that
// cross a block's end, values of 64 characters and more, the record's end in
// a block. Both paths must take the same views of the record.
TEST(SplitPlainValues, PathsAgreeAcrossBlocks) {
  std::vector<std::string> records = {
      std::string(63, ' ') + "AB C", std::string(64, 'x') + " y", std::string(130, '7') + "*", std::string(64, ' '),
      std::string(60, ' ') + "1234*5678", std::string(70, ' ') + "'Q", "A " + std::string(62, '*') + "9*",
  };
  const std::string alphabet = "      \t0123456789*,/'\"AB-.";
  test::RandomInput random(777u);
  for (int n = 0; n < 20000; ++n) {
    std::string record(random.next() % 300, ' ');
    const std::uint32_t rare = random.next() % 4;  // how often the characters that matter come
    for (char& c : record) {
      const std::uint32_t bits = random.next();
      const std::uint32_t pick = (bits >> 16) % static_cast<std::uint32_t>(alphabet.size());
      c = (pick >= 17 && (bits >> 8) % 8 > rare) ? 'A' : alphabet[pick];
    }
    records.push_back(record);
  }
  std::vector<std::string_view> fast(400);
  std::vector<std::string_view> portable(400);
  for (const std::string& record : records) {
    for (const std::size_t capacity : {std::size_t{3}, std::size_t{22}, std::size_t{400}}) {
      std::size_t fast_count = 0;
      std::size_t portable_count = 0;
      const bool fast_plain = split_plain_values(record, fast.data(), capacity, fast_count);
      ASSERT_EQ(fast_plain, split_plain_values_portable(record, portable.data(), capacity, portable_count))
          << "[" << record << "]";
      if (!fast_plain) continue;
      ASSERT_EQ(fast_count, portable_count) << "[" << record << "]";
      for (std::size_t k = 0; k < fast_count; ++k) {
        ASSERT_EQ(fast[k].data(), portable[k].data()) << "[" << record << "] value " << k;
        ASSERT_EQ(fast[k].size(), portable[k].size()) << "[" << record << "] value " << k;
      }
    }
  }
}

TEST(SplitPlainValues, LooksNoFurtherThanTheValuesTaken) {
  EXPECT_TRUE(splits_plain("A B ,C/ 'D", 2));
  EXPECT_FALSE(splits_plain("A B ,C/ 'D", 3));
}

// Text, integer and real items read from the same records by both paths.
struct ReadResult {
  ListStatus status;
  std::string text;
  int integer;
  float real;
  std::string second_text;
  int second_integer;
};

ReadResult read_mixed(const std::string& records, bool fast) {
  RecordSource source = RecordSource::from_text("memory", records);
  ListReader reader(source);
  reader.set_plain_fast_path(fast);
  ReadResult result{ListStatus::ok, "keep", 777, 77.5f, "keep", 777};
  result.status = reader.read({ListItem::text(result.text, 4), ListItem::integer(result.integer),
                               ListItem::real(result.real), ListItem::text(result.second_text, 2),
                               ListItem::integer(result.second_integer)});
  return result;
}

TEST(ListReaderFastPath, GivesWhatTheGeneralRulesGive) {
  const char* inputs[] = {
      "ABCDEF 12 1.5 XY 7",
      "A 12\n1.5 XY\n7",
      "A 12\n,1.5 XY 7",        // a comma after plain values is a separator
      "\n,A 12 1.5 XY 7",       // before any value it gives a null
      "A 12\n1.5,,7",
      "A 12 1.5 XY 2*",
      "A 12\n1.5 'X Y' 7",
      "A 12 1.5 XY / 7",
      "A 12 1.5 XY",            // the data end first
      "*** -0 -0.0 ** +7",
      "A 12.9 1e5 X 7",
      "A .T .F X T",            // logicals for numbers
      "A 2147483648 1 X 7",     // an integer out of range
      "A 12 abc X 7",           // a real that is not a number
      "A 12 1.5 XY 7 trailing ,/ ignored",
      "A\t12\t1.5\tXY\t7",
      "A 12 0.0000000E+00 XY 7",
      "A 12 12345678 XY 7",
      "A 12 0.00000000001 XY 7",
      "A 12 3*4 XY 7",
  };
  for (const char* input : inputs) {
    const ReadResult fast = read_mixed(input, true);
    const ReadResult general = read_mixed(input, false);
    EXPECT_EQ(fast.status, general.status) << input;
    EXPECT_EQ(fast.text, general.text) << input;
    EXPECT_EQ(fast.integer, general.integer) << input;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fast.real), std::bit_cast<std::uint32_t>(general.real)) << input;
    EXPECT_EQ(fast.second_text, general.second_text) << input;
    EXPECT_EQ(fast.second_integer, general.second_integer) << input;
  }
}

TEST(ListReaderFastPath, ReadsRecordsLongerThanOneBatchAlike) {
  std::string record;
  for (int k = 1; k <= 40; ++k) record += std::to_string(k) + (k == 35 ? "," : " ");
  for (const bool fast : {true, false}) {
    ListReader reader{std::string_view(record)};
    reader.set_plain_fast_path(fast);
    std::vector<int> values(40, 0);
    std::vector<ListItem> items;
    for (int& value : values) items.push_back(ListItem::integer(value));
    ASSERT_EQ(reader.read(items.data(), items.size()), ListStatus::ok);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(values[static_cast<std::size_t>(k)], k + 1);
  }
}

// The general conversion of a real text, as the free-format reader makes it.
bool scanned(std::string_view text, int implied_decimals, float& value) {
  DecimalScanner scanner;
  return scanner.feed(text) && scanner.complete() && scanner.has_digits() && scanner.to_float(implied_decimals, value);
}

TEST(ReadPlainDecimal, AgreesWithTheScannerOnEveryTextItTakes) {
  const char* texts[] = {
      "0", "-0", "+0", "-0.0", "0.000", "1", "-1", "1.5", "-4.444445", "99.90000", "9999.000", "0.1000000",
      "1234567", "-9999999.", ".5", "5.", "-.25", "0.0050", "0.0000001", "12.34567", "3.402823", "0.0000000001",
  };
  for (const char* text : texts) {
    for (int implied = 0; implied <= 3; ++implied) {
      float fast = 0.0f;
      float general = 0.0f;
      ASSERT_TRUE(read_plain_decimal(text, implied, fast)) << text;
      ASSERT_TRUE(scanned(text, implied, general)) << text;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(general)) << text << " " << implied;
    }
  }
}

// Every text that the plain decimal takes, the scanner takes too and reads as
// the same real, to the bit; the rest is left to the scanner.
TEST(ReadPlainDecimal, GivesWhatTheScannerGivesOnRandomTexts) {
  std::vector<std::string> texts = {
      "0", "-0", "+", "-", ".", "-.", "+.5", "0.0000001", "00000001234567", "12345678", "1234567.",
      ".1234567", ".12345678", "0.00000000001", "9999999", "1.2.3", "12e3", " 1", "1 ", "000.000",
      "-4.444445", "99.90000", "1234.5670", "1234.56700", "0000000.0000000",
  };
  // Random texts of digits, zeros, points and signs, of lengths up to 14.
  const std::string alphabet = "0001234567899..-+ e";
  test::RandomInput random(2024u);
  for (int n = 0; n < 30000; ++n) texts.push_back(random.text(random.below(15u), alphabet));
  for (const std::string& text : texts) {
    for (const int implied : {-1, 0, 2, 10, 11}) {
      float fast = -1.0f;
      if (!read_plain_decimal(text, implied, fast)) continue;
      float general = -1.0f;
      ASSERT_TRUE(scanned(text, implied, general)) << "[" << text << "] " << implied;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(general))
          << "[" << text << "] " << implied;
    }
  }
}

TEST(ReadPlainDecimal, LeavesOtherTextsToTheScanner) {
  const char* texts[] = {"", "+", "-", ".", "1e5", "1E5", "1+2", "1.2.3", "12345678", "0.00000000001",
                         "1,5", " 1", "1 ", "T", ".T", "0x10", "--1"};
  for (const char* text : texts) {
    float value = 42.0f;
    EXPECT_FALSE(read_plain_decimal(text, 0, value)) << text;
    EXPECT_EQ(value, 42.0f) << text;
  }
}

TEST(ReadPlainDecimal, AgreesWithTheScannerOnSampledDecimals) {
  test::RandomInput random(12345u);
  for (int n = 0; n < 100000; ++n) {
    const std::uint32_t state = random.next();
    const int digits = static_cast<int>(state % 9999999u);
    const int decimals = static_cast<int>((state >> 24) % 11u);
    std::string digit_text = std::to_string(digits);
    const auto fraction = static_cast<std::size_t>(decimals);
    std::string text = (state & 1u) ? "-" : "";
    if (digit_text.size() <= fraction) text.append(fraction + 1 - digit_text.size(), '0');
    text.append(digit_text);
    if (fraction > 0) text.insert(text.end() - static_cast<std::ptrdiff_t>(fraction), '.');
    float fast = 0.0f;
    float general = 0.0f;
    ASSERT_TRUE(read_plain_decimal(text, 0, fast)) << text;
    ASSERT_TRUE(scanned(text, 0, general)) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(general)) << text;
  }
}

TEST(ReadPlainInteger, TakesSignsAndDigitsWithinRangeOnly) {
  const struct {
    const char* text;
    bool taken;
    int value;
  } cases[] = {
      {"0", true, 0}, {"-0", true, 0}, {"+12", true, 12}, {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN}, {"2147483648", false, 0}, {"-2147483649", false, 0},
      {"", false, 0}, {"-", false, 0}, {"1.0", false, 0}, {"12 ", false, 0}, {"1e2", false, 0},
  };
  for (const auto& c : cases) {
    int value = 0;
    EXPECT_EQ(read_plain_integer(c.text, value), c.taken) << c.text;
    if (c.taken) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

// The integer edit as the layout defines it, built from std::to_chars.
std::string reference_integer(int value, int w, int m) {
  const long long wide = value;
  const unsigned long long magnitude = wide < 0 ? static_cast<unsigned long long>(-wide) : static_cast<unsigned long long>(wide);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int count = static_cast<int>(end - digits);
  const int zeros = m > count ? m - count : 0;
  const int length = (value < 0 ? 1 : 0) + zeros + count;
  if (length > w) return std::string(static_cast<std::size_t>(w), '*');
  std::string text(static_cast<std::size_t>(w - length), ' ');
  if (value < 0) text.push_back('-');
  text.append(static_cast<std::size_t>(zeros), '0');
  text.append(digits, end);
  return text;
}

TEST(PutInteger, WritesWhatTheIntegerEditDefines) {
  const int values[] = {0, 1, 9, 10, 99, 100, 999, 9999, 99999, 999999, 77777, -1, -9, -10, -99, -999,
                        12345678, INT_MAX, INT_MIN, INT_MIN + 1};
  for (const int value : values) {
    for (int w = 1; w <= 20; ++w) {  // up to leading blanks of every count the edit treats apart
      for (int m = 0; m <= w; ++m) {
        std::string out(static_cast<std::size_t>(w), '?');
        put_integer(out.data(), value, w, m);
        ASSERT_EQ(out, reference_integer(value, w, m)) << value << " I" << w << "." << m;
      }
    }
  }
  // Every value of up to four digits in the narrow fields of the data lines.
  for (int value = -10000; value <= 10000; ++value) {
    for (int w = 1; w <= 8; ++w) {
      for (const int m : {0, 2}) {
        std::string out(static_cast<std::size_t>(w), '?');
        put_integer(out.data(), value, w, m);
        ASSERT_EQ(out, reference_integer(value, w, m)) << value << " I" << w << "." << m;
      }
    }
  }
}

// The fixed-point edit Fw.d as the layout defines it, built from std::to_chars
// alone (which rounds the exact binary value, ties to even): no minus sign
// when the value rounds to zero, the zero before the point dropped first when
// the field is too narrow, asterisks when it still is, or for infinity and NaN.
std::string reference_fixed(float value, int w, int d) {
  if (d < 0) d = 0;
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, d);
  EXPECT_EQ(result.ec, std::errc()) << value;
  std::string number(text, result.ptr);
  const std::string stars(static_cast<std::size_t>(w), '*');
  bool negative = number.front() == '-';
  if (negative) number.erase(0, 1);
  if (number.front() < '0' || number.front() > '9') return stars;
  if (number.find_first_not_of("0.") == std::string::npos) negative = false;
  if (d == 0) number += '.';
  if (number.size() + (negative ? 1 : 0) > static_cast<std::size_t>(w) && number.rfind("0.", 0) == 0) {
    number.erase(0, 1);
  }
  if (negative) number.insert(0, 1, '-');
  if (number.size() > static_cast<std::size_t>(w)) return stars;
  return std::string(static_cast<std::size_t>(w) - number.size(), ' ') + number;
}

std::string fixed_fast(float value, int w, int d) {
  std::string out(static_cast<std::size_t>(w), '?');
  put_fixed(out.data(), value, w, d);
  return out;
}

std::string fixed_from_text(float value, int w, int d) {
  std::string out(static_cast<std::size_t>(w), '?');
  put_fixed_from_text(out.data(), value, w, d);
  return out;
}

// Both paths against the reference.
void expect_fixed(float value, int w, int d) {
  const std::string expected = reference_fixed(value, w, d);
  ASSERT_EQ(fixed_fast(value, w, d), expected) << value << " F" << w << "." << d;
  ASSERT_EQ(fixed_from_text(value, w, d), expected) << value << " F" << w << "." << d << " through the text";
}

TEST(PutFixed, AgreesWithToCharsOnTiesAndEdges) {
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f, -0.0f, 0.05f, -0.05f, 0.04f, -0.04f, 0.25f, 0.35f, 2.5f, -2.5f, 0.5f, 1.5f,
                          99.95f, 999.95f, 9999.0f, -9999.0f, 9999.9f, -4.444445f, 1.0e8f, 999999999.0f,
                          1.0e9f, 1.0e10f, -1.0e9f, 1.0e-30f, -1.0e-30f, inf, -inf, std::nanf("")};
  for (const float value : values) {
    for (int d = -1; d <= 10; ++d) {
      for (int w = 1; w <= 14; ++w) ASSERT_NO_FATAL_FAILURE(expect_fixed(value, w, d));
    }
  }
}

TEST(PutFixed, AgreesWithToCharsOnEveryTenthInTheNarrowFields) {
  // The values of the data lines' temperatures and speeds, and the floats
  // next to them, which round the other way.
  for (int tenths = -10000; tenths <= 10000; ++tenths) {
    const float value = static_cast<float>(tenths) / 10.0f;
    for (const float near : {value, std::nextafter(value, -1.0e9f), std::nextafter(value, 1.0e9f),
                             value + 0.05f, value - 0.05f}) {
      for (int w = 1; w <= 8; ++w) ASSERT_NO_FATAL_FAILURE(expect_fixed(near, w, 1));
    }
  }
}

TEST(PutFixed, AgreesWithToCharsOnSampledFloats) {
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65537) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    for (const int d : {0, 1, 2, 4, 9}) ASSERT_NO_FATAL_FAILURE(expect_fixed(value, 7, d));
    ASSERT_NO_FATAL_FAILURE(expect_fixed(value, 5, 1));
  }
}

TEST(FixedPointText, IsWhatToCharsWrites) {
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 8191) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    for (const int d : {0, 1, 3, 9, 12}) {
      char expected[400];
      char got[400];
      const auto reference = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed, d);
      const char* end = fixed_point_text(got, got + sizeof got, value, d);
      ASSERT_NE(end, nullptr) << value;
      ASSERT_EQ(std::string_view(got, static_cast<std::size_t>(end - got)),
                std::string_view(expected, static_cast<std::size_t>(reference.ptr - expected)))
          << value << " with " << d << " decimals";
    }
  }
}

// The free-format real edit through the fixed-point text, as it was built
// before its digits were laid out directly.
std::string free_real_from_text(float value) {
  if (value == 0.0f) value = 0.0f;
  const float magnitude = std::fabs(value);
  char text[64];
  if (magnitude >= 0.1f && magnitude < 1.0e7f) {
    int exponent = -1;
    for (double power = 1.0; exponent < 6 && static_cast<double>(magnitude) >= power; power *= 10.0) ++exponent;
    int decimals = 6 - exponent;
    char* end = fixed_point_text(text, text + sizeof text, value, decimals);
    int significant = 0;
    for (const char* c = text; c != end; ++c) {
      if ((*c >= '1' && *c <= '9') || (*c == '0' && significant > 0)) ++significant;
    }
    if (significant > 7) end = fixed_point_text(text, text + sizeof text, value, --decimals);
    std::string out(static_cast<std::size_t>(11 - (end - text) - (decimals == 0 ? 1 : 0)), ' ');
    out.append(text, end);
    if (decimals == 0) out.push_back('.');
    out.append(4, ' ');
    return out;
  }
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 7).ptr;
  for (char* c = text; c != end; ++c) {
    if (*c == 'e') *c = 'E';
  }
  std::string out(static_cast<std::size_t>(15 - (end - text)), ' ');
  out.append(text, end);
  return out;
}

TEST(PutFreeReal, AgreesWithTheTextFormOnEdgesAndSampledFloats) {
  const float values[] = {0.1f, -0.1f, 0.099999994f, 0.99999997f, 1.0f, 9.9999995f, 99.9f, 9999999.0f,
                          9999999.5f, 1.0e7f, -4.444445f, 0.0f, -0.0f, 1.0e-30f, 3.4e38f};
  for (const float value : values) EXPECT_EQ(edit_free_real(value), free_real_from_text(value)) << value;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (std::isnan(value)) continue;
    ASSERT_EQ(edit_free_real(value), free_real_from_text(value)) << value;
  }
}

}  // namespace
}  // namespace obs

namespace obs {
namespace {

// A leading blank is dropped in both blank modes but sends the field to the
// general reading: the two readings must agree.
TEST(FieldReadersFastPath, AgreeWithTheGeneralReading) {
  const char* texts[] = {"0", "12", "-12", "+7", "-", "+", "1.5", "-4.6", "10.00", "29.92", ".5", "5.",
                         "1e2", "1+2", "12345678", "2147483647", "2147483648", "-2147483648", "9999", "1,5",
                         "abc", "1.2.3", "0.0000001", "000123"};
  for (const char* text : texts) {
    const std::string field(text);
    const std::string blank_led = " " + field;
    const int w = static_cast<int>(field.size());
    for (const BlankMode mode : {BlankMode::ignored, BlankMode::zeros}) {
      for (int d = 0; d <= 3; ++d) {
        float fast = 777.0f;
        float general = 777.0f;
        const FieldStatus fast_status = read_real_field(field, w, d, mode, fast);
        const FieldStatus general_status = read_real_field(blank_led, w + 1, d, mode, general);
        EXPECT_EQ(fast_status, general_status) << text;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(general)) << text << " d=" << d;
      }
      int fast = 777;
      int general = 777;
      EXPECT_EQ(read_integer_field(field, w, mode, fast), read_integer_field(blank_led, w + 1, mode, general)) << text;
      EXPECT_EQ(fast, general) << text;
    }
  }
}

TEST(FieldReadersFastPath, KeepsTheZerosOfAShortFieldInZerosMode) {
  int value = 0;
  ASSERT_EQ(read_integer_field("12", 4, BlankMode::zeros, value), FieldStatus::ok);
  EXPECT_EQ(value, 1200);
  ASSERT_EQ(read_integer_field("12", 4, BlankMode::ignored, value), FieldStatus::ok);
  EXPECT_EQ(value, 12);
  float real = 0.0f;
  ASSERT_EQ(read_real_field("12", 4, 1, BlankMode::zeros, real), FieldStatus::ok);
  EXPECT_EQ(real, 120.0f);
  ASSERT_EQ(read_integer_field("12345", 3, BlankMode::ignored, value), FieldStatus::ok);  // cut to its width
  EXPECT_EQ(value, 123);
}

}  // namespace
}  // namespace obs
