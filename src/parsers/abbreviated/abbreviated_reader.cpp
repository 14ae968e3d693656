// The reader of abbreviated DATSAV3 records: one heading line, then lines
// whose three leading tokens (station, second number, timestamp) go through
// the minute rules before the decoder reads the rest.
#include "parsers/abbreviated/abbreviated_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/abbreviated/abbreviated_heading.h"
#include "parsers/abbreviated/abbreviated_record.h"
#include "parsers/abbreviated/leading_tokens.h"
#include "parsers/abbreviated/word_ends.h"
#include "parsers/file_survey.h"
#include "parsers/month_message.h"
#include "parsers/out_of_range.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

constexpr std::size_t line_length = 700;   // the line buffer
constexpr std::size_t rebuilt_columns = 6 + 1 + 4 + 1 + 12;  // station, second token and timestamp with their blanks
constexpr std::size_t kept_from_column = 24;  // the line as read follows them from this character on
constexpr std::string_view heading_time_label = "YR--MODAHRMN";  // the heading's third label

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

// The first two words of a line, a blank between, where they have the widths
// of a USAF and a WBAN number (6 and 5 characters): the station numbers as
// the line gives them. Empty for other widths, which the reader takes too.
std::string station_numbers(std::string_view line) {
  constexpr std::array<std::size_t, 2> widths = {6, 5};
  std::string words;
  std::size_t at = 0;
  for (const std::size_t width : widths) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return "";
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    if (end - at != width) return "";
    if (!words.empty()) words += ' ';
    words += line.substr(at, width);
    at = end;
  }
  return words;
}

// Whether a line is a record rather than the heading line: its first three
// words all digits, the third twelve of them (a timestamp YYYYMMDDHHMM).
bool is_record_line(std::string_view line) {
  constexpr std::size_t timestamp_digits = 12;
  std::size_t at = 0;
  for (int word = 0; word < 3; ++word) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return false;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    if (!all_digits(line.substr(at, end - at))) return false;
    if (word == 2 && end - at != timestamp_digits) return false;
    at = end;
  }
  return true;
}

