// The reader of one input format, as the input scan of pass 1 sees it: the
// heading of a file, then one record at a time turned into a verdict (keep,
// skip, fail or stop), what it found by the end of the run, and the station
// as the files state it. Each format's reader lives in its folder under
// parsers/ and is made by its row of the registry (formats/input_formats.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/carried_elements.h"
#include "parsers/file_notes.h"
#include "parsers/observation.h"
#include "parsers/pressure_keyword.h"
#include "parsers/report_kind.h"
#include "records/failures.h"
#include "records/messages.h"
#include "records/record_io.h"

namespace obs {

struct FormatDriver;

// What a reader is told of the run when it is made.
struct ReaderOptions {
  PressureKeyword pressure = PressureKeyword::other;
  int minute_cutoff = 0;  // 0 or 40 to 59
  int variant = 0;        // the keyword's choice among its format's own readings (FormatKeyword)
  // "stnprs": the control record's elevation, metres, at which a report that
  // gives an altimeter setting but no station pressure gives the station
  // pressure of that setting (derived/altimeter.h); none under other keywords.
  std::optional<float> altimeter_elevation;

  // The pressure keyword takes the sea-level pressure.
  bool sea_level() const { return takes_sea_level_pressure(pressure); }
};

// Records a reader wants written, held until the input scan hands them on.
class HeldRecords final : public RecordSink {
 public:
  void write_record(std::string_view text) override { records.emplace_back(text); }
  void flush() override {}
  const std::string& name() const override { return name_; }
  std::vector<std::string> records;

 private:
  std::string name_ = "held";
};

// The messages of one reader, by where they go.
struct ReaderMessages {
  HeldRecords console;
  HeldRecords run_report;
  HeldRecords error_file;
  MessageSinks sinks{console, run_report, error_file};
  bool empty() const { return console.records.empty() && run_report.records.empty() && error_file.records.empty(); }
};

// The other formats' look at a line, for the hint at the format keyword of a
// file that cannot be read (the registry's, formats/input_formats.h).
class FormatHints {
 public:
  virtual ~FormatHints() = default;
  // The format `line` shows when it is not `reading`; none when it shows no
  // other. Its hint is keyword_hint() of parsers/format_driver.h.
  virtual const FormatDriver* other_format_of(std::string_view line, const FormatDriver& reading) const = 0;
  // What a file of another format whose lines hold `delimiter` should be read
  // with: the hint of the first format whose lines are split by it that gives one.
  virtual std::string_view delimited_lines_hint(char delimiter) const = 0;
};

// What the scan lends a reader while it reads one file.
struct ReadContext {
  const FormatHints& hints;
  ReaderMessages& messages;
  InputFileNotes& notes;       // the reader counts what is its own format's
  const RecordSource& input;   // its name and line, for findings that name them
};

// A failed read of one record or heading: the kind and what could not be read.
struct ReadFault {
  ReadErrorKind kind = ReadErrorKind::conversion_error;
  std::string detail;
};

// Why a record gave no observation.
enum class SkipReason {
  blank,              // an empty or blank record
  short_line,         // shorter than shortest_line
  column_names,       // a line of column names between the records
  other_report_type,  // not a report type the format keeps
  summary,            // a daily or monthly summary
  minute_rules,       // dropped by the minute rules (counted by them)
};


// A reader's verdict on one record.
struct RecordVerdict {
  enum class Outcome {
    timed,  // a report at `time`: the scan's minute rules drop it, stop the run on it, or keep it and
            // ask the reader to read the rest at the time they make of it (InputReader::read_at)
    keep,   // the reader's observation holds the record
    skip,   // no observation, for `reason`
    fail,   // a failed read, `fault`
    stop,   // an error stop: its messages are in the reader's messages
  };
  Outcome outcome = Outcome::keep;
  SkipReason reason = SkipReason::blank;
  ReportKind report = ReportKind::routine;  // timed and keep: routine or special
  ReadFault fault;
  // Timed and keep: the report's time as the record gives it, YYYYMMDDHHMM,
  // minute and all (a timed one may hold what is not a digit: the rules stop
  // the run on it); a text the reader holds until its next record.
  std::string_view time;
  std::string_view shown;  // timed: the record as the stop on an unusable time shows it

  static RecordVerdict timed(std::string_view time, ReportKind report, std::string_view shown) {
    return {Outcome::timed, SkipReason::blank, report, {}, time, shown};
  }
  static RecordVerdict keep(std::string_view time, ReportKind report = ReportKind::routine) {
    return {Outcome::keep, SkipReason::blank, report, {}, time, {}};
  }
  static RecordVerdict skip(SkipReason reason) { return {Outcome::skip, reason, ReportKind::routine, {}, {}, {}}; }
  static RecordVerdict fail(ReadErrorKind kind, std::string detail = "") {
    return {Outcome::fail, SkipReason::blank, ReportKind::routine, {kind, std::move(detail)}, {}, {}};
  }
  static RecordVerdict stop() { return {Outcome::stop, SkipReason::blank, ReportKind::routine, {}, {}, {}}; }
};

// The station as an input file states it, where it does.
struct StationReport {
  std::string identity;             // the station's numbers or identifier, as the file writes them
  std::string name;                 // the station's name, where the file gives one
  std::optional<float> latitude;    // decimal degrees, north positive
  std::optional<float> longitude;   // decimal degrees, east positive
  std::optional<float> elevation;   // metres
};

// The station one record states, where it does: its identity and position.
struct RecordStation {
  std::string_view identity;        // empty: the record states none
  std::optional<float> latitude;    // decimal degrees, north positive
  std::optional<float> longitude;   // decimal degrees, east positive
  bool unchanged = false;           // the same texts as the record asked before it (records repeat them)
};

class InputReader {
 public:
  virtual ~InputReader() = default;
  // Reads the heading lines of a file that has just been opened, and starts
  // the file's own state.
  virtual std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) = 0;
  // One record after the heading.
  virtual RecordVerdict take(std::string_view record, ReadContext& context) = 0;
  // The rest of the record that take() found timed, kept by the minute rules
  // at `timestamp` (its time, or the whole hour they made of it): keep, fail
  // or stop. Only a reader whose take() gives timed verdicts is asked.
  virtual RecordVerdict read_at(std::string_view timestamp, ReadContext& context) {
    (void)timestamp;
    (void)context;
    return RecordVerdict::stop();
  }
  // The observation of the last record kept. It is never cleared between
  // records; the scan moves its hour as the run's rules say.
  virtual Observation& observation() = 0;
  // After the last record of a file: the reader adds its warning lines of
  // the file, without line ends, to context.notes.findings.
  virtual void end_file(ReadContext& context) { (void)context; }
  // Warning lines, without line ends, of what the reader found over the run.
  virtual std::vector<std::string> findings() const { return {}; }
  // Why no hour written gives `element`, by what the records read over the
  // run carry of it; no text where the reader does not count it.
  virtual MissingElementCause missing_element_cause(WholeElement element) const {
    (void)element;
    return {};
  }
  // The station as the last file read states it (empty where it does not).
  virtual StationReport station() const { return {}; }
  // The station the record last taken states, until the next record is read.
  virtual RecordStation record_station() const { return {}; }
};

}  // namespace obs
