// The input scan: heading lines, line kinds, the minute rules on abbreviated
// lines, the late-minute rule, the messages, the stops and what carries over
// from one input file to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "pass1/input_scan.h"
#include "records/failures.h"
#include "scan_rig.h"

namespace obs {
namespace {

using test::Hour;
using test::lines_of;
using Scan = test::ScanRig;

// Column names are looked up by their text, so these spellings, including DryBulbFarenheit, have
// to stay exactly as they are.
const std::string comma_columns =
    "WBAN,Date,Time,StationType,SkyCondition,DryBulbFarenheit,DewPointFarenheit,RelativeHumidity,WindSpeed,"
    "WindDirection,StationPressure,RecordType,HourlyPrecip\n";

std::string comma_heading(const std::string& first_line = "Month/Year: 10/2008") {
  return first_line + "\nStation Location: GROTON-NEW LONDON AIRPORT (14707)\nLat: 41.328\nLon: -72.049\nElev: 5 ft.\n";
}

// Only lines of type AA are taken as observations, so the default gives a line that counts and SP
// gives one that is passed over.
std::string comma_line(const std::string& date, const std::string& time, const std::string& type = "AA") {
  return "14707," + date + "," + time + ",12,CLR,50,41,70,10,180,29.92," + type + ",0.05\n";
}

// The timestamp is twelve characters, YYYYMMDDHHMM, after 13 characters of station numbers.
// Another length would move the values behind it. Direction 050 and temperature 77 are the values
// the tests look for in the output.
std::string abbreviated_line(const std::string& timestamp) {
  return "488260 99999 " + timestamp +
         " 050   5 *** 118 BKN 2 4 8 12.5 02 ** ** 9   77   73 1013.6 ***** ****** ***  73 ***** ***** ***** ***** **\n";
}

const std::string abbreviated_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n";

// 10:51 is moved to hour 11 and 23:51 to hour 24, each with a message in the report; 12:29 stays
// in hour 12 without one. The SP line of 12:51 is not used. Hours 11 to 24 make 14 records, those
// from 13 to 23 being fillers.
TEST(CommaScan, HeadingDateStationMessageAndLateMinutes) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  scan.run("in.txt", comma_heading() + comma_columns + comma_line("20081001", "1051") +
                         comma_line("20081001", "1229") + comma_line("20081001", "1251", "SP") +
                         comma_line("20081001", "2351"));
  const std::string station_message =
      "  Processing station: GROTON-NE; year           8 ; month:           10\r\n";
  // The console gets the station message alone, while the report gets the station and the moved
  // hours.
  EXPECT_EQ(scan.console.text(), station_message);
  EXPECT_EQ(scan.report.text(), station_message +
                                    "  Processing day, hour:            1          11\r\n"
                                    "  Processing day, hour:            1          24\r\n");
  EXPECT_EQ(scan.hours().front(), (Hour{8, 10, 1, 11}));
  EXPECT_EQ(scan.hours()[1], (Hour{8, 10, 1, 12}));
  EXPECT_EQ(scan.hours().back(), (Hour{8, 10, 1, 24}));
  EXPECT_EQ(scan.hours().size(), 14u);
  EXPECT_EQ(scan.errors.text(), "");
}

// Here the month stands at the ninth character and the year at the fourteenth, ahead of their
// places in a "Month/Year:" line. The hour is dated by the line's own Date, so what proves the
// heading was understood is that the scan does not fail on it. Hour 0 of 1 March becomes hour 24
// of 28 February.
TEST(CommaScan, HeadingDateAtTheFirstPosition) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  scan.run("in.txt", comma_heading("ABCDEFGH03   05") + comma_columns + comma_line("20050301", "0000"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{5, 2, 28, 24}}));
}

// Each column-name line replaces the order set by the one before it. With the old order kept, 0300
// would be read as the date and 20081001 as the time. Hour 2 is the filler between the two lines.
TEST(CommaScan, ColumnNameLineInTheMiddleOfAFile) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  // The second column-name line swaps the date and time columns.
  const std::string swapped =
      "WBAN,Time,Date,StationType,SkyCondition,DryBulbFarenheit,DewPointFarenheit,RelativeHumidity,WindSpeed,"
      "WindDirection,StationPressure,RecordType,HourlyPrecip\n";
  scan.run("in.txt", comma_heading() + comma_columns + comma_line("20081001", "0100") + swapped +
                         "14707,0300,20081001,12,CLR,50,41,70,10,180,29.92,AA,0.05\n");
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{8, 10, 1, 1}, {8, 10, 1, 2}, {8, 10, 1, 3}}));
}

