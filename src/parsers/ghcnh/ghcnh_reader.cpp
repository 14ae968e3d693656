// The reader of GHCNh files: the header line names the columns, then one row
// a line. A row of another field count than the header is a failed read; the
// header repeated (the last line of a period-of-record file) is passed over;
// summaries are skipped; the row's time (UTC) goes through the minute rules
// and the elements of a row kept into the observation, its kind ranking it
// within its hour.
#include "parsers/ghcnh/ghcnh_reader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "parsers/ghcnh/ghcnh_columns.h"
#include "parsers/ghcnh/ghcnh_driver.h"
#include "parsers/ghcnh/ghcnh_row.h"
#include "parsers/ghcnh/ghcnh_split.h"
#include "parsers/out_of_range.h"
#include "parsers/record_station_texts.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

constexpr std::size_t shown_length = 700;  // of a row whose time cannot be used

std::optional<float> decimal(std::string_view text) {
  float value = 0.0f;
  if (!read_plain_decimal(text, 0, value)) return std::nullopt;
  return value;
}

class GhcnhReader final : public InputReader {
 public:
  explicit GhcnhReader(const ReaderOptions& options) : options_(options) {}

  // The header line. A file without one, or whose rows give no time, cannot be read.
  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    out_of_range_.start_file();
    rejections_.start_file();
    station_ = StationReport();
    station_read_ = false;
    std::string_view record;
    if (!input.next(record)) return std::nullopt;
    if (holds_carriage_return(record)) return ReadFault{ReadErrorKind::conversion_error, std::string(carriage_return_hint)};
    std::optional<GhcnhColumns> columns = locate_ghcnh_columns(record);
    if (!columns) {
      const std::string hint = keyword_hint(context.hints.other_format_of(record, ghcnh_driver()));
      return ReadFault{ReadErrorKind::conversion_error,
                       hint.empty() ? "it is not a GHCNh header line (STATION or Station_ID, ..., temperature, ...)"
                                    : hint};
    }
    if (!columns->has_time()) {
      return ReadFault{ReadErrorKind::conversion_error, "the header line names no DATE, nor Year to Minute"};
    }
    columns_ = std::move(*columns);
    header_.assign(trim_right(record));
    return std::nullopt;
  }

  RecordVerdict take(std::string_view record, ReadContext&) override {
    if (trim_right(record).size() == 0) return RecordVerdict::skip(SkipReason::blank);
    if (trim_right(record) == header_) return RecordVerdict::skip(SkipReason::column_names);
    split_ghcnh_line(record, fields_);
    if (fields_.size() != columns_.field_count) {
      const std::string count = std::to_string(fields_.size()) + (fields_.size() == 1 ? " field" : " fields");
      return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                 "the row has " + count + ", the header line " + std::to_string(columns_.field_count));
    }
    const GhcnhRowKind kind = ghcnh_row_kind(GhcnhRow{columns_, fields_});
    if (kind == GhcnhRowKind::summary) return RecordVerdict::skip(SkipReason::summary);
    if (!ghcnh_timestamp(GhcnhRow{columns_, fields_}, timestamp_)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, "the row holds no date and time");
    }
    return RecordVerdict::timed(timestamp_, kind == GhcnhRowKind::special ? ReportKind::special : ReportKind::routine,
                                record.substr(0, std::min(record.size(), shown_length)));
  }

  // The elements of the row that take() found timed, at the time the minute rules made of it.
  RecordVerdict read_at(std::string_view timestamp, ReadContext& context) override {
    const GhcnhRow row{columns_, fields_};
    GhcnhRowNotes notes;
    notes.wants_pressures = carried_.wants_pressures();
    if (!read_ghcnh_elements(row, options_.sea_level(), observation_, notes, options_.altimeter_elevation)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, notes.fault);
    }
    set_timestamp_time(timestamp, observation_);
    out_of_range_.note(notes.out_of_range, context.input);
    rejections_.note(notes.rejected, context.input);
    if (!station_read_) read_station(row);
    carried_.count(observation_, notes.pressures);
    return RecordVerdict::keep(timestamp_);
  }

  Observation& observation() override { return observation_; }

  std::vector<std::string> findings() const override {
    std::vector<std::string> lines = out_of_range_.warning_lines();
    for (std::string& line : rejections_.warning_lines()) lines.push_back(std::move(line));
    return lines;
  }

  StationReport station() const override { return station_; }

  // Under stnprs a row's altimeter setting gives the station pressure it lacks.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    return carried_.cause(element, {options_.sea_level(), true, options_.altimeter_elevation.has_value()}, "rows");
  }

  // The STATION (or Station_ID) and the position of the row last taken. Rows
  // of one station repeat the same texts: they are read again only when they change.
  RecordStation record_station() const override {
    const GhcnhRow row{columns_, fields_};
    return last_station_.read(row.raw_text(GhcnhField::station_id), row.raw_text(GhcnhField::latitude),
                              row.raw_text(GhcnhField::longitude));
  }

 private:
  // The station columns of the file's first row kept.
  void read_station(const GhcnhRow& row) {
    station_read_ = true;
    station_.identity = std::string(row.text(GhcnhField::station_id));
    station_.name = std::string(row.text(GhcnhField::station_name));
    station_.latitude = decimal(row.text(GhcnhField::latitude));
    station_.longitude = decimal(row.text(GhcnhField::longitude));
    station_.elevation = decimal(row.text(GhcnhField::elevation));
  }

  ReaderOptions options_;
  Observation observation_;  // never cleared between rows
  GhcnhColumns columns_;     // from the file's header line
  std::string header_;       // that line, to pass over where it is repeated
  std::vector<std::string_view> fields_;  // of the current row
  std::string timestamp_ = std::string(12, ' ');
  OutOfRangeValues out_of_range_;
  OutOfRangeValues rejections_{"rejected by quality codes"};
  CarriedElements carried_;  // what the rows kept carry
  bool station_read_ = false;
  StationReport station_;
  mutable RecordStationTexts last_station_;  // a cache: record_station() reads only what changed
};

}  // namespace

std::unique_ptr<InputReader> make_ghcnh_reader(const ReaderOptions& options) {
  return std::make_unique<GhcnhReader>(options);
}

}  // namespace obs