class AbbreviatedReader final : public InputReader {
 public:
  explicit AbbreviatedReader(const ReaderOptions& options) : options_(options) {}

  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    line_ = PaddedLine();
    out_of_range_.start_file();
    file_station_.clear();
    station_.assign(6, ' ');
    second_.assign(4, ' ');
    timestamp_.assign(12, ' ');
    std::string_view first;
    if (!input.next(first)) return ReadFault{ReadErrorKind::end_of_file, ""};
    other_format_ = context.hints.other_format_of(first, abbreviated_driver());
    hint_ = keyword_hint(other_format_);
    context.notes.other_format = other_format_;
    if (other_format_ == nullptr && is_record_line(first)) {
      return ReadFault{ReadErrorKind::conversion_error,
                       "the first line is a record, not the heading line (USAF WBAN YR--MODAHRMN ...) that an "
                       "abbreviated file begins with"};
    }
    keep_abbreviated_heading(first, state_);
    const HeadingLabels labels = read_heading_labels(first);
    labels_ = static_cast<std::size_t>(labels.count);
    heading_ends_ = word_ends(first);
    if (!labels.first_value.empty()) {
      return ReadFault{ReadErrorKind::conversion_error, "the heading line holds " + std::string(labels.first_value) +
                                                            " among its labels, as if a record were joined to it"};
    }
    return std::nullopt;
  }

  // The three leading tokens and the day-01-hour-00 message; the time to the scan's minute rules.
  RecordVerdict take(std::string_view record, ReadContext& context) override {
    record = record.substr(0, std::min(record.size(), line_length));
    const std::size_t trimmed = trim_right(record).size();
    if (trimmed < shortest_line) return RecordVerdict::skip(SkipReason::short_line);
    const bool comma = record.find(abbreviated_foreign_delimiter) != std::string_view::npos;
    if (comma) ++context.notes.delimited_lines;
    if (comma && labels_ > 0 && trimmed == heading_ends_.length) return free_format_fault("comma");
    line_.set(record);
    std::size_t timestamp_length = 0;
    const ListStatus status = read_leading_tokens(line_.text(), {station_, second_, timestamp_, &timestamp_length});
    if (status == ListStatus::end_of_data) return fail(ReadErrorKind::end_of_file);
    if (status == ListStatus::conversion_error) return fail(ReadErrorKind::conversion_error);
    timestamp_.resize(12, ' ');
    if (timestamp_ == heading_time_label) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, "the line is a heading line, among the records");
    }
    // A line as long as the heading whose timestamp has 12 characters, as
    // every line of an aligned file is, is looked at closer only if it is kept
    // (read_at); any other is counted word by word now, as two lines joined
    // would lose the second even where the minute rules drop the first.
    record_length_ = record.size();
    if (labels_ > 0 && (timestamp_length != timestamp_.size() || trimmed != heading_ends_.length)) {
      if (std::optional<RecordVerdict> fault = values_fault(record)) return *fault;
    }
    if (file_station_.empty()) file_station_ = station_numbers(record);

    if (starts_a_month(timestamp_)) write_month_message(station_, second_, timestamp_, context.messages.console);
    return RecordVerdict::timed(timestamp_, ReportKind::routine, line_.text());
  }

  // The decoder on the line rebuilt with the rules' timestamp.
  RecordVerdict read_at(std::string_view timestamp, ReadContext& context) override {
    // Words that do not end where the heading's labels do: a value split or
    // two run together, which would shift the values read after them.
    if (labels_ > 0) {
      const std::string_view record = std::string_view(line_.text()).substr(0, record_length_);
      if (!has_word_ends(line_.text(), record_length_, heading_ends_)) {
        if (std::optional<RecordVerdict> fault = values_fault(record)) return *fault;
      } else if (record.find('/') != std::string_view::npos) {
        return free_format_fault("slash");
      }
    }
    if (options_.minute_cutoff != 0) rebuild_line(timestamp);

    RecordOutOfRange out_of_range;
    RecordPressures pressures;
    switch (decode_abbreviated(line_.text(), options_.sea_level(), state_, observation_, context.messages.sinks,
                               out_of_range, carried_.wants_pressures() ? &pressures : nullptr)) {
      case DecodeStatus::ok:
        break;
      case DecodeStatus::no_layout:
      case DecodeStatus::invalid_sky_cover:
        write_keyword_hint(other_format_, context.messages.sinks);
        return RecordVerdict::stop();
      case DecodeStatus::conversion_error:
        return fail(ReadErrorKind::conversion_error);
      case DecodeStatus::too_few_values:
        return fail(ReadErrorKind::end_of_file);
    }
    if (!readable_ceiling_text(observation_.ceiling_text)) return RecordVerdict::fail(ReadErrorKind::conversion_error);
    out_of_range_.note(out_of_range, context.input);
    carried_.count(observation_, pressures);
    return RecordVerdict::keep(timestamp_);
  }

  Observation& observation() override { return observation_; }
  // The two station numbers that lead the line last taken.
  // Lines of one station repeat them: the text is made again only when they change.
  RecordStation record_station() const override {
    const bool same = identity_.size() == station_.size() + 1 + second_.size() &&
                      identity_.compare(0, station_.size(), station_) == 0 &&
                      identity_.compare(station_.size() + 1, second_.size(), second_) == 0;
    if (!same) {
      identity_.assign(station_);
      identity_ += ' ';
      identity_ += second_;
    }
    return {identity_, std::nullopt, std::nullopt, same};
  }
  std::vector<std::string> findings() const override { return out_of_range_.warning_lines(); }
  // The station numbers of the file's first record that gives them in their widths.
  StationReport station() const override { return {file_station_, {}, {}, {}, {}}; }
  // No pressure keyword takes the altimeter setting of these lines.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    return carried_.cause(element, {options_.sea_level(), false, false}, "lines");
  }

 private:
  RecordVerdict fail(ReadErrorKind kind) const { return RecordVerdict::fail(kind, hint_); }

  // A line under an abbreviated heading holds one timestamp, of 12
  // characters, and a value under each label: two lines joined, a timestamp
  // split by a blank or a line cut short would be read from the wrong values.
  // A line too short for the decoder fails there, as it always has.
  std::optional<RecordVerdict> values_fault(std::string_view record) const {
    const std::string detail = values_detail(count_line_values(record), trim_right(record).size());
    if (detail.empty()) return std::nullopt;
    return RecordVerdict::fail(ReadErrorKind::conversion_error, detail);
  }

  // Free-format syntax in a line as long as the heading, as the lines of an
  // aligned file are: its values would be split or end there.
  static RecordVerdict free_format_fault(std::string_view what) {
    return RecordVerdict::fail(ReadErrorKind::conversion_error,
                               "the line holds a " + std::string(what) + ", which no value of an abbreviated record holds");
  }

  // What is wrong with a line's values; empty when nothing is. More values
  // than labels are wrong only in a line as long as the heading (a value
  // split in an aligned file): other lines may run past a heading's labels.
  std::string values_detail(const LineValues& values, std::size_t trimmed) const {
    if (!values.later_timestamp.empty()) {
      return "the line holds a second timestamp, " + std::string(values.later_timestamp) +
             ", as if two records were joined";
    }
    const std::size_t decoded = state_.columns.current_layout
                                    ? static_cast<std::size_t>(state_.columns.values_needed)
                                    : layout_values_read;
    if (values.count < decoded) return "";
    if (values.third.size() != timestamp_.size()) {
      return "the timestamp " + std::string(values.third) + " has " + std::to_string(values.third.size()) +
             " characters, not the 12 of YYYYMMDDHHMM";
    }
    if (values.count < labels_ || (values.count > labels_ && trimmed == heading_ends_.length)) {
      return "the line holds " + std::to_string(values.count) + " values, its heading " + std::to_string(labels_) +
             " labels";
    }
    return "";
  }

  // The line as the decoder reads it: station token, second token and the new
  // timestamp, then the line as it was from its character 24 on. The texts are
  // always 6, 4 and 12 characters long (text items of those lengths, the
  // timestamp resized to 12), so they fill exactly the first 24 characters.
  void rebuild_line(std::string_view timestamp) {
    char* next = line_.insert_leading(rebuilt_columns, kept_from_column);
    next = std::copy(station_.begin(), station_.end(), next);
    *next++ = ' ';
    next = std::copy(second_.begin(), second_.end(), next);
    *next++ = ' ';
    std::copy(timestamp.begin(), timestamp.end(), next);
  }

  ReaderOptions options_;
  AbbreviatedState state_;   // the layout and the heading
  Observation observation_;  // never cleared between lines
  PaddedLine line_;
  std::string station_ = std::string(6, ' ');
  std::string second_ = std::string(4, ' ');
  std::string timestamp_ = std::string(12, ' ');
  mutable std::string identity_;  // the station numbers of the line last asked for, a blank between
  std::string file_station_;      // of the file's first record that gives them: USAF and WBAN, a blank between
  const FormatDriver* other_format_ = nullptr;  // the first line's, when it shows another format
  std::string hint_;                         // its keyword hint, empty for none
  OutOfRangeValues out_of_range_;  // values outside their element's range, taken as missing
  CarriedElements carried_;        // what the lines kept carry
  std::size_t labels_ = 0;         // the labels of the file's heading; 0: its lines are not counted
  WordEnds heading_ends_;          // where its labels end
  std::size_t record_length_ = 0;  // of the line last taken, in line_ until read_at rebuilds it
};

}  // namespace

std::unique_ptr<InputReader> make_abbreviated_reader(const ReaderOptions& options) {
  return std::make_unique<AbbreviatedReader>(options);
}

}  // namespace obs
