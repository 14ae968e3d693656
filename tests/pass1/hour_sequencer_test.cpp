// Hour sequencing: filler records for skipped hours dated by the calendar,
// hour 0 and hours beyond 24 moved to the neighbouring day, repeated hours,
// header lines once, and the same hours in both pass-1 files.
#include <gtest/gtest.h>
#include "example_station.h"
#include "record_lines.h"

#include <string>
#include <vector>

#include "pass1/hour_sequencer.h"
#include "intermediate/intermediate_record.h"
#include "records/failures.h"
#include "records/free_format.h"

namespace obs {
namespace {

// The station number in this header, 12345, comes back as a plain number in the intermediate
// records. data_lines() compares both header lines with the start of the unfilled file, so a
// change of layout shows up in nearly every test here.
const std::string station_header = "~12345 ANYTOWN                ZZ  -6  N35 05  W097 30   366";
const std::string column_header =
    "~YR MO DA HR I    1    2       3       4       5  6  7     8     9  10   11  12    13     14     15        16"
    "   17     18   19  20     21 ";
// Columns 13 to 137 of an all-missing hour.
const std::string missing_tail =
    " 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. 999 9999 999  99.9  99999 999999 099999999 9999 99999."
    " 9999 999 000000";

// The station has to be the one spelled out in station_header, otherwise the header check in
// data_lines() fails in each test that reads data lines.
RunSettings test_settings() {
  RunSettings settings;
  settings.unfilled_name = "out1.sam";
  settings.filled_name = "out2.sam";
  settings.station = test::example_station();
  return settings;
}

using test::Hour;

// The records of the text; each must end with CR LF.
std::vector<std::string> records_of(const std::string& text) {
  std::vector<std::string> lines = test::lines_of(text);
  // The lines come back without their ends, so two characters are added for each. A record ending
  // in LF alone would make the sum one larger than the length of the text.
  std::size_t length = 0;
  for (const std::string& line : lines) length += line.size() + 2;
  EXPECT_EQ(length, text.size()) << "a record without CR LF";
  return lines;
}

// Runs a sequencer on its own, with all three outputs kept in memory. Members are initialised in
// the order they are declared, so the sequencer has to stay below the settings, the sinks and the
// unfit values it is built from. A test needing a fresh calendar makes a new Pass1, since the
// hours already placed decide what is filled or dropped next.
struct Pass1 {
  RunSettings settings = test_settings();
  StringSink unfilled{"out1.sam"};
  StringSink filled{"out2.sam"};
  StringSink intermediate{"HOURMILL.TMP"};
  UnfitValues unfit;
  HourSequencer sequencer{settings, Pass1Files{unfilled, filled, intermediate}, unfit};

  void place(int year, int month, int day, int hour) { sequencer.place(observation(year, month, day, hour)); }

  // The hour is stored as given, even when it is negative or above 24, because moving it to the
  // right day is the sequencer's work and is what several tests check. Relative humidity is left
  // missing (999), while the elements counted by element_hours() hold values.
  static Observation observation(int year, int month, int day, int hour) {
    Observation o;
    o.year = year;
    o.month = month;
    o.day = day;
    o.hour = hour;
    o.sky_cover = 0;
    o.ceiling_text = "---";
    o.dry_bulb = 50.0f;
    o.dew_point = 41.0f;
    o.relative_humidity = 999;
    o.wind_direction = 180;
    o.wind_speed = 10.0f;
    o.pressure = 29.92f;
    o.precipitation = 0.0f;
    return o;
  }

  // The data lines of the unfilled file, after its two header lines.
  std::vector<std::string> data_lines() const {
    std::vector<std::string> lines = records_of(unfilled.text());
    // Before the first placed hour there are no header lines either, so empty text is a valid
    // state and not a header mismatch.
    if (lines.empty()) return lines;
    EXPECT_EQ(lines.size() >= 2 ? lines[0] : "", station_header);
    EXPECT_EQ(lines.size() >= 2 ? lines[1] : "", column_header);
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  }

  std::vector<Hour> hours() const { return test::hours_of(data_lines()); }

