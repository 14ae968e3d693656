// Free-format input: separators, nulls, slash, repeat counts, quoted text,
// number forms and logical values, and reads that run across records.
#include "records/free_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace obs {
namespace {

// Items start at 777, a value that no line in these tests gives, so an item still holding it was
// left alone by the read. It is also exact as a float, so the real items can share it.
constexpr int kUnset = 777;

// Reads `line` into four text items of length 6 that start as "keep".
std::vector<std::string> four_texts(std::string_view line, ListStatus expected = ListStatus::ok) {
  // The items write into the elements of this vector, so it has its full size before the first
  // item is made and must not grow while they are in use.
  std::vector<std::string> texts(4, "keep");
  ListReader reader(line);
  // EXPECT_EQ is needed here, since an ASSERT of gtest returns without a value and cannot stand in
  // a function that returns a vector.
  EXPECT_EQ(reader.read({ListItem::text(texts[0], 6), ListItem::text(texts[1], 6), ListItem::text(texts[2], 6),
                         ListItem::text(texts[3], 6)}),
            expected)
      << line;
  return texts;
}

// A value that was read comes back with exactly six characters, cut or padded with blanks, while a
// null leaves "keep" at four. The two cannot be confused: '' gives six blanks, but the gap in
// "A,B,,D" gives "keep". A slash ends the read at once, so in "A/B C D E" the last three items
// stay as they were although more text follows.
TEST(ListReaderText, SeparatorsNullsSlashAndQuotes) {
  const struct {
    const char* line;
    std::vector<std::string> expected;
  } cases[] = {
      {"A,B,,D", {"A     ", "B     ", "keep", "D     "}},
      {"A B/ C D", {"A     ", "B     ", "keep", "keep"}},
      {"'AB CD' X  Y Z", {"AB CD ", "X     ", "Y     ", "Z     "}},
      {"ABCDEFGH \"Q,/ R\" 'IT''S' ''", {"ABCDEF", "Q,/ R ", "IT'S  ", "      "}},
      {" A , B\t,\tC ,D", {"A     ", "B     ", "C     ", "D     "}},
      {",B,,D", {"keep", "B     ", "keep", "D     "}},
      {"*** A*B 12:00 it's", {"***   ", "A*B   ", "12:00 ", "it's  "}},
      {"2*XY 2*", {"XY    ", "XY    ", "keep", "keep"}},
      {"3*'A B' Z", {"A B   ", "A B   ", "A B   ", "Z     "}},
      {"A/B C D E", {"A     ", "keep", "keep", "keep"}},
      {"/", {"keep", "keep", "keep", "keep"}},
  };
  for (const auto& c : cases) EXPECT_EQ(four_texts(c.line), c.expected) << c.line;

  // Outside quotes a slash ends the read even in the middle of a path, so "dir/file.csv" gives
  // "dir" and nine blanks. A path with a slash must be quoted to come through whole, as the slash
  // in "Q,/ R" above does.
  std::string name = "x";
  ListReader reader("dir/file.csv");
  EXPECT_EQ(reader.read({ListItem::text(name, 12)}), ListStatus::ok);
  EXPECT_EQ(name, "dir         ");
}

// Where the status is not ok, `expected` is kUnset: a refused value must not touch the item.
struct IntegerValue {
  const char* line;
  ListStatus status;
  int expected;
};

// Fractions are cut toward zero, so 1.9 gives 1 and -1.9 gives -1. A sign after the digits begins
// an exponent even without a letter: "1+2" is 1 times 10 to the 2, or 100. Logical values go by
// their first letter, T as -1 and F as 0. 2147483647 still fits, one more is refused and not
// wrapped, and a quoted '5' is text, not a number.
TEST(ListReaderNumbers, IntegerItems) {
  const ListStatus ok = ListStatus::ok, bad = ListStatus::conversion_error;
  const IntegerValue cases[] = {
      {"95", ok, 95},      {"-7", ok, -7},    {"+12", ok, 12},   {"1.5", ok, 1},     {"1.9", ok, 1},
      {"-1.9", ok, -1},    {"2.5E1", ok, 25}, {"5.", ok, 5},     {".5", ok, 0},      {"1+2", ok, 100},
      {"T", ok, -1},       {".T.", ok, -1},   {"TRACE", ok, -1}, {"t", ok, -1},      {"F", ok, 0},
      {"FOO", ok, 0},      {".false.", ok, 0}, {"2147483647", ok, 2147483647},      {"-2147483648", ok, INT32_MIN},
      {"M", bad, kUnset},  {"+", bad, kUnset}, {".", bad, kUnset}, {"1-", bad, kUnset}, {"12:00", bad, kUnset},
      {"'5'", bad, kUnset}, {"2147483648", bad, kUnset}, {"3E10", bad, kUnset}, {"1E", bad, kUnset},
      {"", ListStatus::end_of_data, kUnset}, {"   ", ListStatus::end_of_data, kUnset},
  };
  for (const auto& c : cases) {
    // Set anew for each line, so that a refused line cannot pass with the result of the line
    // before.
    int value = kUnset;
    ListReader reader(c.line);
    EXPECT_EQ(reader.read({ListItem::integer(value)}), c.status) << c.line;
    EXPECT_EQ(value, c.expected) << c.line;
  }
}

struct RealValue {
  const char* line;
  ListStatus status;
  float expected;
};

// D works as an exponent letter like E, so "1.5D2" is 150. "1E99" is beyond the range of a float
// and is refused, not stored as infinity.
TEST(ListReaderNumbers, RealItems) {
  const ListStatus ok = ListStatus::ok, bad = ListStatus::conversion_error;
  const RealValue cases[] = {
      {"0290", ok, 290.0f},  {"1.E+2", ok, 100.0f}, {"5.", ok, 5.0f},      {"-12.5", ok, -12.5f},
      {"1.5D2", ok, 150.0f}, {"9999.0", ok, 9999.0f}, {"0.1", ok, 0.1f},   {"7", ok, 7.0f},
      {"2.5e-1", ok, 0.25f}, {"T", ok, -1.0f},      {"F", ok, 0.0f},       {"29.92,", ok, 29.92f},
      {"M", bad, kUnset},    {"-", bad, kUnset},    {"1.2.3", bad, kUnset}, {"1E99", bad, kUnset},
  };
  for (const auto& c : cases) {
    float value = kUnset;
    ListReader reader(c.line);
    EXPECT_EQ(reader.read({ListItem::real(value)}), c.status) << c.line;
    // The comparison is exact, so 0.1 and 29.92 must come out as the same floats that the compiler
    // makes of the literals.
    EXPECT_EQ(value, c.expected) << c.line;
  }
}

TEST(ListReaderNumbers, RepeatCountsAndNulls) {
  int a = kUnset, b = kUnset, c = kUnset, d = kUnset;
  float r = kUnset;
  // One count serves several items: 5 goes to a, b and c, and only then does r take the next
  // value.
  ListReader repeated("3*5 2.5");
  EXPECT_EQ(repeated.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(c), ListItem::real(r)}),
            ListStatus::ok);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({5, 5, 5}));
  EXPECT_EQ(r, 2.5f);

  a = b = c = d = kUnset;
  // The nulls of "2*" pass over a and b, c takes 7, and the gap between the two commas is the null
  // for d. The 9 is never reached.
  ListReader nulls("2* 7,,9");
  EXPECT_EQ(nulls.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(c), ListItem::integer(d)}),
            ListStatus::ok);
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({kUnset, kUnset, 7, kUnset}));

  a = b = kUnset;
  // Repeats left over when the items are filled are no error; two of the five ones are used, hence
  // the sum 2.
  ListReader more_than_needed("5*1");
  EXPECT_EQ(more_than_needed.read({ListItem::integer(a), ListItem::integer(b)}), ListStatus::ok);
  EXPECT_EQ(a + b, 2);

  ListReader zero_repeat("0*1");
  EXPECT_EQ(zero_repeat.read({ListItem::integer(a)}), ListStatus::conversion_error);
}

