// The reader of LCD files: the first line names the columns, then one row a
// line; summary rows skipped, the DATE through the minute rules, and the
// elements of a row that is kept. Suspect values and rows whose station
// pressure contradicts the keyword's units are gathered for the run's warnings.
#include "parsers/lcd/lcd_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "parsers/input_formats.h"
#include "records/ascii_text.h"
#include "parsers/lcd/lcd_record.h"
#include "parsers/lcd/lcd_warnings.h"

namespace obs {

namespace {

constexpr std::size_t shown_length = 700;  // of a row whose time cannot be used

class LcdReader final : public InputReader {
 public:
  explicit LcdReader(const ReaderOptions& options) : options_(options) {}

  // A file without a DATE column cannot be read. An empty file has no rows either.
  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext&) override {
    columns_ = LcdColumns();
    contradiction_seen_ = false;
    std::string_view record;
    if (!input.next(record)) return std::nullopt;
    if (locate_lcd_columns(record, columns_) != LcdHeaderStatus::ok) {
      return ReadFault{ReadErrorKind::conversion_error, keyword_hint(other_format_of(record, InputFormat::lcd))};
    }
    return std::nullopt;
  }

  RecordVerdict take(std::string_view record, ReadContext& context) override {
    if (trim_right(record).size() == 0) return RecordVerdict::skip(SkipReason::blank);
    const LcdFields fields = split_lcd_row(record, columns_, split_);
    if (is_summary_row(fields)) return RecordVerdict::skip(SkipReason::summary);
    if (!lcd_timestamp(fields[LcdColumn::date], timestamp_)) return RecordVerdict::fail(ReadErrorKind::conversion_error);
    // An unusable time shows the row as far as the line buffer holds it.
    if (!context.time_rules.admits(timestamp_, record.substr(0, std::min(record.size(), shown_length)))) {
      return RecordVerdict::skip(SkipReason::minute_rules);
    }
    LcdFindings found;
    if (read_lcd_elements(fields, options_.lcd_units, options_.sea_level, observation_, found) != LcdStatus::ok) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error);
    }
    set_timestamp_time(timestamp_, observation_);
    note_findings(found, context.input);
    return RecordVerdict::keep(fields[LcdColumn::report_type] == "FM-16" ? ReportKind::special : ReportKind::routine);
  }

  Observation& observation() override { return observation_; }
  std::vector<std::string> findings() const override { return lcd_warning_lines(findings_, options_.lcd_units); }

 private:
  void note_findings(const LcdFindings& found, const RecordSource& input) {
    if (found.suspect_values > 0 && findings_.suspect_values == 0) {
      findings_.first_suspect_file = input.name();
      findings_.first_suspect_line = input.line_number();
    }
    findings_.suspect_values += found.suspect_values;
    if (contradiction_seen_ || !found.station_pressure_read ||
        !contradicts_units(found.station_pressure, options_.lcd_units)) {
      return;
    }
    contradiction_seen_ = true;
    findings_.contradictions.push_back({input.name(), input.line_number(), found.station_pressure});
  }

  ReaderOptions options_;
  Observation observation_;  // never cleared between rows
  LcdColumns columns_;       // from the file's first line
  std::vector<std::string_view> split_;  // the fields of a row
  std::string timestamp_ = std::string(12, ' ');
  bool contradiction_seen_ = false;      // this file has shown a unit contradiction
  LcdScanFindings findings_;
};

}  // namespace

std::unique_ptr<InputReader> make_lcd_reader(const ReaderOptions& options) {
  return std::make_unique<LcdReader>(options);
}

}  // namespace obs
