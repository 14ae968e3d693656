// Input scan of pass 1: what every format shares. Records go to the reader of
// the run's format; the scan puts the times of its timed reports through the
// minute rules and asks it to read the ones they keep, writes the messages
// the reader hands it, counts what kept records from becoming observations,
// shifts the hours of a keyword whose hours are UTC by the time zone, applies
// the late-minute rule, and places each observation kept.
#include "pass1/input_scan.h"

#include "calendar/calendar.h"
#include "pass1/hour_reports.h"
#include "pass1/late_minute_message.h"
#include "pass1/minute_rules.h"
#include "calendar/time_checks.h"
#include "formats/input_formats.h"
#include "parsers/record_station_check.h"
#include "records/decimal_text.h"
#include "records/failures.h"
#include "records/free_format.h"

namespace obs {

namespace {

// Hands on what the reader wrote, in the order it wrote it to each place.
void pass_on(ReaderMessages& held, const MessageSinks& messages) {
  for (const auto& [from, to] : {std::pair{&held.console, &messages.console},
                                 std::pair{&held.run_report, &messages.run_report},
                                 std::pair{&held.error_file, &messages.error_file}}) {
    for (const std::string& record : from->records) to->write_record(record);
    from->records.clear();
  }
}

// The stop on a timestamp that cannot be used: the line, then where it is and
// why, then a hint at the format keyword when the file's first line shows another format.
[[noreturn]] void error_stop(std::string_view line, const RecordSource& input, const std::string& reason,
                             const FormatDriver* other_format, const MessageSinks& messages) {
  FreeFormatWriter message;
  message.text(" ERROR IN LINE:  ").text(line);
  FreeFormatWriter where;
  where.words(" In " + input.name() + ", line " + std::to_string(input.line_number()) + ": " + reason);
  const std::string hint = keyword_hint_line(other_format);
  FreeFormatWriter hint_line;
  hint_line.words(hint);
  for (RecordSink* sink : {&messages.error_file, &messages.console}) {
    message.write(*sink);
    where.write(*sink);
    if (!hint.empty()) hint_line.write(*sink);
  }
  throw ErrorStop();
}

// Whether the run's format merges the reports of an hour (pass1/hour_reports.h).
bool merges_hour_reports(const RunSettings& settings) {
  return settings.format && settings.format->driver->merges_hour_reports;
}

// The run's minute rules on the timed reports of one file: a kept timestamp
// becomes the previous kept one, a dropped report is counted (and apart, one
// dropped for its minute). One that cannot be used stops the run. Of a format
// that merges the reports of an hour, a report is not dropped for the hour of
// the one before.
class ScanTimeRules {
 public:
  ScanTimeRules(const RunSettings& settings, ScanState& state, InputFileNotes& notes, const RecordSource& input,
                ReaderMessages& held, const MessageSinks& messages)
      : settings_(settings), state_(state), notes_(notes), input_(input), held_(held), messages_(messages),
        merges_(merges_hour_reports(settings)) {}

  // The timestamp the rules keep for a report of `time` (moved to its hour
  // under a cutoff), none when they drop it; a text held until the next report.
  std::optional<std::string_view> admit(std::string_view time, std::string_view shown_line) {
    timestamp_.assign(time);
    const std::string_view previous = merges_ ? std::string_view() : std::string_view(state_.previous_timestamp);
    switch (apply_minute_rules(timestamp_, settings_.minute_cutoff, previous, &reason_)) {
      case MinuteVerdict::drop:
        ++notes_.minute_rule_drops;
        if (dropped_for_its_minute(timestamp_)) ++notes_.off_minute_drops;
        return std::nullopt;
      case MinuteVerdict::unreadable:
      case MinuteVerdict::impossible:
        pass_on(held_, messages_);
        error_stop(shown_line, input_, reason_, notes_.other_format, messages_);
      case MinuteVerdict::keep:
        break;
    }
    state_.previous_timestamp.assign(timestamp_);
    return timestamp_;
  }