TEST(ListReaderNumbers, LogicalsCanBeRefused) {
  int cutoff = kUnset;
  std::string city;
  // With logicals accepted, the F of FORT would make this 0 for an integer item, as FOO does
  // above. A caller that tells a number from a name by the conversion error has to refuse them.
  ListReader reader("FORT WORTH");
  reader.set_accept_logicals(false);
  EXPECT_EQ(reader.read({ListItem::integer(cutoff)}), ListStatus::conversion_error);
  EXPECT_EQ(cutoff, kUnset);
  // The failed read does not spoil the reader: the next one begins again at the start of the line
  // and finds FORT.
  EXPECT_EQ(reader.read({ListItem::text(city, 4)}), ListStatus::ok);  // text is still text
  EXPECT_EQ(city, "FORT");
  float real = kUnset;
  ListReader dotted(".T.");
  dotted.set_accept_logicals(false);
  EXPECT_EQ(dotted.read({ListItem::real(real)}), ListStatus::conversion_error);
  EXPECT_EQ(real, kUnset);
}

TEST(ListReaderNumbers, ErrorsKeepWhatWasFilledBefore) {
  int a = kUnset, b = kUnset, c = kUnset;
  // Two values for three items: the status reports the end of the data, yet 1 and 2 stay stored.
  ListReader short_line("1 2");
  EXPECT_EQ(short_line.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(c)}),
            ListStatus::end_of_data);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({1, 2, kUnset}));

  a = b = c = kUnset;
  // The read stops at the X, so c stays unset although 6 would convert.
  ListReader bad_middle("4 X 6");
  EXPECT_EQ(bad_middle.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(c)}),
            ListStatus::conversion_error);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({4, kUnset, kUnset}));
}

