// The intermediate hourly record: its three-line layout, and reading it back
// across line breaks, with leftovers skipped and a record cut short.
#include "intermediate/intermediate_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "records/failures.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

// Checks the text of the intermediate hour and the way back from text to record. Two sample hours,
// one observed and one mostly of missing codes, are written to a string sink, where the tests
// compare exact lines or hand the text to a list reader. One reader must serve all the reads of a
// text, since it holds the position between records. The failure tests also check what stays
// untouched: the sink after a refused write, and the caller's record after a read that does not
// succeed.
IntermediateRecord observed_hour() {
  IntermediateRecord r;
  r.station = 723530;
  r.year = 95;
  r.month = 1;
  r.day = 2;
  r.hour = 24;
  r.wind_direction = 270;
  r.wind_speed = 3.6f;
  r.ceiling_code = 50;
  r.sky_cover = 10;
  r.opaque_cover = 99.9f;
  r.dry_bulb = -5.6f;
  // Zero is written in the exponent form, so this hour covers both forms of a real.
  r.dew_point = 0.0f;
  r.pressure = 1013.0f;
  r.precipitation = 12;
  r.relative_humidity = 81;
  return r;
}

// Differs from observed_hour() in nearly every field, so a record mixed from the two hours does
// not compare equal to either.
IntermediateRecord filler_hour() {
  IntermediateRecord r;
  r.station = 12345;
  r.year = 0;
  r.month = 12;
  r.day = 31;
  r.hour = 1;
  r.wind_direction = 999;
  r.wind_speed = 99.9f;
  r.ceiling_code = 999;
  r.sky_cover = 99;
  r.opaque_cover = 99.9f;
  r.dry_bulb = 9999.0f;
  r.dew_point = 9999.0f;
  r.pressure = 9999.0f;
  r.precipitation = 0;
  r.relative_humidity = 999;
  return r;
}

// Drops the line ends and adds a test failure if anything follows the last one. A line ended by a
// bare line feed would not be split off, so the count of lines checks the line ends too.
std::vector<std::string> split_records(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

TEST(IntermediateRecord, IsThreeLinesOf72And69And51Characters) {
  StringSink sink;
  write_intermediate_record(sink, observed_hour());
  const std::vector<std::string> lines = split_records(sink.text());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "      723530          95           1           2          24         270");
  EXPECT_EQ(lines[1], "   3.600000              50          10   99.90000      -5.600000    ");
  EXPECT_EQ(lines[2], "  0.0000000E+00        1013          12          81");
  // Integers take 12 characters and reals 15: six integers make 72, three reals and two integers
  // 69, one real and three integers 51.
  EXPECT_EQ(lines[0].size(), 72u);
  EXPECT_EQ(lines[1].size(), 69u);
  EXPECT_EQ(lines[2].size(), 51u);
}

// A real that is not finite is refused; nothing of its hour is written.
TEST(IntermediateRecord, ARealThatIsNotFiniteIsRefused) {
  const struct {
    const char* what;
    // A pointer to member lets each row spoil a different field. The number in its message counts
    // the values of the hour from 1, so the wind speed is value 7.
    float IntermediateRecord::*value;
    float bad;
    const char* message;
  } cases[] = {
      {"dry bulb -inf", &IntermediateRecord::dry_bulb, -std::numeric_limits<float>::infinity(),
       "obs2samson: cannot write HOURMILL.TMP: value 11 of the hour is not a finite number"},
      {"dew point +inf", &IntermediateRecord::dew_point, std::numeric_limits<float>::infinity(),
       "obs2samson: cannot write HOURMILL.TMP: value 12 of the hour is not a finite number"},
      {"wind speed NaN", &IntermediateRecord::wind_speed, std::numeric_limits<float>::quiet_NaN(),
       "obs2samson: cannot write HOURMILL.TMP: value 7 of the hour is not a finite number"},
  };
  for (const auto& c : cases) {
    // The sink's name is the file name that appears in the message.
    StringSink out("HOURMILL.TMP");
    IntermediateWriter writer;
    // A good hour goes first, so that the refused one meets a writer already in use and a sink
    // whose text must survive.
    writer.write(out, observed_hour());
    const std::string first = out.text();
    IntermediateRecord bad = observed_hour();
    bad.*c.value = c.bad;
    try {
      writer.write(out, bad);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const WriteFailure& failure) {
      EXPECT_EQ(diagnostic(failure), c.message) << c.what;
    }
    // The dew point opens the third line, so a writer that sent each line as soon as it was ready
    // would leave two lines of the bad hour here.
    EXPECT_EQ(out.text(), first) << c.what;
  }
}