// The Day column holds only the day, 02, so the year and month come from the heading, 10/2008.
TEST(CommaScan, OlderColumnNames) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("oldcsv");
  scan.run("in.txt", comma_heading() +
                         "WBAN,Day,Time,Station Type,SkyConditions,Dry Bulb Faren,Dew Point Faren,Rel Humd,"
                         "Wind Speed,Wind Dir,Station Pressure,Report Type,Precip Total\n"
                         "14707,02,0400,12,CLR,50,41,70,10,180,29.92,AA,0.05\n");
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{8, 10, 2, 4}}));
}

// The values are checked as they stand in the line, before the late-minute rule: 99:56 is reported
// as hour 99 and not as the hour after it. The day is checked against the length of its month.
TEST(CommaScan, ImpossibleDayHourOrMinuteIsAFailedReadNamingTheLine) {
  const struct {
    const char* date;
    const char* time;
    const char* reason;
  } cases[] = {
      {"20081032", "1000", "day 32 is not in month 10 (1 to 31); --skip-damaged skips such records"},
      {"20081000", "0000", "day 0 is not in month 10 (1 to 31); --skip-damaged skips such records"},
      {"20081001", "9956", "hour 99 is not 0 to 24; --skip-damaged skips such records"},
      {"20081001", "1275", "minute 75 is not 0 to 59; --skip-damaged skips such records"},
  };
  for (const auto& c : cases) {
    Scan scan;
    scan.settings.format = evaluate_format_keyword("newcsv");
    try {
      scan.run("in.txt", comma_heading() + comma_columns + comma_line("20081001", "0100") + comma_line(c.date, c.time));
      // ADD_FAILURE lets the loop go on, so one case without a failure does not hide the others.
      ADD_FAILURE() << "no failure for " << c.date << " " << c.time;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(std::string(failure.what()), std::string("input conversion error in in.txt, line 8: ") + c.reason);
    }
    // The good line before it has been written and stays, although the run stopped.
    EXPECT_EQ(scan.hours().size(), 1u);
  }
  // Hour 24 is valid, and a line of another report type is not looked at.
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  // The SP line has day 32 and hour 99. It would fail if its type were not checked before its date
  // and time.
  scan.run("in.txt", comma_heading() + comma_columns + comma_line("20081001", "2400") +
                         comma_line("20081032", "9999", "SP"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{8, 10, 1, 24}}));
}

TEST(CommaScan, FailedHeadingReads) {
  struct Case {
    std::string text;
    ReadErrorKind kind;
  };
  // A month that is not a number and one outside 1 to 12 are both conversion errors. A file that
  // stops before the fifth heading line, or has no line at all, is an end of file.
  const Case cases[] = {
      {comma_heading("Month/Year: 13/2008"), ReadErrorKind::conversion_error},
      {comma_heading("Month/Year: XX/2008"), ReadErrorKind::conversion_error},
      {"Month/Year: 10/2008\nStation Location: X\nLat\n", ReadErrorKind::end_of_file},
      {"", ReadErrorKind::end_of_file},
  };
  for (const Case& c : cases) {
    Scan scan;
    scan.settings.format = evaluate_format_keyword("newcsv");
    try {
      scan.run("in.txt", c.text);
      ADD_FAILURE() << "no failure for " << c.text;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.kind(), c.kind) << c.text;
      EXPECT_EQ(failure.file(), "in.txt");
    }
  }
}

// Blanks at the end do not count towards the length. Had the short line been taken for column
// names, date and time would have been swapped and the next line could not have given hour 1.
TEST(CommaScan, LinesShorterThanTwentyEightCharactersAreSkipped) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  // 27 characters, then blanks: even a column-name line is not seen.
  scan.run("in.txt", comma_heading() + comma_columns + "WBAN,Time,Date,StationType,        \n" +
                         comma_line("20081001", "0100"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{8, 10, 1, 1}}));
}