  // Reads the intermediate text back with the program's own reader, so the tests compare values
  // and not the spacing of the file. Any status other than ok ends the list, which is why callers
  // check the number of records before using one.
  std::vector<IntermediateRecord> records() const {
    RecordSource source = RecordSource::from_text("HOURMILL.TMP", intermediate.text());
    ListReader reader(source);
    std::vector<IntermediateRecord> result;
    IntermediateRecord record;
    while (read_intermediate_record(reader, record) == ListStatus::ok) result.push_back(record);
    return result;
  }
};

// Every written hour follows the one before it by exactly one hour.
void expect_consecutive(const std::vector<Hour>& hours) {
  // Starts at the second hour, so a list of no hours or of one hour passes. Callers therefore
  // check the size or the end points as well.
  for (std::size_t i = 1; i < hours.size(); ++i) {
    const Hour& a = hours[i - 1];
    const Hour& b = hours[i];
    // The running hour number makes midnight an ordinary step: hour 24 of one day and hour 1 of
    // the next differ by one, also across a month or a year.
    ASSERT_EQ(hour_index({full_year(b.year), b.month, b.day, b.hour}),
              hour_index({full_year(a.year), a.month, a.day, a.hour}) + 1)
        << a << " then " << b;
    // The index alone cannot tell hour 0 from hour 24 of the day before, as both have the same
    // number. The range check makes sure the written form is 1 to 24.
    ASSERT_GE(b.hour, 1);
    ASSERT_LE(b.hour, 24);
  }
}

TEST(HourSequencer, FillsSkippedHoursWithAllMissingRecords) {
  Pass1 run;
  run.place(5, 1, 1, 10);
  run.place(5, 1, 1, 13);
  // Hours 11 and 12 lie between the two placed ones, so two fillers are written before hour 13
  // itself.
  EXPECT_EQ(run.hours(), (std::vector<Hour>{{5, 1, 1, 10}, {5, 1, 1, 11}, {5, 1, 1, 12}, {5, 1, 1, 13}}));
  const std::vector<std::string> lines = run.data_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "  5  1  1 11" + missing_tail);
  EXPECT_EQ(lines[2], "  5  1  1 12" + missing_tail);
  EXPECT_NE(lines[3].substr(12), missing_tail);
  // The sequencer gives the filled file its header lines only; no data line reaches it at this
  // stage.
  EXPECT_EQ(run.filled.text(), station_header + "\r\n" + column_header + "\r\n");
  EXPECT_EQ(run.sequencer.records_written(), 4);

  const std::vector<IntermediateRecord> records = run.records();
  ASSERT_EQ(records.size(), 4u);
  // The missing markers here are those of the intermediate record and differ by element: 9999 for
  // temperatures and pressure, 99.9 for wind speed, 999 for direction and ceiling. Precipitation
  // is 0, so a reader of this file cannot tell a missing amount from a dry hour.
  const IntermediateRecord& filler = records[1];
  EXPECT_EQ(filler.station, 12345);
  EXPECT_EQ(filler.hour, 11);
  EXPECT_EQ(filler.wind_direction, 999);
  EXPECT_FLOAT_EQ(filler.wind_speed, 99.9f);
  EXPECT_EQ(filler.ceiling_code, 999);
  EXPECT_EQ(filler.sky_cover, 99);
  EXPECT_FLOAT_EQ(filler.opaque_cover, 99.9f);
  EXPECT_FLOAT_EQ(filler.dry_bulb, 9999.0f);
  EXPECT_FLOAT_EQ(filler.dew_point, 9999.0f);
  EXPECT_FLOAT_EQ(filler.pressure, 9999.0f);
  EXPECT_EQ(filler.precipitation, 0);
  EXPECT_EQ(filler.relative_humidity, 999);
}

// An observation of which only the date and hour were set is an hour of no
// element: written as a filler hour is, in both files, and counted as giving none.
TEST(HourSequencer, ObservationWithOnlyItsTimeSetIsWrittenAsAnAllMissingHour) {
  Pass1 run;
  Observation dated_only;
  dated_only.year = 5;
  dated_only.month = 1;
  dated_only.day = 1;
  dated_only.hour = 10;
  run.sequencer.place(dated_only);
  run.place(5, 1, 1, 12);
  const std::vector<std::string> lines = run.data_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  5  1  1 10" + missing_tail);
  EXPECT_EQ(lines[1], "  5  1  1 11" + missing_tail);
  const std::vector<IntermediateRecord> records = run.records();
  ASSERT_EQ(records.size(), 3u);
  // Only the hour may differ between the two records, so it is set to the filler's 11 and the
  // whole records are compared, whatever fields they have.
  IntermediateRecord as_filler = records[0];
  as_filler.hour = 11;
  EXPECT_EQ(as_filler, records[1]);
  const ElementHours& given = run.sequencer.element_hours();
  // Five element groups are summed and hour 12 gives one to each. Had hour 10 been counted for any
  // of them, the sum would be above 5.
  EXPECT_EQ(given.dry_bulb + given.dew_point + given.wind + given.pressure + given.sky_cover, 5);  // hour 12's
  // Hour 10 looks like a filler in the files but came from an observation, so only hour 11 counts.
  EXPECT_EQ(run.sequencer.filler_records(), 1);
}

TEST(HourSequencer, ObservationRecordCarriesConvertedValues) {
  Pass1 run;
  Observation o = Pass1::observation(95, 1, 1, 1);
  o.sky_cover = 10;
  // The ceiling is in hundreds of feet: 50 is 5000 feet, written as 1524 metres in the data line
  // but kept as the code 50 in the intermediate record.
  o.ceiling_text = " 50";
  o.relative_humidity = 81;
  // Both files carry this amount in hundredths of an inch: 0.12 becomes 12, the last digits of the
  // data line.
  o.precipitation = 0.12f;
  run.sequencer.place(o);
  ASSERT_EQ(run.data_lines().size(), 1u);
  // 50 F and 41 F are 10.0 C and 5.0 C; 10 knots are 5.1 m/s; 29.92 inches 1013 mb.
  EXPECT_EQ(run.data_lines()[0],
            " 95  1  1  1 0    0    0    0 ?0    0 ?0    0 ?0 10 10  10.0   5.0  81 1013 180   5.1  99999   1524 "
            "099999999 9999 99999. 9999 999 000012");
  const std::vector<IntermediateRecord> records = run.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].ceiling_code, 50);
  EXPECT_EQ(records[0].precipitation, 12);
  EXPECT_EQ(records[0].relative_humidity, 81);
  EXPECT_FLOAT_EQ(records[0].pressure, 1013.0f);
}