TEST(IntermediateRecord, PressureIsWrittenAsAnInteger) {
  IntermediateRecord r = filler_hour();
  StringSink sink;
  write_intermediate_record(sink, r);
  const std::vector<std::string> lines = split_records(sink.text());
  ASSERT_EQ(lines.size(), 3u);
  // The dew point and the pressure both hold 9999.0, but only the pressure loses its decimals.
  EXPECT_EQ(lines[2], "   9999.000            9999           0         999");
}

// Exact equality holds only for values that survive the text: pressures must be whole, and the
// reals need no more than the seven significant digits written.
TEST(IntermediateRecord, WriteThenReadReproducesEveryValue) {
  IntermediateRecord calm = observed_hour();
  calm.wind_direction = 0;
  calm.wind_speed = 0.0f;
  calm.ceiling_code = 998;
  calm.dry_bulb = 100.0f;
  calm.dew_point = -12.5f;
  calm.pressure = 987.0f;
  calm.precipitation = 99998;
  const IntermediateRecord hours[] = {observed_hour(), filler_hour(), calm};

  StringSink sink;
  for (const auto& h : hours) write_intermediate_record(sink, h);

  RecordSource source = RecordSource::from_text("HOURMILL.tmp", sink.text());
  ListReader reader(source);
  for (const auto& want : hours) {
    // A new record for each read, so a value left over from the hour before cannot pass for one
    // that was read.
    IntermediateRecord got;
    ASSERT_EQ(read_intermediate_record(reader, got), ListStatus::ok);
    EXPECT_EQ(got, want);
  }
  IntermediateRecord after;
  EXPECT_EQ(read_intermediate_record(reader, after), ListStatus::end_of_data);
}

TEST(IntermediateRecord, ReadsAcrossAnyLineBreaksAndSkipsLeftovers) {
  // Two records broken at other places than the writer breaks them, with an
  // empty line inside the first; the first record's last line holds extra
  // values, which the next read skips.
  const std::string text =
      "723530 95\r\n"
      "1 2 24 270 3.6 50\r\n"
      "\r\n"
      "10 99.9 -5.6 0.0 1013.5 12\r\n"
      "81 777 888\r\n"
      "12345,0,12,31,1,999,99.9,999,99,99.9,9999.0,9999.0,9999,0,999\r\n";
  RecordSource source = RecordSource::from_text("HOURMILL.tmp", text);
  ListReader reader(source);

  IntermediateRecord first;
  // The values before the last line number 2, 6 and 6, so 81 is the fifteenth and completes the
  // record; 777 and 888 stay unread on its line.
  ASSERT_EQ(read_intermediate_record(reader, first), ListStatus::ok);
  IntermediateRecord want = observed_hour();
  want.pressure = 1013.5f;  // the pressure may be read as a real
  EXPECT_EQ(first, want);

  IntermediateRecord second;
  // Had the leftovers not been skipped, 777 would be read as the station.
  ASSERT_EQ(read_intermediate_record(reader, second), ListStatus::ok);
  EXPECT_EQ(second, filler_hour());
}

TEST(IntermediateRecord, ARecordCutShortIsEndOfDataAndLeavesTheRecordAlone) {
  StringSink sink;
  write_intermediate_record(sink, observed_hour());
  write_intermediate_record(sink, filler_hour());
  // Drop the last line of the second record.
  std::string text = sink.text();
  // The search starts before the final line end and so finds the one that closes the line before;
  // adding 2 keeps that line end and erases only the last line.
  text.erase(text.rfind("\r\n", text.size() - 3) + 2);

  RecordSource source = RecordSource::from_text("HOURMILL.tmp", text);
  ListReader reader(source);
  IntermediateRecord record;
  ASSERT_EQ(read_intermediate_record(reader, record), ListStatus::ok);
  // Eleven of the fifteen values are still there, yet none may reach the record, which is reused
  // here to show that it keeps the first hour.
  EXPECT_EQ(read_intermediate_record(reader, record), ListStatus::end_of_data);
  EXPECT_EQ(record, observed_hour());
}

TEST(IntermediateRecord, AValueThatIsNoNumberIsAConversionError) {
  RecordSource source = RecordSource::from_text("HOURMILL.tmp", "12345 95 1 2 M 270\r\n");
  ListReader reader(source);
  IntermediateRecord record = observed_hour();
  // Four good values come before the M. The station 12345 differs from the 723530 already in the
  // record, so a partial store would show.
  EXPECT_EQ(read_intermediate_record(reader, record), ListStatus::conversion_error);
  EXPECT_EQ(record, observed_hour());
}

}  // namespace
}  // namespace obs
