// Every format's reader through the one reader interface, made by its row of
// the registry: the verdict on each record (keep with the report kind, skip
// with the reason, fail with the kind), the time the minute rules are asked
// about, the messages it hands on, and the station as the file states it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/comma/comma_driver.h"
#include "parsers/ghcnh/ghcnh_driver.h"
#include "parsers/isd/isd_driver.h"
#include "parsers/isd_csv/isd_csv_driver.h"
#include "parsers/lcd/lcd_driver.h"
#include "parsers/input_reader.h"

namespace obs {
namespace {

// One file read by a reader of `format`, record by record, as the scan reads
// it under minute rules that keep every timed report at its time but the one
// at `dropped`; the times the rules were asked about are remembered.
struct ReaderRun {
  // Building the run already reads the heading, so the first call of next() gets the first record
  // after it. A test has to look at heading_fault before it relies on any verdict.
  explicit ReaderRun(const FormatDriver* format, const std::string& text, std::string dropped_time = "",
                     const ReaderOptions& options = {})
      : reader(format->make_reader(options)),
        dropped(std::move(dropped_time)),
        input(RecordSource::from_text("in.txt", text)) {
    // Done in the body, when the members that the context is built from exist.
    heading_fault = reader->read_heading(input, context);
  }
  // The verdict on the next record; a timed report's that of its rest.
  RecordVerdict next() {
    std::string_view record;
    // A fatal assertion is not possible in a function that returns a value, so this marks the test
    // as failed and carries on.
    if (!input.next(record)) ADD_FAILURE() << "no record left";
    const RecordVerdict verdict = reader->take(record, context);
    // Any outcome but timed is final. A timed one means that the record has a time and a kind but
    // is not decoded yet, because the minute rules have a say first.
    if (verdict.outcome != RecordVerdict::Outcome::timed) return verdict;
    asked.emplace_back(verdict.time);
    // A dropped report never reaches read_at, so a fault in the rest of its record would not show.
    if (verdict.time == dropped) return RecordVerdict::skip(SkipReason::minute_rules);
    // Copied before read_at runs, so the comparison below does not depend on what that call does
    // with the storage behind the first verdict.
    const std::string time(verdict.time);
    RecordVerdict rest = reader->read_at(time, context);
    if (rest.outcome == RecordVerdict::Outcome::keep) {
      EXPECT_EQ(rest.time, time) << "the time a kept report gives is that of its record";
      // The kind is known from take, so it is carried over into the verdict that the tests
      // compare.
      rest.report = verdict.report;
    }
    return rest;
  }