// 00:20 is dropped by the minute rule and the second 01:00 adds no hour. Midnight of 1 January is
// written as hour 24 of 31 December, with the year going from 5 to 4.
TEST(AbbreviatedScan, CutoffZeroKeepsWholeHoursOnce) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  scan.settings.minute_cutoff = 0;
  scan.run("ish.txt", abbreviated_heading + abbreviated_line("200501010000") + abbreviated_line("200501010020") +
                          abbreviated_line("200501010100") + abbreviated_line("200501010100"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{4, 12, 31, 24}, {5, 1, 1, 1}}));
  // Day 01 hour 00, also for the line that the minute rule drops.
  EXPECT_EQ(scan.console.text(), " 488260   9999  200501\r\n 488260   9999  200501\r\n");
  EXPECT_EQ(scan.report.text(), "");
  // The state keeps the timestamp as text and outlives the file, which is how a later file can be
  // compared with this one.
  EXPECT_EQ(scan.state.previous_timestamp, "200501010100");
}

// From 10:55 the hour becomes 11, and the report of 11:00 adds no second one. 11:45 is neither a
// whole hour nor late enough, so it is dropped. 23:56 becomes hour 24. Hour 24 with minute 56
// becomes hour 25 of 28 February, which is hour 1 of 1 March.
TEST(AbbreviatedScan, CutoffFiftyMovesLateMinutesToTheNextHour) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  scan.settings.minute_cutoff = 50;
  scan.run("ish.txt", abbreviated_heading + abbreviated_line("200501011055") + abbreviated_line("200501011100") +
                          abbreviated_line("200501011145") + abbreviated_line("200501012356") +
                          abbreviated_line("200502282456"));
  const std::vector<Hour> hours = scan.hours();
  EXPECT_EQ(hours.front(), (Hour{5, 1, 1, 11}));
  EXPECT_EQ(hours[1], (Hour{5, 1, 1, 12}));  // a filler: 11:45 was dropped
  // Index 0 is hour 11, so index 13 is hour 24.
  EXPECT_EQ(hours[13], (Hour{5, 1, 1, 24}));
  EXPECT_EQ(hours.back(), (Hour{5, 3, 1, 1}));
  // The rebuilt line is decoded as before: direction 50, 77 F.
  EXPECT_EQ(scan.data_lines().front().substr(55, 5), " 25.0");
  EXPECT_EQ(scan.data_lines().front().substr(76, 3), " 50");
}

TEST(AbbreviatedScan, IshShiftAddsTheTimeZone) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("ish");
  // The zone is added to the hour: 3 + (-6) = -3. The scan hands on that negative hour and the
  // sequencer makes it hour 21 of the day before.
  scan.settings.station.time_zone = -6;
  scan.run("ish.txt", abbreviated_heading + abbreviated_line("200505010300"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{5, 4, 30, 21}}));
}

// The second file repeats hour 5, which is dropped, and leaves out hour 6, which is filled. Both
// need the calendar to go on from one file to the next instead of starting again.
TEST(AbbreviatedScan, PreviousTimestampAndHoursCarryOverToTheNextFile) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  scan.run("first.txt", abbreviated_heading + abbreviated_line("200501010400") + abbreviated_line("200501010500"));
  scan.run("second.txt", abbreviated_heading + abbreviated_line("200501010500") + abbreviated_line("200501010700"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{5, 1, 1, 4}, {5, 1, 1, 5}, {5, 1, 1, 6}, {5, 1, 1, 7}}));
  // Header lines are written once for the run and not once for each file.
  EXPECT_EQ(lines_of(scan.filled.text()).size(), 2u);
}

