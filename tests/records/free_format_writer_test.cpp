// Free-format output: the 12- and 15-column number edits and the layout of
// items in records of at most 80 characters.
#include "records/free_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace obs {
namespace {

// Checks how numbers and texts become fixed-size items and how a writer packs those items into
// records. The first test looks at single real edits; the others append items to a writer and
// compare its records, or just their lengths where only the break positions matter. An integer
// takes 12 columns and a real 15, and an item that would pass column 80 starts a new record. The
// last test sends the records to a sink, where the line ends are added.
std::vector<std::size_t> lengths(const FreeFormatWriter& writer) {
  std::vector<std::size_t> sizes;
  for (const std::string& record : writer.records()) sizes.push_back(record.size());
  return sizes;
}

// From 0.1 up to below 1e7 a real has seven significant digits and four trailing blanks; the other
// values here, zero included, take the exponent form with eight digits. The value itself picks the
// form, not its rounded digits: 0.099999994f would round to 0.1000000 but still gets an exponent.
// Zero of either sign prints without a minus.
TEST(FreeFormatOutput, RealItems) {
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {1.5f, "   1.500000    "},         {99.9f, "   99.90000    "},       {9999.0f, "   9999.000    "},
      {-12.5f, "  -12.50000    "},       {0.1f, "  0.1000000    "},       {1234567.0f, "   1234567.    "},
      {9999999.0f, "   9999999.    "},   {-0.5f, " -0.5000000    "},      {-1234567.0f, "  -1234567.    "},
      {0.0f, "  0.0000000E+00"},         {-0.0f, "  0.0000000E+00"},       {1.0e7f, "  1.0000000E+07"},
      {0.09f, "  9.0000004E-02"},        {0.099999994f, "  9.9999994E-02"}, {-0.05f, " -5.0000001E-02"},
      {3.4e38f, "  3.4000000E+38"},      {1.0e-45f, "  1.4012985E-45"},    {0.123456789f, "  0.1234568    "},
      // seven digits from the exact value, ties to even
      {1234567.5f, "   1234568.    "},     {1234568.5f, "   1234568.    "},    {std::nextafter(10.0f, 0.0f), "   9.999999    "},
  };
  for (const auto& c : cases) EXPECT_EQ(edit_free_real(c.value), c.expected) << c.value;
}

TEST(FreeFormatOutput, MessageLayouts) {
  FreeFormatWriter station;
  // A text that opens a record gets one blank in front, in addition to its own. Consecutive texts
  // join with nothing between them.
  station.text(" Processing station: ").text("123456789").text("; year").integer(95).text("; month: ").integer(1);
  EXPECT_EQ(station.records(),
            std::vector<std::string>{"  Processing station: 123456789; year          95 ; month:            1"});

  FreeFormatWriter error;
  // The text fills 47 columns with its added blank, and two integers bring that to 71. A third
  // would reach 83, so it opens the next record.
  error.text(" Error occured at year-month-day-hour-minute: ").integer(95).integer(1).integer(2).integer(3).integer(45);
  EXPECT_EQ(error.records(),
            (std::vector<std::string>{"  Error occured at year-month-day-hour-minute:           95           1",
                                      "           2           3          45"}));

  FreeFormatWriter mixed;
  // Of the five blanks before "XY", four end the real's field and one is put before a text that
  // follows a number.
  mixed.integer(-7).real(2.5f).text("X").text("Y").integer(3);
  EXPECT_EQ(mixed.records(),
            std::vector<std::string>{"          -7   2.500000     XY           3"});
}