  // The timestamp of the last report kept, as the rules moved it.
  std::string_view kept_timestamp() const { return timestamp_; }

 private:
  const RunSettings& settings_;
  ScanState& state_;
  InputFileNotes& notes_;
  const RecordSource& input_;
  ReaderMessages& held_;
  const MessageSinks& messages_;
  std::string timestamp_;  // as the rules keep it
  std::string reason_;     // why a timestamp cannot be used
  bool merges_;
};

// The year of a time YYYYMMDDHHMM, none when its first four characters are not digits.
std::optional<int> year_of(std::string_view time) {
  int year = 0;
  if (time.size() < 4 || !read_digits(time.substr(0, 4), year)) return std::nullopt;
  return year;
}

// A timed report through the minute rules: a skip when they drop it, else the
// reader's verdict on the rest of it, read at the time they keep, with the
// kind and time of the report.
RecordVerdict through_time_rules(const RecordVerdict& timed, InputReader& reader, ReadContext& context,
                                 ScanTimeRules& rules) {
  const std::optional<std::string_view> kept = rules.admit(timed.time, timed.shown);
  if (!kept) return RecordVerdict::skip(SkipReason::minute_rules);
  RecordVerdict verdict = reader.read_at(*kept, context);
  if (verdict.outcome == RecordVerdict::Outcome::keep) {
    verdict.report = timed.report;
    verdict.time = timed.time;
  }
  return verdict;
}

[[noreturn]] void fail(const ReadFault& fault, const RecordSource& input) {
  throw ReadFailure(fault.kind, input.name(), input.line_number(), fault.detail);
}

// What a damaged record is said to be where its fault says nothing.
std::string damage_of(const ReadFault& fault) {
  if (!fault.detail.empty()) return fault.detail;
  return fault.kind == ReadErrorKind::end_of_file ? "its values end early" : "a value that is not a number";
}

// A record that cannot be read: skipped and counted under --skip-damaged,
// otherwise the end of the run with a diagnostic that says the option exists.
// A file whose first line shows another format than the keyword's is not
// damaged but read under the wrong keyword: it ends the run as it always has.
void note_damaged(const ReadFault& fault, const RecordSource& input, bool skip_damaged, InputFileNotes& notes) {
  if (notes.other_format) fail(fault, input);
  if (!skip_damaged) {
    throw ReadFailure(fault.kind, input.name(), input.line_number(),
                      (fault.detail.empty() ? "" : fault.detail + "; ") + "--skip-damaged skips such records");
  }
  if (notes.damaged_records++ == 0) {
    notes.first_damaged_line = input.line_number();
    notes.first_damage = damage_of(fault);
  }
}

// A record that gave no observation: counted by why, or the end of the run.
void note_unkept(const RecordVerdict& verdict, const RecordSource& input, bool skip_damaged, InputFileNotes& notes) {
  switch (verdict.outcome) {
    case RecordVerdict::Outcome::fail:
      note_damaged(verdict.fault, input, skip_damaged, notes);
      return;
    case RecordVerdict::Outcome::stop:
      throw ErrorStop();
    case RecordVerdict::Outcome::timed:  // through the minute rules before
    case RecordVerdict::Outcome::keep:
    case RecordVerdict::Outcome::skip:
      break;
  }
  switch (verdict.reason) {
    case SkipReason::short_line: ++notes.short_lines; break;
    case SkipReason::column_names: ++notes.column_name_lines; break;
    case SkipReason::other_report_type: ++notes.other_report_types; break;
    case SkipReason::blank: ++notes.blank_lines; break;
    case SkipReason::summary: ++notes.summaries; break;
    case SkipReason::minute_rules:  // counted by the rules
      break;
  }
}

// A minute of 30 or more counts for the next hour.
void apply_late_minute(Observation& observation, const MessageSinks& messages) {
  if (observation.minute < 30) return;
  observation.hour += 1;
  write_late_minute_message(messages.run_report, observation.day, observation.hour);
}

// Places the observation; a ceiling text that is not a number is a failed
// read of this input file and line.
void place_observation(HourSequencer& sequencer, const Observation& observation, const RecordSource& input) {
  try {
    sequencer.place(observation);
  } catch (const ReadFailure& failure) {
    if (!failure.file().empty()) throw;
    throw ReadFailure(failure.kind(), input.name(), input.line_number());
  }
}

// One observation to the hour sequencer, counted in the file's notes.
void hand_over(const Observation& observation, HourSequencer& sequencer, const RecordSource& input,
               InputFileNotes& notes) {
  if (notes.observations++ == 0)
    notes.first_hour = hour_index(calendar_hour_of(observation));
  if (observation.pressure_from_altimeter) ++notes.hours_pressure_from_altimeter;
  place_observation(sequencer, observation, input);
}

// The observation of the hour whose reports are held, if any.
void release_held_hour(HourReports& hour_reports, HourSequencer& sequencer, const RecordSource& input,
                       InputFileNotes& notes) {
  if (hour_reports.holds_reports()) hand_over(hour_reports.release(), sequencer, input, notes);
}

// Where a kept observation goes: the hour sequencer, or, for a format that
// merges the reports of an hour, the held reports of its hour.
struct KeptObservations {
  HourSequencer& sequencer;
  HourReports* hour_reports;       // none for the other formats
  std::optional<long> latest_hour;  // the latest hour index of the file placed or held
};

// Whether an observation of hour `index` may be placed: not when it is dated
// before an hour the file placed already and its format merges the reports
// of an hour (it would be written as a later hour). Such an observation is
// counted; of the other formats it is written where it stands, as ever.
bool in_time_order(long index, KeptObservations& kept, const RecordSource& input, InputFileNotes& notes) {
  if (!kept.latest_hour || index >= *kept.latest_hour) {
    kept.latest_hour = index;
    return true;
  }
  if (notes.out_of_order++ == 0) {
    notes.first_out_of_order_line = input.line_number();
    notes.first_out_of_order_hour = index;
    notes.latest_hour_before = *kept.latest_hour;
    notes.out_of_order_dropped = kept.hour_reports != nullptr;
  }
  return kept.hour_reports == nullptr;
}

// Whether the observation's hour lies in the calendar of two-digit years;
// one outside it is counted. `full_year` is its record's, where it has four digits.
bool within_calendar(const Observation& observation, std::optional<int> full_year, const RecordSource& input,
                     InputFileNotes& notes) {
  CalendarHour when = calendar_hour_of(observation);
  if (full_year) when.year = *full_year;
  when = normal_hour(when);
  if (within_two_digit_years(when)) return true;
  if (notes.outside_calendar++ == 0) {
    notes.first_outside_calendar_line = input.line_number();
    notes.first_outside_calendar_hour = date_hour_text(when);
  }
  return false;
}

// The hour rules of the run on a kept observation, then its place: at once,
// or ranked with the other reports of its hour, the hour before it handed over first.
// One whose hour lies outside the calendar is dropped, and one out of time
// order as in_time_order says.
void place_kept(Observation& observation, const ReportRank& rank, std::optional<int> full_year,
                const RunSettings& settings, const RecordSource& input, KeptObservations& kept,
                const MessageSinks& messages, InputFileNotes& notes) {
  if (settings.format && settings.format->keyword->utc_hours) observation.hour += settings.station.time_zone;
  apply_late_minute(observation, messages);
  if (!within_calendar(observation, full_year, input, notes)) return;
  const long index = hour_index(calendar_hour_of(observation));
  if (!in_time_order(index, kept, input, notes)) return;
  if (kept.hour_reports == nullptr) {
    hand_over(observation, kept.sequencer, input, notes);
    return;
  }
  if (kept.hour_reports->ends_held_hour(index)) hand_over(kept.hour_reports->release(), kept.sequencer, input, notes);
  kept.hour_reports->take(observation, index, rank);
}

// The minute of a time YYYYMMDDHHMM that the minute rules kept, as read.
int minute_of(std::string_view time) { return digits_value({time.data() + 10, 2}); }

// The records after the heading, each through the reader (and a timed one
// through the minute rules) and, when kept, placed.
void scan_records(RecordSource& input, InputReader& reader, ReadContext& context, ScanTimeRules& rules,
                  const RunSettings& settings, KeptObservations& kept, const MessageSinks& messages) {
  ReaderMessages& held = context.messages;
  InputFileNotes& notes = context.notes;
  std::string_view record;
  while (input.next(record)) {
    RecordVerdict verdict = reader.take(record, context);
    const bool timed = verdict.outcome == RecordVerdict::Outcome::timed;
    if (timed) {
      if (!held.empty()) pass_on(held, messages);  // before the rules' stop, as the reader wrote them
      verdict = through_time_rules(verdict, reader, context, rules);
    }
    if (!held.empty()) pass_on(held, messages);
    if (verdict.outcome != RecordVerdict::Outcome::keep) {
      note_unkept(verdict, input, settings.skip_damaged, notes);
      continue;
    }
    check_record_station(reader.record_station(), input.line_number(), notes);
    const int minute = verdict.time.size() == 12 ? minute_of(verdict.time) : 0;
    // The year of the hour the observation holds: that of the time the rules kept.
    const std::optional<int> full_year = year_of(timed ? rules.kept_timestamp() : verdict.time);
    place_kept(reader.observation(), rank_of(verdict.report, minute), full_year, settings, input, kept, messages,
               notes);
  }
}

}  // namespace

std::unique_ptr<InputReader> make_input_reader(const RunSettings& settings) {
  const std::optional<float> altimeter_elevation =
      settings.pressure == PressureKeyword::stnprs ? std::optional<float>(static_cast<float>(settings.station.elevation))
                                      : std::nullopt;
  // A run whose keyword names no format stops before it scans (run/run.cpp).
  const FormatChoice choice = settings.format.value_or(FormatChoice{format_drivers().front(), nullptr});
  const ReaderOptions options{settings.pressure, settings.minute_cutoff, choice.keyword == nullptr ? 0 : choice.keyword->variant, altimeter_elevation};
  return choice.driver->make_reader(options);
}

InputFileNotes scan_input_file(RecordSource& input, const RunSettings& settings, ScanState& state,
                               HourSequencer& sequencer, const MessageSinks& messages) {
  if (!state.reader) state.reader = make_input_reader(settings);
  InputReader& reader = *state.reader;
  InputFileNotes notes;
  notes.name = input.name();
  notes.previous_last_hour = sequencer.last_hour_index();
  ReaderMessages held;
  ScanTimeRules rules(settings, state, notes, input, held, messages);
  ReadContext context{format_hints(), held, notes, input};

  const std::optional<ReadFault> heading_fault = reader.read_heading(input, context);
  pass_on(held, messages);
  if (heading_fault) fail(*heading_fault, input);
  start_record_station(reader.station(), notes);  // a heading's station, where the format has one

  HourReports hour_reports;  // the reports of the current hour, for a format that merges them
  KeptObservations kept{sequencer, merges_hour_reports(settings) ? &hour_reports : nullptr, std::nullopt};
  try {
    scan_records(input, reader, context, rules, settings, kept, messages);
  } catch (const ReadFailure&) {
    release_held_hour(hour_reports, sequencer, input, notes);  // written as every hour before the failed read
    throw;
  } catch (const ErrorStop&) {
    release_held_hour(hour_reports, sequencer, input, notes);
    throw;
  }
  release_held_hour(hour_reports, sequencer, input, notes);
  reader.end_file(context);
  notes.hours_special_precipitation = hour_reports.special_precipitation_hours();
  notes.lines = input.line_number();
  return notes;
}

}  // namespace obs