TEST(AbbreviatedScan, UnreadableOrImpossibleTimestampIsAnErrorStop) {
  // The second value is the reason expected at the end of the error text. The first timestamp has
  // the letter O in place of a zero. 2005 is not a leap year, so 29 February is refused, and hour
  // 99 is named as read although minute 56 would move it on.
  const std::pair<const char*, const char*> cases[] = {
      {"2005O1011055", "the timestamp is not a date and time"},
      {"200513011000", "month 13 is not 1 to 12"},
      {"200503321000", "day 32 is not in month 3 (1 to 31)"},
      {"200502290000", "day 29 is not in month 2 (1 to 28)"},
      {"200501001000", "day 0 is not in month 1 (1 to 31)"},
      {"200501012500", "hour 25 is not 0 to 24"},
      {"200501011075", "minute 75 is not 0 to 59"},
      {"200501019956", "hour 99 is not 0 to 24"},
  };
  // Under cutoff 50 all eight timestamps are tried; under cutoff 0 the three whose minute is not
  // 00 are left out, as the minute rule drops such lines before the date is read.
  for (const int cutoff : {50, 0}) {
    for (const auto& [timestamp, reason] : cases) {
      // Under cutoff 0 only whole hours are looked at.
      if (cutoff == 0 && std::string(timestamp).substr(10) != "00") continue;
      Scan scan;
      scan.settings.format = evaluate_format_keyword("abbrds");
      scan.settings.minute_cutoff = cutoff;
      const std::string bad = abbreviated_line(timestamp);
      EXPECT_THROW(scan.run("ish.txt", abbreviated_heading + abbreviated_line("200501011000") + bad), ErrorStop);
      const std::vector<std::string> records = lines_of(scan.errors.text());
      // A heading, the line itself cut into pieces over the following records, and last the file,
      // line and reason.
      ASSERT_EQ(records.size(), 11u) << timestamp;
      EXPECT_EQ(records[0], "  ERROR IN LINE:  ");
      // The first piece is the line's first 79 characters after one blank.
      EXPECT_EQ(records[1], " " + bad.substr(0, 79));
      EXPECT_EQ(records[9].size(), 69u);
      EXPECT_EQ(records[10], std::string("  In ish.txt, line 3: ") + reason) << timestamp << " cutoff " << cutoff;
      // The console shows the same text as the error output, so a stop can be seen without opening
      // that file.
      EXPECT_EQ(scan.console.text(), scan.errors.text());
      EXPECT_EQ(scan.hours().size(), 1u);  // what came before stays written
    }
  }
}

// Hour 24 is the end of its day; a leap day is in the calendar.
TEST(AbbreviatedScan, HourTwentyFourAndLeapDaysAreValid) {
  // Both timestamps have minute 00, which each cutoff accepts, so the results must be equal. Hour
  // 24 of 28 February and hour 1 of the 29th follow each other, and no filler may appear between
  // them.
  for (const int cutoff : {0, 50}) {
    Scan scan;
    scan.settings.format = evaluate_format_keyword("abbrds");
    scan.settings.minute_cutoff = cutoff;
    scan.run("in.txt", abbreviated_heading + abbreviated_line("200402282400") + abbreviated_line("200402290100"));
    EXPECT_EQ(scan.hours(), (std::vector<Hour>{{4, 2, 28, 24}, {4, 2, 29, 1}})) << cutoff;
  }
}

TEST(AbbreviatedScan, LettersInTheTimestampUnderCutoffZero) {
  // Under cutoff 0 the letter is passed over with the minute; a whole hour is not.
  Scan zero;
  // The cutoff is left as the rig sets it. Under a cutoff of 50 the line below would be an error
  // stop, as the test of impossible timestamps shows.
  zero.settings.format = evaluate_format_keyword("abbrds");
  zero.run("ish.txt", abbreviated_heading + abbreviated_line("2005O1011055"));
  EXPECT_EQ(zero.errors.text(), "");
  // Minute 00 passes the minute rule, so the date is read and month 13 stops the run.
  EXPECT_THROW(zero.run("ish.txt", abbreviated_heading + abbreviated_line("200513011000")), ErrorStop);
}

TEST(AbbreviatedScan, TwentySevenAndTwentyEightCharacterLines) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  // 27 characters: skipped whatever they hold.
  scan.run("ish.txt", abbreviated_heading + "488260 99999 200501011000 0   \n");
  // Not even the header lines are written, since no hour was placed.
  EXPECT_EQ(scan.unfilled.text(), "");
  // 28 characters: read, and too short for the decoder.
  try {
    scan.run("ish.txt", abbreviated_heading + "488260 99999 200501011000 05\n");
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    // Running out of values within a line is reported as an end of file, the same kind as running
    // out of lines.
    EXPECT_EQ(failure.kind(), ReadErrorKind::end_of_file);
    EXPECT_EQ(failure.line(), 2);
  }
  // Fewer than three values.
  try {
    // 28 characters, enough to be read, but without a blank they form one single value.
    scan.run("ish.txt", abbreviated_heading + "4882609999920050101100012345\n");
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.kind(), ReadErrorKind::end_of_file);
  }
}

