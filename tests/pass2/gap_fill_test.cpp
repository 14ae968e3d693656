// Pass 2 end to end over intermediate text in memory: the window phases, the
// insertion log, the completion calls, short files and malformed records.
#include "pass2/gap_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "pass2/fill_rules.h"
#include "pass2/insertion_line.h"
#include "samson/samson_writer.h"
#include "records/failures.h"

namespace obs {
namespace {

constexpr float M = 9999.0f;

// One intermediate record of station 12345, January 1995, day 3.
struct Hour {
  // Cases use designated initialisers, which must follow the order of these fields. Whatever a
  // case leaves out takes an unremarkable, usable value.
  int hour;
  int direction = 180;
  float speed = 3.0f;
  int ceiling = 50;
  int sky = 8;
  float dry = 10.0f;
  float dew = 5.0f;
  float pressure = 1013.0f;
  int precip = 0;
  int rh = 70;
};

std::string record_text(const Hour& h) {
  std::ostringstream os;
  // Fifteen values in the order the reader takes them. The stream drops trailing zeros, so 9999.0f
  // is written as 9999 and real fields also get tested without a decimal point.
  os << "12345 95 1 3 " << h.hour << ' ' << h.direction << ' ' << h.speed << ' ' << h.ceiling << ' ' << h.sky
     << " 99.9 " << h.dry << ' ' << h.dew << ' ' << h.pressure << ' ' << h.precip << ' ' << h.rh;
  return os.str();
}

std::string file_text(const std::vector<Hour>& hours) {
  std::string text;
  for (const Hour& h : hours) text += record_text(h) + "\n";
  return text;
}

// The expected data line of day 3; the ceiling is given as the height written.
struct Line {
  // These defaults are what an untouched Hour becomes on output. Pressure is whole because it is
  // rounded when written, and the ceiling code turns into a height: 50 * 30.48 = 1524, and code 45
  // gives 1371.6, written as 1372. Code 998 is written as 77777 and 999 as 999999.
  int hour;
  int sky = 8;
  float dry = 10.0f;
  float dew = 5.0f;
  int rh = 70;
  int pressure = 1013;
  int direction = 180;
  float speed = 3.0f;
  int ceiling_height = 1524;
  int precip = 0;
};

std::string data_lines(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& l : lines) {
    // The expected text comes from the same formatter that the pass uses, so these comparisons
    // check values, not column layout. The layout is pinned by the literal line in the
    // single-record test. The initialiser is positional and must match the field order of
    // SamsonHour.
    text += format_samson_line(SamsonHour{95, 1, 3, l.hour, l.sky, l.dry, l.dew, l.rh, l.pressure, l.direction,
                                          l.speed, l.ceiling_height, l.precip});
    text += "\r\n";
  }
  return text;
}

std::string log_line(const char* name, int hour) {
  std::string line = " INSERTED ";
  // The name is padded on the left to ten columns. The subtraction is unsigned, so a name longer
  // than ten characters would wrap to a huge count.
  line += std::string(10 - std::char_traits<char>::length(name), ' ') + name;
  line += " at    95   1   3";
  line += (hour < 10 ? "   " : "  ") + std::to_string(hour);
  return line + "\r\n";
}

struct PassOutput {
  std::string filled;
  std::string log;
};

// Runs the whole pass in memory and returns both texts. A ReadFailure passes through to the caller
// and the partial output is lost with the local sinks, so a test that needs that output must own
// the sinks itself.
PassOutput run_pass(const std::string& text) {
  RecordSource source = RecordSource::from_text("HOURMILL.tmp", text);
  StringSink filled("filled.sam");
  StringSink log("filled.msg");
  UnfitValues unfit;
  const long values_filled = fill_and_write_hours(source, filled, log, unfit);
  // The count the run's closing line gives: one a line of the log.
  EXPECT_EQ(values_filled, std::count(log.text().begin(), log.text().end(), '\n'));
  return {filled.text(), log.text()};
}

TEST(InsertionLine, Is41CharactersWithTheTargetsDate) {
  IntermediateRecord record;
  record.year = 95;
  record.month = 1;
  record.day = 2;
  record.hour = 3;
  // Name and numbers are right-aligned with blanks, never zeros: year 5 is written as a lone 5.
  // The log line has no line end here; log_line adds it for the file comparison.
  EXPECT_EQ(insertion_line(FillElement::dry_bulb, record), " INSERTED       TEMP at    95   1   2   3");
  record.year = 5;
  record.month = 12;
  record.day = 31;
  record.hour = 23;
  EXPECT_EQ(insertion_line(FillElement::pressure, record), " INSERTED   PRESSURE at     5  12  31  23");
  EXPECT_EQ(insertion_line(FillElement::ceiling, record), " INSERTED CEILING HT at     5  12  31  23");
}

TEST(FillAndWriteHours, FiveRecordsFillTheMiddleThreeAndCompleteEveryRecord) {
  // The third record runs over two lines; values after the fifteenth are ignored.
  const std::string text =
      "12345 95 1 3 1 180 3.0 998 8 99.9 10.0 5.0 1013.5 0 999 777\n"
      "12345 95 1 3 2 180 3.0 50 8 99.9 9999.0 5.0 1013 0 999\n"
      "12345 95 1 3 3 180 3.0 50 8\n"
      "  99.9 9999.0 5.0 1013 0 999\n"
      "12345 95 1 3 4 180 3.0 50 8 99.9 9999.0 5.0 1013 0 999\n"
      "12345 95 1 3 5 180 3.0 50 8 99.9 18.0 5.0 1013 0 999\n";
  // The end points 10 and 18 give 12, 14 and 16, each interpolated from the values as read.
  // Humidity is missing in all five records, so its fill rule finds no neighbour and logs nothing;
  // the values 71 to 42 below are calculated afterwards and leave no log line.
  const PassOutput run = run_pass(text);
  EXPECT_EQ(run.log, log_line("TEMP", 2) + log_line("TEMP", 3) + log_line("TEMP", 4));
  // Humidity is completed from the filled temperatures; 1013.5 rounds to 1014.
  EXPECT_EQ(run.filled, data_lines({
                            {.hour = 1, .dry = 10.0f, .rh = 71, .pressure = 1014, .ceiling_height = 77777},
                            {.hour = 2, .dry = 12.0f, .rh = 62},
                            {.hour = 3, .dry = 14.0f, .rh = 55},
                            {.hour = 4, .dry = 16.0f, .rh = 48},
                            {.hour = 5, .dry = 18.0f, .rh = 42},
                        }));
}

TEST(FillAndWriteHours, WritesNothingForAnEmptyFile) {
  const PassOutput run = run_pass("");
  EXPECT_EQ(run.filled, "");
  EXPECT_EQ(run.log, "");
}

TEST(FillAndWriteHours, WritesASingleRecordWithTheCompletionCallsOnly) {
  const PassOutput run = run_pass("12345 95 1 1 1 270 3.6 998 10 99.9 -5.6 -8.3 1013 12 81\n");
  // Spelled out rather than built with data_lines, so that a change in the formatter's columns
  // shows up here.
  EXPECT_EQ(run.filled,
            " 95  1  1  1 0    0    0    0 ?0    0 ?0    0 ?0 10 10  -5.6  -8.3  81 1013 270   3.6  99999  77777 "
            "099999999 9999 99999. 9999 999 000012\r\n");
  EXPECT_EQ(run.log, "");
}

TEST(FillAndWriteHours, WritesFourRecordsWithoutFillingAndDropsACutRecord) {
  // Filling needs a window of five complete records, and the fifth here stops after six values.
  // Hour 1 therefore keeps sky cover 99, although its ceiling of 45 would give 7 in a full window.
  const std::string text = file_text({
                               {.hour = 1, .ceiling = 45, .sky = 99, .pressure = 1013.5f},
                               {.hour = 2, .speed = 1000.0f, .dry = M, .rh = 999},
                               {.hour = 3, .direction = 999, .speed = 0.0f, .dry = 14.0f, .rh = 999},
                               {.hour = 4, .pressure = M},
                           }) +
                           "12345 95 1 3 5 180\n";
  const PassOutput run = run_pass(text);
  EXPECT_EQ(run.log, "");
  // The reading adjustments and the completion still apply: 1000.0 becomes 99.9, the calm sets
  // direction 0, and hour 3 gets humidity 55 from 14.0 and 5.0. Hour 2 has no temperature, so its
  // humidity stays 999.
  EXPECT_EQ(run.filled, data_lines({
                            {.hour = 1, .sky = 99, .pressure = 1014, .ceiling_height = 1372},
                            {.hour = 2, .dry = M, .rh = 999, .speed = 99.9f},
                            {.hour = 3, .dry = 14.0f, .rh = 55, .direction = 0, .speed = 0.0f},
                            {.hour = 4, .pressure = 9999},
                        }));
}

TEST(FillAndWriteHours, FillsALongerFileFromTheWindowAsRead) {
  // The first five records settle targets 1 to 3, each later record settles the middle of the
  // shifted window, and the last window also settles its positions 4 and 5. Windows count records,
  // not hours: hour 20 directly follows hour 13 and serves as its source.
  const std::vector<Hour> hours = {
      {.hour = 1, .ceiling = 45, .sky = 99, .dry = 10.0f},
      {.hour = 2, .ceiling = 999, .sky = 4, .dry = 11.0f},
      {.hour = 3, .direction = 200, .speed = 1000.0f, .dry = 12.0f},
      {.hour = 4, .ceiling = 30, .sky = 6, .dry = M},
      {.hour = 5, .ceiling = 999, .sky = 99, .dry = M, .pressure = 1012.0f},
      {.hour = 6, .ceiling = 999, .sky = 99, .dry = 15.0f, .dew = 4.5f, .pressure = M, .precip = 12},
      {.hour = 7, .ceiling = 999, .sky = 99, .dry = 16.0f, .pressure = 1015.0f, .rh = 999},
      {.hour = 8, .direction = 90, .dry = M, .rh = 999},
      {.hour = 9, .direction = 999, .speed = 0.0f, .dry = M, .rh = 999},
      {.hour = 10, .direction = 999, .speed = 99.9f, .dry = M, .rh = 999},
      {.hour = 11, .direction = 90, .dry = 20.0f, .rh = 81},
      {.hour = 12, .direction = 90, .ceiling = 20, .sky = 2, .dry = 21.0f, .rh = 999},
      {.hour = 13, .ceiling = 999, .sky = 99, .dry = 22.0f, .rh = 86},
      {.hour = 20, .ceiling = 80, .sky = 9, .dry = 23.0f},
  };
  const PassOutput run = run_pass(file_text(hours));

  // Lines are ordered by target, and within one target by element: sky cover, ceiling,
  // temperature, humidity, direction, speed, pressure.
  EXPECT_EQ(run.log, log_line("SKY COVER", 1)       // own ceiling 45
                         + log_line("CEILING HT", 2)  // own sky cover 4
                         + log_line("WIND SPD", 3)    // 1000.0 entered as missing
                         + log_line("TEMP", 4)        // (2 * 12 + 15) / 3
                         + log_line("SKY COVER", 5) + log_line("CEILING HT", 5)  // from hour 4
                         + log_line("TEMP", 5)        // (12 + 2 * 15) / 3
                         + log_line("PRESSURE", 6)    // 1013.5 rounded
                         + log_line("TEMP", 9)        // (16 + 20) / 2, hours 8 and 10 stay missing
                         + log_line("WIND DIR", 10)   // the calm of hour 9 counts as 0
                         + log_line("WIND SPD", 10) + log_line("RH", 12)  // 83.5 truncated
                         + log_line("SKY COVER", 13) + log_line("CEILING HT", 13));  // from the last record

  // Hours 6 and 10 show that filled values are not fed back. Hour 5 is written with sky cover 6,
  // but hour 6 still sees its 99 and stays unfilled. Hour 9 is written as 18.0, yet hour 10 finds
  // no usable temperature before it. Its wind speed is (3 + 0 + 3 + 3) / 4 = 2.25. Humidity in
  // hours 7 and 9 is calculated, so it isn't logged.
  EXPECT_EQ(run.filled, data_lines({
                            {.hour = 1, .sky = 7, .ceiling_height = 1372},
                            {.hour = 2, .sky = 4, .dry = 11.0f, .ceiling_height = 77777},
                            {.hour = 3, .dry = 12.0f, .direction = 200},
                            {.hour = 4, .sky = 6, .dry = 13.0f, .ceiling_height = 914},
                            {.hour = 5, .sky = 6, .dry = 14.0f, .pressure = 1012, .ceiling_height = 914},
                            {.hour = 6, .sky = 99, .dry = 15.0f, .dew = 4.5f, .pressure = 1014,
                             .ceiling_height = 999999, .precip = 12},
                            {.hour = 7, .sky = 99, .dry = 16.0f, .rh = 48, .pressure = 1015,
                             .ceiling_height = 999999},
                            {.hour = 8, .dry = M, .rh = 999, .direction = 90},
                            {.hour = 9, .dry = 18.0f, .rh = 42, .direction = 0, .speed = 0.0f},
                            {.hour = 10, .dry = M, .rh = 999, .direction = 70, .speed = 2.25f},
                            {.hour = 11, .dry = 20.0f, .rh = 81, .direction = 90},
                            {.hour = 12, .sky = 2, .dry = 21.0f, .rh = 83, .direction = 90, .ceiling_height = 610},
                            {.hour = 13, .sky = 9, .dry = 22.0f, .rh = 86, .ceiling_height = 2438},
                            {.hour = 20, .sky = 9, .dry = 23.0f, .ceiling_height = 2438},
                        }));
}

TEST(FillAndWriteHours, EndsTheSteadyPhaseAtARecordCutShort) {
  std::vector<Hour> hours;
  // Hour 5 can't be settled as a middle target, because the seventh record, which would complete
  // that window, is cut short after ten values. It is filled at the end instead, between two
  // values of 10.0, so every expected line below is a default one.
  for (int h = 1; h <= 6; ++h) hours.push_back({.hour = h, .dry = h == 5 ? M : 10.0f});
  const PassOutput run = run_pass(file_text(hours) + "12345 95 1 3 7 180 3.0 50 8 99.9");
  EXPECT_EQ(run.log, log_line("TEMP", 5));  // position 4 of the last full window, interpolated
  std::vector<Line> lines;
  for (int h = 1; h <= 6; ++h) lines.push_back({.hour = h});
  EXPECT_EQ(run.filled, data_lines(lines));
}

TEST(FillAndWriteHours, StopsAtAMalformedRecordKeepingWhatWasWritten) {
  std::vector<Hour> hours;
  for (int h = 1; h <= 6; ++h) hours.push_back({.hour = h});
  // The direction is 18 followed by the letter O, so conversion fails. Unlike a record that is cut
  // short, this must throw instead of ending the input quietly.
  const std::string text = file_text(hours) + "12345 95 1 3 7 18O 3.0 50 8 99.9 10.0 5.0 1013 0 70\n";
  RecordSource source = RecordSource::from_text("HOURMILL.tmp", text);
  StringSink filled("filled.sam");
  StringSink log("filled.msg");
  UnfitValues unfit;
  try {
    fill_and_write_hours(source, filled, log, unfit);
    FAIL() << "no ReadFailure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.kind(), ReadErrorKind::conversion_error);
    EXPECT_EQ(failure.file(), "HOURMILL.tmp");
    EXPECT_EQ(failure.line(), 7);
  }
  // Records 1 to 3 are written from the first window and record 4 once the sixth is read. Records
  // 5 and 6 are still waiting in the window when the seventh fails, so they don't appear.
  std::vector<Line> lines;
  for (int h = 1; h <= 4; ++h) lines.push_back({.hour = h});
  EXPECT_EQ(filled.text(), data_lines(lines));  // targets of records 1 to 4 went out before the read

  // A bad value in the very first record, before any window is full, must throw in the same way.
  EXPECT_THROW(run_pass("12345 95 1 3 1 180 3.0 50 8 99.9 X 5.0 1013 0 70\n"), ReadFailure);
}

}  // namespace
}  // namespace obs