  std::unique_ptr<InputReader> reader;
  std::string dropped;
  // In the order of the records, dropped reports included.
  std::vector<std::string> asked;
  RecordSource input;
  ReaderMessages messages;
  InputFileNotes notes;
  // Has to stay below messages, notes and input: members are initialised in the order of their
  // declaration, and this one is built from those three.
  ReadContext context{format_hints(), messages, notes, input};
  // Empty when the heading was accepted.
  std::optional<ReadFault> heading_fault;
};

// What a verdict comes to, for a table of expectations.
struct Expected {
  // Decides which one of the following fields is compared; the other two keep their defaults as
  // mere fillers.
  RecordVerdict::Outcome outcome;
  SkipReason reason = SkipReason::blank;
  ReportKind report = ReportKind::routine;
  ReadErrorKind fault = ReadErrorKind::conversion_error;
};
const Expected routine{RecordVerdict::Outcome::keep};
const Expected special{RecordVerdict::Outcome::keep, SkipReason::blank, ReportKind::special};
Expected skipped(SkipReason reason) { return {RecordVerdict::Outcome::skip, reason}; }
Expected failed(ReadErrorKind kind) { return {RecordVerdict::Outcome::fail, SkipReason::blank, ReportKind::routine, kind}; }

struct ReaderCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold nothing but letters,
  // digits and underscores.
  const char* name;
  const FormatDriver* format;
  std::string text;
  // One for each record after the heading, in file order; blank lines and repeated column names
  // count as records too.
  std::vector<Expected> verdicts;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// The leading 0031 is the length of the variable part: ADD with its MA1 group takes 18 characters
// and REM with the MET remark 13, which makes 31. Changing that tail means changing the number.
// The fixed part goes by position, so the timestamp must have 12 characters and the type 5, which
// is why callers pass "SOD  " with two blanks.
std::string isd_record(const std::string& timestamp, const std::string& type = "FM-15") {
  return "003172530094846" + timestamp + "7+41995-087934" + type +
         "+0205KORD V0302505N00155005795MN0024145N5-01115-01445102735ADDMA1102575100115REMMET004 AO2\n";
}

// These five lines are taken by the heading read. The line of column names is not part of it and
// comes back as a record of its own.
const std::string comma_heading =
    "Month/Year: 10/2008\nStation Location: GROTON-NEW LONDON AIRPORT (14707)\nLat: 41.328\nLon: -72.049\n"
    "Elev: 5 ft.\n";
const std::string comma_columns =
    "WBAN,Date,Time,StationType,SkyCondition,DryBulbFarenheit,DewPointFarenheit,RelativeHumidity,WindSpeed,"
    "WindDirection,StationPressure,RecordType,HourlyPrecip\n";
// Thirteen fields in the order of comma_columns; an added column needs a value at the same place
// here.
std::string comma_line(const std::string& type, const std::string& sky = "CLR") {
  return "14707,20081002,0400,12," + sky + ",50,41,70,10,180,29.92," + type + ",0.05\n";
}

const std::string abbreviated_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n";
// The ceiling stands in a three-character column, so a replacement such as "X1Z" should have three
// characters to keep the later columns in place. Asterisks stand for missing values.
std::string abbreviated_line(const std::string& timestamp, const std::string& ceiling = "118") {
  return "488260 99999 " + timestamp + " 050   5 *** " + ceiling +
         " BKN 2 4 8 12.5 02 ** ** 9   77   73 1013.6 ***** ****** ***  73 ***** ***** ***** ***** **\n";
}

const std::string lcd_names = "STATION,DATE,REPORT_TYPE,HourlyDryBulbTemperature\n";
// The date is in the form 2020-01-01T00:52:00, which the reader turns into the twelve digits
// 202001010052.
std::string lcd_row(const std::string& date, const std::string& type, const std::string& temperature = "45") {
  return "72219013874," + date + "," + type + "," + temperature + "\n";
}

const std::string ghcnh_header =
    "STATION|Station_name|DATE|LATITUDE|LONGITUDE|ELEVATION|temperature|temperature_Quality_Code|"
    "temperature_Report_Type|temperature_Source_Code\n";
// Ten fields between bars, matching ghcnh_header. The report types are written without a hyphen or
// padding here: FM15 and SOD, where ISD has FM-15 and "SOD  ".
std::string ghcnh_row(const std::string& date, const std::string& type, const std::string& temperature = "7.2") {
  return "USW00012921|SAN ANTONIO|" + date + "|29.5442|-98.4839|243.5|" + temperature + "|5|" + type + "|343\n";
}

const std::string isd_csv_header = "\"STATION\",\"DATE\",\"REPORT_TYPE\",\"WND\",\"CIG\",\"TMP\",\"DEW\",\"SLP\"\n";
// One quoted field holds several values with commas between them, such as the wind with its five
// parts 250,5,N,0015,5. The quotes are what keeps it a single column.
std::string isd_csv_row(const std::string& date, const std::string& type, const std::string& wind = "250,5,N,0015,5") {
  return "\"72530094846\",\"" + date + "\",\"" + type + "\",\"" + wind +
         "\",\"00579,5,M,N\",\"-0111,5\",\"-0144,5\",\"10273,5\"\n";
}

class ReaderVerdicts : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderVerdicts, OneVerdictARecord) {
  ReaderRun run(GetParam().format, GetParam().text);
  // Fatal, since no verdict below means anything once the heading has failed.
  ASSERT_FALSE(run.heading_fault.has_value());
  for (std::size_t i = 0; i < GetParam().verdicts.size(); ++i) {
    const Expected& want = GetParam().verdicts[i];
    const RecordVerdict verdict = run.next();
    // Fatal as well: the reason, kind or fault compared next belongs to this outcome alone.
    ASSERT_EQ(verdict.outcome, want.outcome) << "record " << i + 1;
    if (want.outcome == RecordVerdict::Outcome::skip) {
      EXPECT_EQ(verdict.reason, want.reason) << "record " << i + 1;
    } else if (want.outcome == RecordVerdict::Outcome::keep) {
      EXPECT_EQ(verdict.report, want.report) << "record " << i + 1;
    } else {
      EXPECT_EQ(verdict.fault.kind, want.fault) << "record " << i + 1;
    }
  }
}

// Each text mixes records that are kept, skipped and failed, so the verdicts also show that a
// reader gets past a record it did not keep. The abbreviated case goes on after a failure: the cut
// record gives end_of_file and the next one is still read, failing on its own ceiling. A lone
// newline makes the blank record. In the comma case type SP is skipped while AA is routine, unlike
// the ISD types FM-16 and SAOSP, which are kept as special.
INSTANTIATE_TEST_SUITE_P(
    Formats, ReaderVerdicts,
    testing::Values(
        ReaderCase{"isd",
                   &isd_driver(),
                   isd_record("201401010051") + "\n" + isd_record("201401010053", "FM-16") +
                       isd_record("201401010059", "SOD  ") + isd_record("201401010100", "SAOSP") +
                       "0031725300948462014\n",
                   {routine, skipped(SkipReason::blank), special, skipped(SkipReason::summary), special,
                    failed(ReadErrorKind::conversion_error)}},  // shorter than its length field says
        ReaderCase{"comma",
                   &comma_driver(),
                   comma_heading + "short line\n" + comma_columns + comma_line("SP") + comma_line("AA") +
                       "14707,20081002,0400,12,CLR,5X,41,70,10,180,29.92,AA,0.05\n",
                   {skipped(SkipReason::short_line), skipped(SkipReason::column_names),
                    skipped(SkipReason::other_report_type), routine, failed(ReadErrorKind::conversion_error)}},
        ReaderCase{"abbreviated",
                   &abbreviated_driver(),
                   abbreviated_heading + abbreviated_line("200501010100") + "488260 99999 200501010200 050\n" +
                       abbreviated_line("200501010300", "X1Z"),
                   {routine, failed(ReadErrorKind::end_of_file), failed(ReadErrorKind::conversion_error)}},
        ReaderCase{"lcd",
                   &lcd_driver(),
                   lcd_names + lcd_row("2020-01-01T00:52:00", "FM-15") + lcd_row("2020-01-01T01:10:00", "FM-16") +
                       lcd_row("2020-01-01T23:59:00", "SOD  ") + "\n" + lcd_row("2020-01-02T00:52:00", "FM-15", "abc"),
                   {routine, special, skipped(SkipReason::summary), skipped(SkipReason::blank),
                    failed(ReadErrorKind::conversion_error)}},
        ReaderCase{"ghcnh",
                   &ghcnh_driver(),
                   ghcnh_header + ghcnh_row("2025-01-01T00:51:00", "FM15") + ghcnh_row("2025-01-01T01:10:00", "FM16") +
                       ghcnh_row("2025-01-01T23:59:00", "SOD") + "\n" + ghcnh_header +
                       ghcnh_row("2025-01-02T00:51:00", "FM15", "abc"),
                   {routine, special, skipped(SkipReason::summary), skipped(SkipReason::blank),
                    skipped(SkipReason::column_names), failed(ReadErrorKind::conversion_error)}},
        ReaderCase{"isd_csv",
                   &isd_csv_driver(),
                   isd_csv_header + isd_csv_row("2014-01-01T00:51:00", "FM-15") +
                       isd_csv_row("2014-01-01T01:10:00", "FM-16") + isd_csv_row("2014-01-01T23:59:00", "SOD  ") +
                       "\n" + isd_csv_row("2014-01-02T00:51:00", "FM-15", "25X,5,N,0015,5"),
                   {routine, special, skipped(SkipReason::summary), skipped(SkipReason::blank),
                    failed(ReadErrorKind::conversion_error)}}),
    [](const testing::TestParamInfo<ReaderCase>& param) { return std::string(param.param.name); });

// The second record has the time that the run drops. It still appears in the list of times asked
// about, so the drop comes from the rules' answer and not from the reader.
TEST(InputReader, TheMinuteRulesAreAskedAboutEachReportAndMayDropIt) {
  ReaderRun run(&isd_driver(), isd_record("201401010051") + isd_record("201401010153"), "201401010153");
  EXPECT_EQ(run.next().outcome, RecordVerdict::Outcome::keep);
  const RecordVerdict dropped = run.next();
  EXPECT_EQ(dropped.outcome, RecordVerdict::Outcome::skip);
  EXPECT_EQ(dropped.reason, SkipReason::minute_rules);
  EXPECT_EQ(run.asked, (std::vector<std::string>{"201401010051", "201401010153"}));
}

// The scan's order checks and ranks read the time and kind from the verdict:
// the minute as the record gives it, also where the rules move it.
TEST(InputReader, TheVerdictCarriesTheReportsTimeAndKindAsTheRecordGivesThem) {
  struct TimedCase {
    const FormatDriver* format;
    std::string text;
    std::string time;
    ReportKind report;
  };
  for (const TimedCase& c : {
           TimedCase{&isd_driver(), isd_record("201401010053", "FM-16"), "201401010053", ReportKind::special},
           TimedCase{&lcd_driver(), lcd_names + lcd_row("2020-01-01T00:52:00", "FM-15"), "202001010052",
                     ReportKind::routine},
           TimedCase{&abbreviated_driver(), abbreviated_heading + abbreviated_line("200501011055"), "200501011055",
                     ReportKind::routine},
       }) {
    ReaderOptions cutoff_50;  // the abbreviated reader rebuilds its line with the rules' time only under one
    cutoff_50.minute_cutoff = 50;
    ReaderRun run(c.format, c.text, "", cutoff_50);
    std::string_view record;
    ASSERT_TRUE(run.input.next(record));
    // Calls take directly, because next() would go on to read_at and hide the timed verdict.
    const RecordVerdict verdict = run.reader->take(record, run.context);
    ASSERT_EQ(verdict.outcome, RecordVerdict::Outcome::timed) << c.time;
    EXPECT_EQ(verdict.time, c.time);
    EXPECT_EQ(verdict.report, c.report) << c.time;
    // Keeps year, month, day and hour and sets the minute to zero: 201401010053 becomes
    // 201401010000. This plays the part of minute rules that move a report to the whole hour.
    const std::string whole_hour = c.time.substr(0, 10) + "00";
    EXPECT_EQ(run.reader->read_at(whole_hour, run.context).outcome, RecordVerdict::Outcome::keep) << c.time;
    // Minute 0 proves that the observation follows the time handed to read_at and not the minute
    // in the record, which is 53, 52 or 55 in these cases.
    EXPECT_EQ(run.reader->observation().minute, 0) << "read at the time the rules keep: " << c.time;
  }
  ReaderRun comma(&comma_driver(), comma_heading + comma_columns + comma_line("AA"));
  // Passes over the line of column names, which the comma reader gives as a skipped record.
  comma.next();
  const RecordVerdict kept = comma.next();
  ASSERT_EQ(kept.outcome, RecordVerdict::Outcome::keep);
  // Joined from the Date field 20081002 and the Time field 0400.
  EXPECT_EQ(kept.time, "200810020400");
}

TEST(InputReader, TheObservationHoldsTheKeptRecordWithItsTime) {
  ReaderRun run(&lcd_driver(), lcd_names + lcd_row("2020-03-04T05:52:00", "FM-15", "50"));
  ASSERT_EQ(run.next().outcome, RecordVerdict::Outcome::keep);
  const Observation& kept = run.reader->observation();
  // The observation keeps two digits of the year: 2020 is held as 20.
  EXPECT_EQ(kept.year, 20);
  EXPECT_EQ(kept.month, 3);
  EXPECT_EQ(kept.day, 4);
  EXPECT_EQ(kept.hour, 5);
  EXPECT_EQ(kept.minute, 52);
  EXPECT_EQ(kept.dry_bulb, 50.0f);
}

// Reading the heading is enough to cause the message, so next() is not called. The station name is
// cut to nine characters, GROTON-NE, and the year 2008 shows as 8. The console and the run report
// must receive the same text.
TEST(InputReader, MessagesAreHandedOnNotWritten) {
  ReaderRun run(&comma_driver(), comma_heading);
  EXPECT_EQ(run.messages.console.records, (std::vector<std::string>{"  Processing station: GROTON-NE; year           8 ; month:           10"}));
  EXPECT_EQ(run.messages.run_report.records, run.messages.console.records);
}

// Each reader gets the first line of another format and must refuse it while reading the heading,
// with the hint as the fault's detail. The three pairs cover an ISD record given to the LCD
// reader, LCD names given to the GHCNh reader and a GHCNh header given to the LCD reader.
TEST(InputReader, AHeadingOfAnotherFormatFailsWithTheHint) {
  ReaderRun run(&lcd_driver(), isd_record("201401010051"));
  ASSERT_TRUE(run.heading_fault.has_value());
  EXPECT_EQ(run.heading_fault->kind, ReadErrorKind::conversion_error);
  EXPECT_EQ(run.heading_fault->detail, "its first line looks like an ISD record: use the format keyword td3505");
  ReaderRun ghcnh(&ghcnh_driver(), lcd_names);
  ASSERT_TRUE(ghcnh.heading_fault.has_value());
  EXPECT_EQ(ghcnh.heading_fault->detail, "its first line names LCD columns: use the format keyword lcdstd or lcdmet");
  ReaderRun lcd(&lcd_driver(), ghcnh_header);
  ASSERT_TRUE(lcd.heading_fault.has_value());
  EXPECT_EQ(lcd.heading_fault->detail, "its first line is a GHCNh header: use the format keyword ghcnhp");
}

}  // namespace
}  // namespace obs