// The line buffer is blanked again only where the previous line wrote: a line
// that is a prefix of the one before it must hold nothing more.
TEST(AbbreviatedScan, ShorterLineAfterALongerOneHoldsNoneOfItsCharacters) {
  // The shorter line equals the first one up to its 21st value, apart from the timestamp. If the
  // rest of the longer line were still in the buffer, the shorter one would look complete and be
  // decoded, with no failure to catch.
  const std::string full = abbreviated_line("200501011000");
  const std::size_t twenty_one_values = full.find(" ***  73");  // the line up to its 21st value
  const std::string shorter = abbreviated_line("200501011100").substr(0, twenty_one_values) + "\n";
  for (const int cutoff : {0, 50}) {
    Scan scan;
    scan.settings.format = evaluate_format_keyword("abbrds");
    scan.settings.minute_cutoff = cutoff;
    try {
      scan.run("ish.txt", abbreviated_heading + full + shorter);
      FAIL() << "no failure under cutoff " << cutoff;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.kind(), ReadErrorKind::end_of_file) << cutoff;
      EXPECT_EQ(failure.line(), 3) << cutoff;
    }
  }
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  scan.settings.minute_cutoff = 50;
  // The letter O in the timestamp causes an error stop, which prints the buffer and so shows
  // directly what it holds after the longer line.
  const std::string bad = "488260 99999 2005O1011055 050   5 *** 118 BKN 2 4 8\n";
  EXPECT_THROW(scan.run("ish.txt", abbreviated_heading + full + bad), ErrorStop);
  const std::vector<std::string> records = lines_of(scan.errors.text());
  ASSERT_GE(records.size(), 2u);
  // The newline is left off and the line is padded with blanks to 79 characters. Any character
  // left from the longer line would show in that padding.
  EXPECT_EQ(records[1], " " + bad.substr(0, bad.size() - 1) + std::string(79 - (bad.size() - 1), ' '));
}

TEST(AbbreviatedScan, EndOfFileInTheHeadingIsAFailedRead) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  // Even the heading line is absent, and an empty file is refused instead of being taken as one
  // without reports.
  EXPECT_THROW(scan.run("ish.txt", ""), ReadFailure);
}

// An ISD record of O'Hare at `timestamp` (YYYYMMDDHHMM, UTC) with this report
// type and dry-bulb temperature (tenths of a degree Celsius, signed).
std::string isd_line(const std::string& timestamp, const std::string& type = "FM-15",
                     const std::string& temperature = "-0111") {
  // These are 31 characters, the number in the first four digits of the record below. A change
  // here needs the same change there, or the scan refuses the record for its length.
  const std::string additional = "ADDMA1102575100115REMMET004 AO2";
  // The fixed part is 105 characters, so the record has 105 + 31 = 136. The type must be given
  // with five characters and the temperature with a sign and four digits to keep that length; a
  // summary is therefore written "SOD  " with two blanks.
  return "003172530094846" + timestamp + "7+41995-087934" + type +
         "+0205KORD V0302505N00155005795MN0024145N5" + temperature + "5-01445102735" + additional + "\n";
}

// The records are in UTC and the station is at zone -6, so 00 UTC on 1 January is hour 18 of 31
// December in the output.
Scan isd_scan(int cutoff) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("td3505");
  scan.settings.station.time_zone = -6;
  scan.settings.minute_cutoff = cutoff;
  return scan;
}