TEST(FreeFormatOutput, LongTextGoesIn79CharacterPieces) {
  std::string line(700, ' ');
  for (std::size_t k = 0; k < line.size(); ++k) line[k] = static_cast<char>('A' + k % 26);
  FreeFormatWriter writer;
  // The long text does not fill up the first record but starts a new one. Its 700 characters make
  // eight pieces of 79 and one of 68, each behind a blank, hence the lengths 80 and 69.
  writer.text(" ERROR IN LINE:  ").text(line);
  const auto& records = writer.records();
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records[0], "  ERROR IN LINE:  ");
  std::string joined;
  for (std::size_t k = 1; k < records.size(); ++k) {
    EXPECT_EQ(records[k].size(), k < 9 ? 80u : 69u);
    EXPECT_EQ(records[k][0], ' ');
    joined += records[k].substr(1);
  }
  EXPECT_EQ(joined, line);
}

// Adding " timestamp" to the first 71 columns would give 81, one too many, so the break comes
// before that word. A continuation starts with two blanks even where a word was cut, which leaves
// 78 columns for its text.
TEST(FreeFormatOutput, WordsBreakAtBlanksInsteadOfInsideAWord) {
  const std::string reason = "the timestamp is not a date and time";
  const std::string where = " In very/long/folder/name/of/the/station/files/jan05.txt, line 12: " + reason;
  const struct {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {" Short message", {"  Short message"}},
      // 79 characters still fit one record.
      {std::string(78, 'x') + "y", {" " + std::string(78, 'x') + "y"}},
      {where,
       {"  In very/long/folder/name/of/the/station/files/jan05.txt, line 12: the", "  timestamp is not a date and time"}},
      // A word longer than a record is cut where the record ends.
      {" " + std::string(100, 'w'), {"  " + std::string(78, 'w'), "  " + std::string(22, 'w')}},
  };
  for (const auto& c : cases) {
    FreeFormatWriter writer;
    writer.words(c.text);
    EXPECT_EQ(writer.records(), c.records) << c.text;
  }
}

TEST(FreeFormatOutput, EightyColumnRule) {
  FreeFormatWriter hour;  // the intermediate record
  for (int k = 0; k < 6; ++k) hour.integer(k);
  // The first real would take 72 columns to 87, so it moves on. The second record stops at 15 + 12
  // + 12 + 15 + 15 = 69, because another real would make 84.
  hour.real(1.0f).integer(1).integer(2).real(1.0f).real(2.0f).real(3.0f).integer(1).integer(2).integer(3);
  EXPECT_EQ(lengths(hour), (std::vector<std::size_t>{72, 69, 51}));

  FreeFormatWriter seven;
  for (int k = 0; k < 7; ++k) seven.integer(k);
  EXPECT_EQ(lengths(seven), (std::vector<std::size_t>{72, 12}));

  FreeFormatWriter exact;
  exact.text(std::string(79, 'a'));
  EXPECT_EQ(lengths(exact), std::vector<std::size_t>{80});

  FreeFormatWriter over;
  // With the leading blank this is 81 characters, one more than a record holds, so the last one
  // moves to a second record.
  over.text(std::string(80, 'a'));
  EXPECT_EQ(over.records(), (std::vector<std::string>{" " + std::string(79, 'a'), " a"}));

  FreeFormatWriter after_text;  // 71 characters, then a text of 10 that does not fit
  after_text.text(std::string(70, 'a')).text("0123456789");
  EXPECT_EQ(after_text.records(), (std::vector<std::string>{" " + std::string(70, 'a'), " 0123456789"}));
}

TEST(FreeFormatOutput, WritesEveryRecordWithCrLf) {
  FreeFormatWriter writer;
  for (int k = 1; k <= 7; ++k) writer.integer(k);
  StringSink first, second;
  writer.write(first);
  // Writing must not use up the records: the second sink has to receive the same text as the
  // first.
  writer.write(second);
  const std::string expected =
      "           1           2           3           4           5           6\r\n           7\r\n";
  EXPECT_EQ(first.text(), expected);
  EXPECT_EQ(second.text(), expected);

  StringSink empty;
  // A writer without items still puts out one empty line.
  FreeFormatWriter().write(empty);
  EXPECT_EQ(empty.text(), "\r\n");
}

}  // namespace
}  // namespace obs