TEST(ListReaderSource, ReadsRunAcrossRecordsAndStartAtTheNext) {
  // The text has ten records. The first read needs three integers, takes 12 and 34 from record 1,
  // passes over the empty record 2 and the blank record 3, and finds 56 in record 4.
  RecordSource source = RecordSource::from_text("DATA.TXT", "12 34\r\n\r\n  \t\n56 78\n9\n12 34 99\n5/\n6\n'A\nB'\n");
  ListReader reader(source);
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(reader.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(c)}), ListStatus::ok);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({12, 34, 56}));
  EXPECT_EQ(reader.line_number(), 4);

  EXPECT_EQ(reader.read({ListItem::integer(a)}), ListStatus::ok);  // "78" is skipped
  EXPECT_EQ(a, 9);
  // This read is satisfied by 12 and 34, so the 99 is dropped with the rest of record 6 and the
  // next read gets the 5 of record 7.
  EXPECT_EQ(reader.read({ListItem::integer(a), ListItem::integer(b)}), ListStatus::ok);
  EXPECT_EQ(reader.read({ListItem::integer(c)}), ListStatus::ok);
  EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({12, 34, 5}));
  EXPECT_EQ(reader.read({ListItem::integer(a)}), ListStatus::ok);
  EXPECT_EQ(a, 6);

  std::string text;
  EXPECT_EQ(reader.read({ListItem::text(text, 4)}), ListStatus::ok);  // a quoted value across records
  // The two halves join with nothing between them, neither a blank nor a line end.
  EXPECT_EQ(text, "AB  ");
  EXPECT_EQ(reader.line_number(), 10);
  EXPECT_EQ(reader.read({ListItem::integer(a)}), ListStatus::end_of_data);
}

TEST(ListReaderSource, ALineInMemoryIsItsOnlyRecord) {
  int a = 0, b = 0;
  ListReader reader("7 8");
  EXPECT_EQ(reader.read({ListItem::integer(a)}), ListStatus::ok);
  EXPECT_EQ(reader.read({ListItem::integer(b)}), ListStatus::ok);  // from its beginning again
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(reader.line_number(), 1);

  // The third item finds no value after the comma, and that counts as the end of the data rather
  // than as a null, which would have given ok.
  ListReader trailing_comma("1,2,");  // no null after the last comma: the data end
  EXPECT_EQ(trailing_comma.read({ListItem::integer(a), ListItem::integer(b), ListItem::integer(b)}),
            ListStatus::end_of_data);

  std::string text = "keep";
  // The two characters before the end would fill the item, but without the closing quote nothing
  // is stored.
  ListReader open_quote("'AB");
  EXPECT_EQ(open_quote.read({ListItem::text(text, 2)}), ListStatus::end_of_data);
  EXPECT_EQ(text, "keep");
}

}  // namespace
}  // namespace obs