// The first record of day 01, hour 00 announces its month, whether the
// minute rules keep it or not; the others of that hour do not.
TEST(IsdScan, EachMonthIsAnnouncedOnce) {
  // The first record, a special of 00:49, is dropped under cutoff 0 but still announces January.
  // The two others of that hour add nothing, and neither do the record of 31 January and the one
  // of 1 February at 01:00. The message names the UTC month, although the hours written for 1
  // January 00 UTC belong to December.
  Scan scan = isd_scan(0);
  scan.run("725300-94846-2014", isd_line("201401010049", "FM-16") + isd_line("201401010000", "FM-12") +
                                    isd_line("201401010051") + isd_line("201401312351") +
                                    isd_line("201402010000", "FM-12") + isd_line("201402010051") +
                                    isd_line("201402010100", "FM-12"));
  EXPECT_EQ(scan.console.text(), " 725300   94846  201401\r\n 725300   94846  201402\r\n");
}

TEST(IsdScan, MinuteRulesHourShiftAndSummaries) {
  // Under cutoff 50 the report of 00:51 joins that of 01:00 in hour 01 UTC, local hour 19, and
  // 05:53 joins 06:00 in local hour 24. Hours 20 to 23 are fillers. The summary at 05:59 would
  // fall in the same hour as 06:00 but gives no observation.
  Scan scan = isd_scan(50);
  // No heading line; blank lines and summaries are passed over, the summary
  // at 23:59 leaving the previous timestamp alone.
  scan.run("725300-94846-2014", isd_line("201401010000", "FM-12") + "\n" + isd_line("201401010051") +
                                    isd_line("201401010100", "FM-12") + isd_line("201401010559", "SOD  ") +
                                    isd_line("201401010553", "FM-16") + isd_line("201401010600", "FM-12"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{13, 12, 31, 18}, {13, 12, 31, 19}, {13, 12, 31, 20},
                                             {13, 12, 31, 21}, {13, 12, 31, 22}, {13, 12, 31, 23},
                                             {13, 12, 31, 24}}));
  EXPECT_EQ(scan.state.previous_timestamp, "201401010600");
  // The day-01-hour-00 message names the USAF and WBAN numbers, once for
  // the two records at 00 UTC on the 1st.
  EXPECT_EQ(scan.console.text(), " 725300   94846  201401\r\n");
  // The record gives -0111 in tenths of a degree, so the first hour shows -11.1.
  EXPECT_EQ(scan.data_lines().front().substr(55, 5), "-11.1");

  // With cutoff 0 the report at 00:51 is dropped, and what remains is 01 UTC, local hour 19.
  Scan zero = isd_scan(0);
  zero.run("725300-94846-2014", isd_line("201401010051") + isd_line("201401010100", "FM-12"));
  EXPECT_EQ(zero.hours(), (std::vector<Hour>{{13, 12, 31, 19}}));
}

// Records whose lines end in CR alone are one line: refused, with both
// lengths while it is no longer than a record may be, else at the maximum,
// and either way with the hint.
TEST(IsdScan, LinesEndingInCrAloneAreRefusedWithAHint) {
  // With every LF turned into CR the text has no line end that the reader accepts, so two records
  // of 136 characters arrive as one line: 136 + 1 + 136 = 273, the last CR not being counted.
  std::string two = isd_line("201401010051") + isd_line("201401010151");
  std::replace(two.begin(), two.end(), '\n', '\r');
  std::string many;
  // 24 records with their CR are 24 * 137 = 3288 characters, above the limit of 2844. The reader
  // gives up before the length field is compared, so this message is a read error and does not
  // offer --skip-damaged.
  for (int record = 0; record < 24; ++record) many += isd_line("201401010051");
  std::replace(many.begin(), many.end(), '\n', '\r');
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"two records", two,
       "input conversion error in in.gz, line 1: the record has 273 characters, its length field makes 136; "
       "its lines seem to end in CR alone; they must end in LF or CR LF; --skip-damaged skips such records"},
      {"a day of records", many,
       "read error in in.gz, line 1: a line longer than 2844 characters; "
       "its lines seem to end in CR alone; they must end in LF or CR LF"},
  };
  for (const auto& c : cases) {
    Scan scan = isd_scan(50);
    try {
      scan.run("in.gz", c.text);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(std::string(failure.what()), c.message) << c.what;
    }
    // No record may be taken from the start of such a line, although its first 136 characters are
    // a complete one.
    EXPECT_TRUE(scan.hours().empty()) << c.what;
  }
}