TEST(HourSequencer, HourZeroAndShiftedHoursMoveToTheNeighbouringDay) {
  struct Case {
    Hour placed, written;
  };
  // An hour is carried by whole days until it lies in 1 to 24: hour 29 of 31 January is 29 - 24 =
  // hour 5 of 1 February, and hour -3 of 1 May is -3 + 24 = hour 21 of 30 April. Hour 24 stays
  // where it is.
  const Case cases[] = {
      {{5, 3, 1, 0}, {5, 2, 28, 24}},   {{4, 3, 1, 0}, {4, 2, 29, 24}},   {{0, 1, 1, 0}, {99, 12, 31, 24}},
      {{5, 5, 1, -3}, {5, 4, 30, 21}},  {{5, 1, 31, 29}, {5, 2, 1, 5}},   {{99, 12, 31, 29}, {0, 1, 1, 5}},
      {{5, 1, 1, 24}, {5, 1, 1, 24}},   {{61, 1, 1, 0}, {60, 12, 31, 24}}, {{4, 2, 28, 29}, {4, 2, 29, 5}},
  };
  for (const Case& c : cases) {
    // A new run for each case, as the hours of one case would otherwise cause fillers or drops in
    // the next.
    Pass1 run;
    run.place(c.placed.year, c.placed.month, c.placed.day, c.placed.hour);
    EXPECT_EQ(run.hours(), std::vector<Hour>{c.written}) << c.placed;
    const std::vector<IntermediateRecord> records = run.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ((Hour{records[0].year, records[0].month, records[0].day, records[0].hour}), c.written);
  }
}

TEST(HourSequencer, GapsAcrossYearEnds) {
  for (int year : {0, 60, 99}) {
    Pass1 run;
    // Years have two digits, so 99 is followed by 0. Compared as bare numbers, year 0 would seem
    // earlier than 99 and no fillers would be written over that year end.
    const int next = year == 99 ? 0 : year + 1;
    run.place(year, 12, 31, 22);
    run.place(next, 1, 1, 2);
    EXPECT_EQ(run.hours(),
              (std::vector<Hour>{{year, 12, 31, 22}, {year, 12, 31, 23}, {year, 12, 31, 24}, {next, 1, 1, 1},
                                 {next, 1, 1, 2}}))
        << year;
  }
}

// A dropped repeat must not move the calendar on. If it did, hour 1 of 2 January would be taken as
// written and be absent from the file.
TEST(HourSequencer, RepeatedHourThenGapWritesEveryHourOnce) {
  Pass1 run;
  run.place(5, 1, 1, 24);
  run.place(5, 1, 2, 0);  // the same hour again: dropped
  run.place(5, 1, 2, 2);
  EXPECT_EQ(run.hours(), (std::vector<Hour>{{5, 1, 1, 24}, {5, 1, 2, 1}, {5, 1, 2, 2}}));
  EXPECT_EQ(run.data_lines()[1].substr(12), missing_tail);

  Pass1 same;
  same.place(5, 1, 1, 10);
  same.place(5, 1, 1, 10);
  same.place(5, 1, 1, 11);
  same.place(5, 1, 1, 13);
  EXPECT_EQ(same.hours(), (std::vector<Hour>{{5, 1, 1, 10}, {5, 1, 1, 11}, {5, 1, 1, 12}, {5, 1, 1, 13}}));
}

