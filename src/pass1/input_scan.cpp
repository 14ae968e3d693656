// Input scan of pass 1: the heading lines of an input file, then every line
// told apart, abbreviated timestamps reduced to whole hours, the late-minute
// rule, and each accepted observation handed to the hour sequencer.
#include "pass1/input_scan.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "pass1/keyword_hints.h"
#include "pass1/late_minute_message.h"
#include "parsers/abbreviated/leading_tokens.h"
#include "pass1/minute_rules.h"
#include "pass1/time_checks.h"
#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_fields.h"
#include "parsers/isd/isd_record.h"
#include "records/ascii_text.h"
#include "records/failures.h"
#include "records/fixed_width.h"
#include "records/free_format.h"

namespace obs {

namespace {

constexpr std::size_t line_length = 700;   // the line buffer
constexpr std::size_t rebuilt_columns = 6 + 1 + 4 + 1 + 12;  // station, second token and timestamp with their blanks
constexpr std::size_t kept_from_column = 24;  // the line as read follows them from this character on

// The line buffer: 700 characters, the line and then blanks. Only the columns
// that the previous line (or its rebuilt leading columns) wrote are blanked again.
class PaddedLine {
 public:
  PaddedLine() : text_(line_length, ' ') {}
  // The record (already cut to 700 characters) and blanks after it.
  void set(std::string_view record) {
    std::copy(record.begin(), record.end(), text_.data());  // at most 700 characters
    if (used_ > record.size()) std::fill(text_.data() + record.size(), text_.data() + used_, ' ');
    used_ = record.size();
  }
  // Makes room for `length` new leading characters before the line's
  // characters from `kept_from` (1-based) on, cutting the whole to 700
  // characters; returns where the new characters go. They, and the moved
  // characters, are blanked again by the next set.
  // Only the used columns move; the columns after them are blanks already.
  char* insert_leading(std::size_t length, std::size_t kept_from) {
    const std::size_t from = kept_from - 1;
    if (used_ > from) {
      const std::size_t end = std::min(length + (used_ - from), line_length);
      std::memmove(text_.data() + length, text_.data() + from, end - length);
      used_ = end;
    }
    used_ = std::max(used_, length);
    return text_.data();
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::size_t used_ = 0;  // columns from used_ on are blanks
};

// The per-file working texts, kept from line to line so that no line allocates.
struct LineWork {
  PaddedLine line;      // the line buffer, 700 characters
  std::string padded;   // a column-name line padded for the locator
  std::string station = std::string(6, ' ');
  std::string second = std::string(4, ' ');
  std::string timestamp = std::string(12, ' ');
  std::string report_type = "  ";
  std::string reason;   // why a timestamp cannot be used
  int heading_year = 0;
  int heading_month = 0;
  LcdColumns lcd_columns;                  // from the file's first line
  std::vector<std::string_view> lcd_split; // the fields of an LCD row
  bool lcd_contradiction_seen = false;     // this file has shown a unit contradiction
  std::string announced_month;             // YYYYMM of the last day-01-hour-00 message of ISD records
  OtherLayout other_layout = OtherLayout::none;  // the first line's, when the keyword reads another
};

[[noreturn]] void fail(ReadErrorKind kind, const RecordSource& input, const std::string& detail = "") {
  throw ReadFailure(kind, input.name(), input.line_number(), detail);
}

// The next heading line; the end of the file there is a failed read.
std::string_view heading_line(RecordSource& input) {
  std::string_view record;
  if (!input.next(record)) fail(ReadErrorKind::end_of_file, input);
  return record;
}

// Month and year, two-digit integer fields at the given columns; both or neither.
bool read_heading_date(std::string_view text, int month_column, int year_column, int& month, int& year) {
  int month_read = 0;
  int year_read = 0;
  if (read_integer_field(columns(text, month_column, 2), 2, BlankMode::ignored, month_read) != FieldStatus::ok ||
      read_integer_field(columns(text, year_column, 2), 2, BlankMode::ignored, year_read) != FieldStatus::ok) {
    return false;
  }
  month = month_read;
  year = year_read;
  return true;
}

void read_comma_heading(RecordSource& input, const RunSettings& settings, ScanState& state, LineWork& work,
                        const MessageSinks& messages) {
  const std::string_view first_record = heading_line(input);
  const std::string first = fixed_length(first_record, 20);
  int month = 0;
  int year = 0;
  if (!read_heading_date(first, 9, 14, month, year) && !read_heading_date(first, 13, 18, month, year)) {
    fail(ReadErrorKind::conversion_error, input, keyword_hint(other_layout_of(first_record, settings)));
  }
  if (month < 1 || month > 12) {
    std::string detail = impossible_time(year, month, 1, 0, 0);
    if (const std::string hint = keyword_hint(other_layout_of(first_record, settings)); !hint.empty()) {
      detail += "; " + hint;
    }
    fail(ReadErrorKind::conversion_error, input, detail);
  }
  work.heading_month = month;
  work.heading_year = year;
  state.name_set = settings.name_set;

  const std::string station = fixed_length(heading_line(input), 27).substr(18, 9);
  for (int skipped = 0; skipped < 3; ++skipped) heading_line(input);

  FreeFormatWriter message;
  message.text(" Processing station: ").text(station).text("; year").integer(year).text("; month: ").integer(month);
  message.write(messages.console);
  message.write(messages.run_report);
}

// The first line of an LCD file names its columns; a file without a DATE
// column cannot be read. An empty file has no rows either.
void read_lcd_heading(RecordSource& input, const RunSettings& settings, LineWork& work) {
  std::string_view record;
  if (!input.next(record)) return;
  if (locate_lcd_columns(record, work.lcd_columns) != LcdHeaderStatus::ok) {
    fail(ReadErrorKind::conversion_error, input, keyword_hint(other_layout_of(record, settings)));
  }
}

void read_heading(RecordSource& input, const RunSettings& settings, ScanState& state, LineWork& work,
                  const MessageSinks& messages) {
  if (settings.lcd_input) {
    read_lcd_heading(input, settings, work);
  } else if (settings.comma_input) {
    read_comma_heading(input, settings, state, work, messages);
  } else if (settings.abbreviated_input) {
    const std::string_view first = heading_line(input);
    work.other_layout = other_layout_of(first, settings);
    keep_abbreviated_heading(first, state.abbreviated);
  }
}

// The stop on a timestamp that cannot be used: the line, then where it is and
// why, then a hint at the format keyword when the file's first line shows another layout.
[[noreturn]] void error_stop(const std::string& line, const RecordSource& input, const std::string& reason,
                             OtherLayout other_layout, const MessageSinks& messages) {
  FreeFormatWriter message;
  message.text(" ERROR IN LINE:  ").text(line);
  FreeFormatWriter where;
  where.text(" In " + input.name() + ", line " + std::to_string(input.line_number()) + ": " + reason);
  std::string hint = keyword_hint(other_layout);
  if (!hint.empty()) hint[0] = 'I';  // "Its first line ..."
  FreeFormatWriter hint_line;
  hint_line.text(" " + hint);
  for (RecordSink* sink : {&messages.error_file, &messages.console}) {
    message.write(*sink);
    where.write(*sink);
    if (!hint.empty()) hint_line.write(*sink);
  }
  throw ErrorStop();
}

// A Date field of the newer names (YYYYMMDD) whose year and month are not the
// heading's: every observation of the file is dated by its heading.
void note_date_month(std::string_view date, long line_number, const LineWork& work, InputFileNotes& notes) {
  int year = 0;
  int month = 0;
  if (date.size() < 6 ||
      read_integer_field(date.substr(2, 2), 2, BlankMode::ignored, year) != FieldStatus::ok ||
      read_integer_field(date.substr(4, 2), 2, BlankMode::ignored, month) != FieldStatus::ok ||
      (year == work.heading_year && month == work.heading_month)) {
    return;
  }
  if (notes.other_month_lines++ == 0) {
    notes.first_other_month_line = line_number;
    notes.first_other_month_date.assign(date);
  }
}

// A comma-delimited line (already cut to 700 characters and not empty):
// column names rebuild the table; an observation is kept when its report
// type is "AA". The parser reads the record itself, unpadded: its fields
// lose their trailing blanks, and blank padding holds no commas, so the
// padded buffer would give the same fields.
bool take_comma_line(std::string_view record, const RecordSource& input, const RunSettings& settings,
                     ScanState& state, LineWork& work, InputFileNotes& notes) {
  if (static_cast<unsigned char>(record[0]) >= 64) {
    work.padded.assign(record);
    work.padded.resize(line_length, ' ');
    state.columns = locate_columns(work.padded, state.name_set);
    ++notes.column_name_lines;
    return false;
  }
  Observation& observation = state.observation;
  std::string_view date;
  if (parse_comma_line(record, state.columns, state.name_set, settings.sea_level_switch, observation,
                       work.report_type, date, settings.keep_comma_pressure) != ParseStatus::ok) {
    fail(ReadErrorKind::conversion_error, input);
  }
  observation.year = work.heading_year;
  observation.month = work.heading_month;
  if (state.name_set == NameSet::newer) note_date_month(date, input.line_number(), work, notes);
  if (work.report_type != "AA") {
    ++notes.other_report_types;
    return false;
  }
  const std::string impossible =
      impossible_time(observation.year, observation.month, observation.day, observation.hour, observation.minute);
  if (!impossible.empty()) fail(ReadErrorKind::conversion_error, input, impossible);
  return true;
}

// The line as the decoder reads it: station token, second token and the new
// timestamp, then the line as it was from its character 24 on. The texts are
// always 6, 4 and 12 characters long (text items of those lengths, the
// timestamp resized to 12), so they fill exactly the first 24 characters.
void rebuild_line(LineWork& work) {
  char* next = work.line.insert_leading(rebuilt_columns, kept_from_column);
  next = std::copy(work.station.begin(), work.station.end(), next);
  *next++ = ' ';
  next = std::copy(work.second.begin(), work.second.end(), next);
  *next++ = ' ';
  std::copy(work.timestamp.begin(), work.timestamp.end(), next);
}

// Day 01, hour 00 of the timestamp.
bool starts_a_month(const std::string& timestamp) {
  return timestamp[6] == '0' && timestamp[7] == '1' && timestamp[8] == '0' && timestamp[9] == '0';
}

// The console message for day 01, hour 00 of the timestamp: station and
// second number, year and month.
void write_month_message(std::string_view station, std::string_view second, const std::string& timestamp,
                         const MessageSinks& messages) {
  if (!starts_a_month(timestamp)) return;
  FreeFormatWriter message;
  message.text(station).text("   ").text(second).text("  ").text(std::string_view(timestamp).substr(0, 6));
  message.write(messages.console);
}

// The minute rules on work.timestamp; a kept timestamp becomes the previous
// kept one, a dropped report is counted (and apart, one dropped for its minute). One that cannot be
// used stops the run, showing `line`.
bool passes_minute_rules(std::string_view line, const RecordSource& input, const RunSettings& settings,
                         ScanState& state, LineWork& work, const MessageSinks& messages, InputFileNotes& notes) {
  switch (apply_minute_rules(work.timestamp, settings.minute_cutoff, state.previous_timestamp, &work.reason)) {
    case MinuteVerdict::drop:
      ++notes.minute_rule_drops;
      if (dropped_for_its_minute(work.timestamp)) ++notes.off_minute_drops;
      return false;
    case MinuteVerdict::unreadable:
    case MinuteVerdict::impossible:
      error_stop(std::string(line), input, work.reason, work.other_layout, messages);
    case MinuteVerdict::keep:
      break;
  }
  state.previous_timestamp.assign(work.timestamp);
  return true;
}

// An abbreviated line: the three leading tokens, the day-01-hour-00 message,
// the minute rules, the decoder and the ish hour shift.
bool take_abbreviated_line(const RecordSource& input, const RunSettings& settings, ScanState& state,
                           LineWork& work, const MessageSinks& messages, InputFileNotes& notes) {
  const ListStatus status = read_leading_tokens(work.line.text(), {work.station, work.second, work.timestamp});
  if (status == ListStatus::end_of_data) fail(ReadErrorKind::end_of_file, input, keyword_hint(work.other_layout));
  if (status == ListStatus::conversion_error) {
    fail(ReadErrorKind::conversion_error, input, keyword_hint(work.other_layout));
  }
  work.timestamp.resize(12, ' ');

  write_month_message(work.station, work.second, work.timestamp, messages);
  if (!passes_minute_rules(work.line.text(), input, settings, state, work, messages, notes)) return false;
  if (settings.minute_cutoff != 0) rebuild_line(work);

  switch (decode_abbreviated(work.line.text(), settings.sea_level_switch, state.abbreviated, state.observation, messages)) {
    case DecodeStatus::ok:
      break;
    case DecodeStatus::no_layout:
    case DecodeStatus::invalid_sky_cover:
      throw ErrorStop();
    case DecodeStatus::conversion_error:
      fail(ReadErrorKind::conversion_error, input, keyword_hint(work.other_layout));
    case DecodeStatus::too_few_values:
      fail(ReadErrorKind::end_of_file, input, keyword_hint(work.other_layout));
  }
  if (settings.ish_shift) state.observation.hour += settings.station.time_zone;
  return true;
}

[[noreturn]] void fail_isd(IsdStatus status, const RecordSource& input) {
  fail(status == IsdStatus::too_short ? ReadErrorKind::end_of_file : ReadErrorKind::conversion_error, input);
}

// An ISD record: summaries skipped, then the day-01-hour-00 message, the
// minute rules on the record's time, the reader and the hour shift (the
// record's times are UTC).
bool take_isd_line(std::string_view record, const RecordSource& input, const RunSettings& settings,
                   ScanState& state, LineWork& work, const MessageSinks& messages, InputFileNotes& notes) {
  IsdControl control;
  if (const IsdStatus status = read_isd_control(record, control); status != IsdStatus::ok) fail_isd(status, input);
  if (control.summary) return false;
  work.timestamp.assign(control.timestamp);
  // Once a month: the first record of day 01, hour 00 announces it.
  if (starts_a_month(work.timestamp) && work.timestamp.compare(0, 6, work.announced_month) != 0) {
    work.announced_month.assign(work.timestamp, 0, 6);
    write_month_message(control.station, control.wban, work.timestamp, messages);
  }
  if (!passes_minute_rules(record, input, settings, state, work, messages, notes)) return false;

  const IsdStatus status = read_isd_record(record, work.timestamp, settings.sea_level_switch, state.observation);
  if (status != IsdStatus::ok) fail_isd(status, input);
  if (settings.ish_shift) state.observation.hour += settings.station.time_zone;
  return true;
}

void note_lcd_findings(const LcdFindings& found, const RecordSource& input, const RunSettings& settings,
                       ScanState& state, LineWork& work) {
  if (found.suspect_values > 0 && state.lcd_findings.suspect_values == 0) {
    state.lcd_findings.first_suspect_file = input.name();
    state.lcd_findings.first_suspect_line = input.line_number();
  }
  state.lcd_findings.suspect_values += found.suspect_values;
  if (work.lcd_contradiction_seen || !found.station_pressure_read ||
      !contradicts_units(found.station_pressure, settings.lcd_units)) {
    return;
  }
  work.lcd_contradiction_seen = true;
  state.lcd_findings.contradictions.push_back({input.name(), input.line_number(), found.station_pressure});
}

// An LCD row: summary rows skipped, the date through the minute rules, and
// the elements of a row that is kept.
bool take_lcd_line(std::string_view record, const RecordSource& input, const RunSettings& settings,
                   ScanState& state, LineWork& work, const MessageSinks& messages, InputFileNotes& notes) {
  const LcdFields fields = split_lcd_row(record, work.lcd_columns, work.lcd_split);
  if (is_summary_row(fields)) return false;
  if (!lcd_timestamp(fields[LcdColumn::date], work.timestamp)) fail(ReadErrorKind::conversion_error, input);
  // An unusable time shows the row as far as the line buffer holds it.
  if (!passes_minute_rules(record.substr(0, std::min(record.size(), line_length)), input, settings, state, work,
                           messages, notes)) {
    return false;
  }

  LcdFindings found;
  if (read_lcd_elements(fields, settings.lcd_units, settings.sea_level_switch, state.observation, found) !=
      LcdStatus::ok) {
    fail(ReadErrorKind::conversion_error, input);
  }
  set_timestamp_time(work.timestamp, state.observation);
  note_lcd_findings(found, input, settings, state, work);
  return true;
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

}  // namespace

InputFileNotes scan_input_file(RecordSource& input, const RunSettings& settings, ScanState& state,
                               HourSequencer& sequencer, const MessageSinks& messages) {
  InputFileNotes notes;
  notes.name = input.name();
  notes.previous_last_hour = sequencer.last_hour_index();
  LineWork work;
  read_heading(input, settings, state, work, messages);
  notes.heading_year = work.heading_year;
  notes.heading_month = work.heading_month;
  notes.other_layout = work.other_layout;

  std::string_view record;
  while (input.next(record)) {
    if (settings.lcd_input || settings.isd_input) {
      // LCD rows and ISD records are read whole, however long; blank lines are passed over.
      if (trim_right(record).size() == 0) continue;
      const bool taken = settings.lcd_input ? take_lcd_line(record, input, settings, state, work, messages, notes)
                                            : take_isd_line(record, input, settings, state, work, messages, notes);
      if (!taken) continue;
    } else {
      record = record.substr(0, std::min(record.size(), line_length));
      if (trim_right(record).size() < shortest_line) {
        ++notes.short_lines;
        continue;
      }
      if (settings.comma_input) {
        if (!take_comma_line(record, input, settings, state, work, notes)) continue;
      } else if (settings.abbreviated_input) {
        if (record.find(',') != std::string_view::npos) ++notes.comma_lines;
        work.line.set(record);
        if (!take_abbreviated_line(input, settings, state, work, messages, notes)) continue;
      }
    }
    apply_late_minute(state.observation, messages);
    const Observation& observation = state.observation;
    if (notes.observations++ == 0)
      notes.first_hour = hour_index(observation.year, observation.month, observation.day, observation.hour);
    place_observation(sequencer, observation, input);
  }
  notes.lines = input.line_number();
  return notes;
}

}  // namespace obs