// The reports placed on one hour give one observation: under cutoff 50 the
// METAR of 00:51, a SPECI of 00:58 and the synoptic report of 01:00 are hour
// 01 UTC, and its temperature is the synoptic report's; under cutoff 0 the
// two reports at minute 00 merge, the routine one first. The merging ends with
// the file: a second file's report of the same hour is a repeated hour.
TEST(IsdScan, TheReportsOfAnHourAreMergedWithinAFile) {
  Scan scan = isd_scan(50);
  // The first three reports are hour 01 UTC, local hour 19; the synoptic one has -15.0 and wins
  // over the METAR and the SPECI. The report of 01:51 is hour 02 UTC, local hour 20.
  scan.run("725300-94846-2014", isd_line("201401010051", "FM-15", "-0111") + isd_line("201401010058", "FM-16", "-0200") +
                                    isd_line("201401010100", "FM-12", "-0150") +
                                    isd_line("201401010151", "FM-15", "-0160"));
  // This report would outrank the 01:51 METAR if they were merged, giving -30.0. That hour was
  // released at the end of the first file, so it comes too late and -16.0 stays.
  scan.run("725300-94846-2014b", isd_line("201401010200", "FM-12", "-0300"));
  EXPECT_EQ(scan.hours(), (std::vector<Hour>{{13, 12, 31, 19}, {13, 12, 31, 20}}));
  EXPECT_EQ(scan.data_lines().at(0).substr(55, 5), "-15.0");
  EXPECT_EQ(scan.data_lines().at(1).substr(55, 5), "-16.0");

  Scan zero = isd_scan(0);
  // The special comes first in the file but ranks below both routine reports. These two are equal
  // at minute 00, so the earlier one in the file gives the temperature, -15.0 and not -11.1.
  zero.run("725300-94846-2014", isd_line("201401010100", "FM-16", "-0200") + isd_line("201401010100", "FM-12", "-0150") +
                                    isd_line("201401010100", "FM-15", "-0111"));
  EXPECT_EQ(zero.hours(), (std::vector<Hour>{{13, 12, 31, 19}}));
  EXPECT_EQ(zero.data_lines().at(0).substr(55, 5), "-15.0");
}

TEST(IsdScan, FailedReadsNameTheFileAndLine) {
  const std::string good = isd_line("201401010051");
  // The first two cases keep readable contents but break the length: one character is cut off, or
  // the newline between two records is taken out. The last keeps the right length and fails only
  // on its temperature.
  const struct {
    const char* what;
    std::string line;
    ReadErrorKind kind;
  } cases[] = {
      {"shorter than its length", good.substr(0, good.size() - 2) + "\n", ReadErrorKind::conversion_error},
      {"two records joined", good.substr(0, good.size() - 1) + good, ReadErrorKind::conversion_error},
      {"a word", "not an ISD record\n", ReadErrorKind::conversion_error},
      {"temperature not a number", isd_line("201401010151", "FM-15", "-01X1"), ReadErrorKind::conversion_error},
  };
  for (const auto& c : cases) {
    Scan scan = isd_scan(50);
    try {
      scan.run("in.gz", good + c.line);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.kind(), c.kind) << c.what;
      EXPECT_EQ(failure.file(), "in.gz") << c.what;
      EXPECT_EQ(failure.line(), 2) << c.what;
    }
    EXPECT_EQ(scan.hours().size(), 1u) << c.what;  // what came before stays written
  }
  // A month outside 1 to 12 is the error stop of an unreadable timestamp.
  Scan scan = isd_scan(50);
  // The length and layout of this record are right. Only its date is impossible, so the scan ends
  // with an ErrorStop and not with the ReadFailure of a damaged record.
  EXPECT_THROW(scan.run("in.gz", isd_line("201413010051")), ErrorStop);
  EXPECT_EQ(lines_of(scan.errors.text()).front(), "  ERROR IN LINE:  ");
}

}  // namespace
}  // namespace obs