TEST(HourSequencer, FillersAreDatedByTheCalendarOverLongGaps) {
  Pass1 month_gap;
  month_gap.place(5, 1, 31, 23);
  month_gap.place(5, 3, 2, 1);
  const std::vector<Hour> hours = month_gap.hours();
  expect_consecutive(hours);
  // 31 January 23 to 2 March 1 is 698 hours, so 699 records with both ends. The count uses
  // hour_index itself; the dates named below check the calendar separately.
  EXPECT_EQ(hours.size(), static_cast<std::size_t>(hour_index({2005, 3, 2, 1}) - hour_index({2005, 1, 31, 23}) + 1));
  EXPECT_EQ(hours[1], (Hour{5, 1, 31, 24}));
  EXPECT_EQ(hours[hours.size() - 2], (Hour{5, 3, 1, 24}));
  // Index 1 is 31 January hour 24, so 28 days of 24 records later stands 28 February hour 24.
  EXPECT_EQ(hours[1 + 28 * 24], (Hour{5, 2, 28, 24}));

  Pass1 year_gap;  // over a missing year and the leap day of 2004
  year_gap.place(3, 6, 1, 1);
  year_gap.place(5, 6, 1, 1);
  expect_consecutive(year_gap.hours());
  // June 2003 to June 2004 holds 29 February and has 366 days, the next year 365; one more record
  // for the starting hour.
  EXPECT_EQ(year_gap.hours().size(), static_cast<std::size_t>((366 + 365) * 24 + 1));

  Pass1 shifted;  // an ish-shifted hour beyond the end of the month
  shifted.place(5, 1, 30, 20);
  // Hour 29 of 31 January is hour 5 of 1 February, 33 hours after the first one, which makes 34
  // records.
  shifted.place(5, 1, 31, 29);
  const std::vector<Hour> shifted_hours = shifted.hours();
  expect_consecutive(shifted_hours);
  EXPECT_EQ(shifted_hours.back(), (Hour{5, 2, 1, 5}));
  EXPECT_EQ(shifted_hours.size(), 34u);
}

// Going back writes the earlier hours as they come, without fillers. The gap is then measured from
// the latest hour reached, 2 January hour 10, and not from the last one written, so only hour 11
// is filled before hour 12.
TEST(HourSequencer, EarlierObservationIsWrittenInItsOwnOrder) {
  Pass1 run;
  run.place(5, 1, 2, 10);
  run.place(5, 1, 1, 5);
  run.place(5, 1, 1, 6);
  run.place(5, 1, 2, 12);
  EXPECT_EQ(run.hours(), (std::vector<Hour>{{5, 1, 2, 10}, {5, 1, 1, 5}, {5, 1, 1, 6}, {5, 1, 2, 11}, {5, 1, 2, 12}}));
}

TEST(HourSequencer, CalmWindIsWrittenWithDirectionZeroInBothRecords) {
  // 0.07 knots is about 0.04 m/s and is written as 0.0. Calm is thus judged by the speed as
  // written, or the line would show no wind with a direction of 270.
  for (float knots : {0.0f, 0.07f}) {
    Pass1 run;
    Observation o = Pass1::observation(5, 6, 1, 12);
    o.wind_speed = knots;
    o.wind_direction = 270;
    run.sequencer.place(o);
    EXPECT_EQ(run.data_lines()[0].substr(76, 3), "  0") << knots;
    EXPECT_EQ(run.records()[0].wind_direction, 0) << knots;
  }
  Pass1 missing;
  Observation o = Pass1::observation(5, 6, 1, 12);
  // A missing speed is not a calm: the direction stays 270 and the speed becomes 99.9.
  o.wind_speed = 999.0f;
  o.wind_direction = 270;
  missing.sequencer.place(o);
  EXPECT_EQ(missing.data_lines()[0].substr(76, 9), "270  99.9");
}

TEST(HourSequencer, UnreadableCeilingTextIsAFailedRead) {
  Pass1 run;
  Observation o = Pass1::observation(5, 6, 1, 12);
  o.ceiling_text = "X1/";
  try {
    run.sequencer.place(o);
    // FAIL returns from the test and does not throw a ReadFailure, so the handler below cannot
    // hide it.
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.kind(), ReadErrorKind::conversion_error);
    // The sequencer knows no input file, so the failure leaves it without a name.
    EXPECT_TRUE(failure.file().empty());
  }
  EXPECT_EQ(run.sequencer.records_written(), 0);
}

TEST(HourSequencer, NoObservationWritesNothing) {
  // Header lines are written with the first placed hour, so a run without observations leaves all
  // three outputs empty.
  Pass1 run;
  EXPECT_EQ(run.unfilled.text(), "");
  EXPECT_EQ(run.filled.text(), "");
  EXPECT_EQ(run.intermediate.text(), "");
}

}  // namespace
}  // namespace obs
