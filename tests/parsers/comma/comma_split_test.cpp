// The one-scan comma split against the column-by-column split: the record
// itself and the record padded to the 700-character buffer give the same
// fields, markers, blanks and short or long lines included.
#include "parsers/comma/comma_split.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "random_input.h"

namespace obs {
namespace {

ColumnTable table_of(int count, const std::vector<int>& positions) {
  ColumnTable table;
  table.count = count;
  for (std::size_t k = 0; k < positions.size() && k < column_kinds; ++k) table.position[k] = positions[k];
  return table;
}

std::vector<std::string> texts(const CommaFields& fields) { return {fields.begin(), fields.end()}; }

std::string padded(const std::string& line) {
  std::string buffer = line.substr(0, 700);
  buffer.resize(700, ' ');
  return buffer;
}

struct SplitCase {
  std::string line;
  int count;
  std::vector<int> positions;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << "a line of " << c.line.size() << " characters, " << c.count << " columns, located";
  for (const int position : c.positions) *os << ' ' << position;
}

const std::string lcd_line =
    "14707,19600101,0056,12,CLR, ,10.00, , , ,24, ,-4.6, ,18, ,-7.6, ,15, ,-9.2, , 77, , 8, ,178, , , ,29.92, "
    ", , , , ,29.93, ,AA, , , ,29.93, ";
const std::vector<int> lcd_positions = {2, 3, 5, 11, 13, 19, 21, 23, 25, 27, 37, 31, 39, 41};

std::string long_line() {
  std::string line;
  for (int k = 1; k <= 300; ++k) line += std::to_string(k % 10) + (k % 7 == 0 ? "  ," : ",");
  return line;
}

const std::vector<SplitCase> split_cases = {
    {lcd_line, 44, lcd_positions},
    {lcd_line, 44, {44, 1, 43}},                                   // last column located
    {"1,2,3", 44, lcd_positions},                                  // fewer commas than columns
    {"1,2,3", 44, {44, 2, 4}},                                     // the last field after the last comma
    {"a,b,c,d,e,f,g", 3, {1, 2, 3}},                               // more commas than columns
    {"a,b,c,d,e,f,g", 1, {1}},                                     // one column: the whole line
    {",,,,", 5, {1, 2, 3, 4, 5}},                                  // empty fields
    {"  M ,null,-, - ,M-,nul,nulls, null  ,MM", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},  // markers
    {"   left,  ,x  ,   ", 4, {1, 2, 3, 4}},                       // leading and trailing blanks
    {"a,b,c,d", 4, {}},                                            // nothing located
    {"a,b,c,d", 0, {}},                                            // no table yet
    {"a,b,c,d", 2, {3, 1}},                                        // a column beyond the count
    {"0123456,89abcde,,,,,,,,,x,,,,,,,,,,,,,,,,y", 30, {10, 26, 27, 30}},  // runs of commas in one word
    {"abcdefghijklmnopqrstuvwxyz,", 2, {1, 2}},                    // a long first field
    {std::string(20, ' ') + "," + std::string(20, ' ') + ",9", 3, {1, 2, 3}},
    {"x,-1,\t,\xff,,", 6, {1, 2, 3, 4, 5, 6}},                     // tabs and high bytes stay
    {long_line(), 301, {1, 100, 250, 299, 300, 301}},              // cut at 700 characters
    {long_line(), 800, {1, 2, 299, 700}},                          // more columns than the line holds
};

class CommaSplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommaSplitTable, OneScanGivesTheGeneralFields) {
  const SplitCase& c = GetParam();
  const ColumnTable table = table_of(c.count, c.positions);
  const std::string record = c.line.substr(0, 700);
  const std::string buffer = padded(c.line);
  const auto expected = texts(split_comma_fields_general(buffer, table));
  EXPECT_EQ(texts(split_comma_fields(record, table)), expected);
  EXPECT_EQ(texts(split_comma_fields(buffer, table)), expected);
  EXPECT_EQ(texts(split_comma_fields_general(record, table)), expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommaSplitTable, ::testing::ValuesIn(split_cases));

TEST(CommaSplit, RandomLinesGiveTheGeneralFields) {
  // Fields of blanks, markers, digits and letters, and tables of every shape:
  // columns in any order, not located, the last one, beyond the count.
  const std::vector<std::string> pieces = {",", ",", ",", " ", "  ", "M", "-", "null", "nul", "7", "-4.6",
                                           "AA", "CLR", std::string(9, ' '), std::string(40, ' '), "x,y"};
  test::RandomInput random(4242u);
  const auto next = [&random](std::uint32_t range) { return random.below(range); };
  for (int n = 0; n < 5000; ++n) {
    std::string line;
    const std::uint32_t length = next(n % 20 == 0 ? 300 : 60);
    for (std::uint32_t k = 0; k < length; ++k) line += pieces[next(static_cast<std::uint32_t>(pieces.size()))];
    ColumnTable table;
    table.count = static_cast<int>(next(60));
    for (int& position : table.position) {
      position = next(4) == 0 ? 0 : static_cast<int>(next(static_cast<std::uint32_t>(table.count) + 3));
    }
    const std::string record = line.substr(0, 700);
    const auto expected = texts(split_comma_fields_general(record, table));
    ASSERT_EQ(texts(split_comma_fields(record, table)), expected) << line;
    ASSERT_EQ(texts(split_comma_fields(padded(line), table)), expected) << line;
  }
}

TEST(CommaSplit, FieldsAreCleaned) {
  const CommaFields fields =
      split_comma_fields("  M ,null, - ,  7 ,x", table_of(5, {1, 2, 3, 4, 5}));
  EXPECT_EQ(texts(fields), (std::vector<std::string>{"", "", "", "7", "x", "", "", "", "", "", "", "", "", ""}));
}

TEST(CommaSplit, TheSplitReadsNothingBeyondTheRecord) {
  // A record cut out of a longer text: commas after its end must not count.
  // Column 2 ends at the second comma; column 3 has no comma to end it; the
  // last column begins after the last comma of the record.
  const std::string text = "1,2,3,4,5,6,7,8,9";
  const std::string_view record = std::string_view(text).substr(0, 5);  // "1,2,3"
  const CommaFields fields = split_comma_fields(record, table_of(9, {2, 3, 9}));
  EXPECT_EQ(fields[0], "2");
  EXPECT_EQ(fields[1], "");
  EXPECT_EQ(fields[2], "3");
}

}  // namespace
}  // namespace obs