namespace obs {
namespace {

// What the scan tells of each file, for the run's warnings.
TEST(InputNotes, CommaFileCountsItsLineKindsAndDatesOfAnotherMonth) {
  // The 12 lines are 5 of heading, 1 of column names, 3 observations, 1 short line and 2 of
  // another type. Each line falls under one count, so together they give the total.
  Scan scan;
  scan.settings.format = evaluate_format_keyword("newcsv");
  const InputFileNotes notes =
      scan.run("in.txt", comma_heading() + comma_columns + comma_line("20081001", "0100") + "short line\n" +
                             comma_line("20081001", "0200", "SP") + comma_line("20081101", "0300") +
                             comma_line("20071001", "0400", "SP") + comma_line("20081102", "0500"));
  EXPECT_EQ(notes.name, "in.txt");
  EXPECT_EQ(notes.lines, 12);
  EXPECT_EQ(notes.observations, 3);
  EXPECT_EQ(notes.short_lines, 1);
  EXPECT_EQ(notes.column_name_lines, 1);
  // The two SP lines are no observations, but the one dated October 2007 is still among the three
  // lines of another month.
  EXPECT_EQ(notes.other_report_types, 2);
  // November, and October of another year; report types do not matter.
  EXPECT_EQ(notes.findings, std::vector<std::string>{"obs2samson: warning: 3 lines of in.txt have a Date of another "
                                                     "month than its heading (10/2008), the first line 10 (Date "
                                                     "20081101); each line is dated by its own Date"});
  // The first hour comes from the first observation, the line of 01:00, and is kept as a running
  // hour number.
  EXPECT_EQ(notes.first_hour, hour_index({2008, 10, 1, 1}));
  // Nothing was read before this file, so there is no last hour to compare it with.
  EXPECT_FALSE(notes.previous_last_hour);
}

// The Day value is 04, with no month that could differ from the heading's 10/2008. Comparing it as
// if it were a full date would give a warning for each line of every such file.
TEST(InputNotes, OlderColumnNamesCarryNoMonthInTheirDate) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("oldcsv");
  const InputFileNotes notes = scan.run(
      "in.txt", comma_heading() +
                    "WBAN,Day,Time,Station Type,SkyConditions,Visibility,Dry Bulb Faren,Dry Bulb Cel,Dew Point Faren,"
                    "Dew Point Cel,Rel Humd,Wind Speed,Wind Dir,Station Pressure,Sea Level Pressure,Report Type\n"
                    "14707,04,0950,12,SCT040,10.00,80,26.7,65,18.3,60,9,180,29.90,29.95,AA\n");
  EXPECT_EQ(notes.observations, 1);
  EXPECT_TRUE(notes.findings.empty());
}

TEST(InputNotes, AbbreviatedFileCountsDroppedReportsAndCommaLines) {
  Scan scan;
  scan.settings.format = evaluate_format_keyword("abbrds");
  scan.settings.minute_cutoff = 0;
  // Of the three reports only 10:50 is dropped, so two observations remain and the last hour is
  // 12, which the next file is measured against.
  InputFileNotes notes = scan.run("a.txt", abbreviated_heading + abbreviated_line("200501011000") +
                                               abbreviated_line("200501011050") +
                                               abbreviated_line("200501011200"));
  EXPECT_EQ(notes.observations, 2);
  EXPECT_EQ(notes.minute_rule_drops, 1);
  EXPECT_EQ(notes.delimited_lines, 0);
  EXPECT_EQ(notes.first_hour, hour_index({2005, 1, 1, 10}));
  // The first file of a run has no earlier one and so cannot start early.
  EXPECT_FALSE(notes.starts_early());

  // The next file starts before hour 12 of the first: it starts early.
  notes = scan.run("b.txt", abbreviated_heading + "14707,20081001,0100,12,CLR,50,41,70,10,180,29.92,AA\n" +
                                abbreviated_line("200501011100"));
  EXPECT_EQ(notes.delimited_lines, 1);
  // The dropped line is the comma line, which is counted under both headings, while the report of
  // 11:00 is kept. The drop in the first file is not carried over, because the counts start again
  // for each file.
  EXPECT_EQ(notes.minute_rule_drops, 1);
  EXPECT_EQ(notes.previous_last_hour, hour_index({2005, 1, 1, 12}));
  EXPECT_EQ(notes.first_hour, hour_index({2005, 1, 1, 11}));
  // Hour 11 is before hour 12, the last hour of the file read before, so this file starts early.
  EXPECT_TRUE(notes.starts_early());
}

}  // namespace
}  // namespace obs
