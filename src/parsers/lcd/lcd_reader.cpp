// The reader of LCD files: the first line names the columns, then one row a
// line; summary rows skipped, the DATE through the minute rules, and the
// elements of a row that is kept. Suspect values and rows whose station
// pressure contradicts the keyword's units are gathered for the run's warnings.
#include "parsers/lcd/lcd_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "records/ascii_text.h"
#include "records/decimal_text.h"
#include "parsers/lcd/lcd_driver.h"
#include "parsers/lcd/lcd_keywords.h"
#include "parsers/lcd/lcd_record.h"
#include "parsers/lcd/lcd_split.h"
#include "parsers/lcd/lcd_warnings.h"
#include "parsers/record_station_texts.h"

namespace obs {

namespace {

constexpr std::size_t shown_length = 700;  // of a row whose time cannot be used

// The columns that state the station, where a file has them.
enum StationColumn : std::size_t { station_id, latitude, longitude, elevation, station_name, station_columns };
constexpr std::array<std::string_view, station_columns> station_column_names = {"STATION", "LATITUDE", "LONGITUDE",
                                                                                 "ELEVATION", "NAME"};

// The fields of a line, quoted or not, blanks around them dropped.
std::vector<std::string_view> all_fields(std::string_view line) {
  std::vector<std::string_view> fields(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
  fields.resize(split_lcd_fields_general(line, fields.size(), fields.data()));
  for (std::string_view& field : fields) field = trim_blanks(field);
  return fields;
}

// A field that is a decimal number, white space before it passed over.
std::optional<float> decimal(std::string_view field) { return decimal_float(trim_left_white_space(field)); }

class LcdReader final : public LcdRowReader {
 public:
  explicit LcdReader(const ReaderOptions& options) : options_(options), units_(lcd_units_of(options.variant)) {}

  // A file without a DATE column cannot be read. An empty file has no rows
  // either. A column-name line that holds a CR is a file whose lines end in CR
  // alone: every row would be part of it.
  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    columns_ = LcdColumns();
    contradiction_seen_ = false;
    findings_.out_of_range.start_file();
    station_columns_.fill(-1);
    station_wanted_ = 0;
    station_ = StationReport();
    station_read_ = false;
    station_pressure_.reset();
    std::string_view record;
    if (!input.next(record)) return std::nullopt;
    if (holds_carriage_return(record)) return ReadFault{ReadErrorKind::conversion_error, std::string(carriage_return_hint)};
    if (locate_lcd_columns(record, columns_) != LcdHeaderStatus::ok) {
      return ReadFault{ReadErrorKind::conversion_error, keyword_hint(context.hints.other_format_of(record, lcd_driver()))};
    }
    // Column names without an element column are no LCD file (NCEI's
    // global-hourly CSV names STATION and DATE too): read, every hour would be missing.
    if (!has_element_columns(columns_)) {
      const std::string hint = keyword_hint(context.hints.other_format_of(record, lcd_driver()));
      return ReadFault{ReadErrorKind::conversion_error,
                       hint.empty() ? "its column names hold no element column of an LCD file (HourlyDryBulbTemperature, ...)"
                                    : hint};
    }
    locate_station_columns(record);
    return std::nullopt;
  }

  RecordVerdict take(std::string_view record, ReadContext&) override {
    if (trim_right(record).size() == 0) return RecordVerdict::skip(SkipReason::blank);
    fields_ = split_lcd_row(record, columns_, split_);
    const LcdFields& fields = fields_;
    if (!has_every_column(fields, columns_)) {
      // Read from the wrong columns otherwise: a failed read naming both counts.
      return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                 "the row has " + std::to_string(fields.count) + " fields, the column-name line " +
                                     std::to_string(columns_.field_count));
    }
    record_ = record;
    if (!station_read_) read_station();
    if (is_summary_row(fields)) return RecordVerdict::skip(SkipReason::summary);
    if (!lcd_timestamp(fields[LcdColumn::date], timestamp_)) return RecordVerdict::fail(ReadErrorKind::conversion_error);
    // An unusable time shows the row as far as the line buffer holds it.
    return RecordVerdict::timed(timestamp_, lcd_report_kind(fields),
                                record.substr(0, std::min(record.size(), shown_length)));
  }

  RecordVerdict read_at(std::string_view timestamp, ReadContext& context) override {
    LcdFindings found;
    switch (read_lcd_elements(fields_, units_, options_.sea_level(), observation_, found,
                              options_.altimeter_elevation)) {
      case LcdStatus::ok:
        break;
      case LcdStatus::not_a_number:
        return RecordVerdict::fail(ReadErrorKind::conversion_error);
      case LcdStatus::unknown_sky_layer:
        return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                   "the sky condition holds the layer " + std::string(found.unknown_sky_layer) +
                                       ", which the LCD format does not list");
    }
    set_timestamp_time(timestamp, observation_);
    note_findings(found, context.input);
    station_pressure_ = found.station_pressure_read ? std::optional<float>(found.station_pressure) : std::nullopt;
    carried_.count(observation_, carried_.wants_pressures() ? lcd_carried_pressures(fields_) : RecordPressures{});
    return RecordVerdict::keep(timestamp_);
  }

  Observation& observation() override { return observation_; }
  std::vector<std::string> findings() const override { return lcd_warning_lines(findings_, units_); }
  // STATION and NAME of the file's first row, the position of the row last
  // taken (asked before the next row is taken).
  StationReport station() const override {
    StationReport report = station_;
    if (!station_read_) return report;
    const StationFields fields = station_fields();
    report.latitude = decimal(fields[latitude]);
    report.longitude = decimal(fields[longitude]);
    report.elevation = decimal(fields[elevation]);
    return report;
  }

  // Pressures in the other units than the keyword's are out of range: the
  // keyword of the files' units takes them. Under stnprs a row's altimeter
  // setting gives the station pressure it lacks.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    if (element == WholeElement::pressure && !findings_.contradictions.empty()) {
      const bool metric = units_ == LcdUnits::metric;
      return {std::string("the rows carry their pressures in ") +
                  (metric ? "inches of mercury, which format keyword " : "hectopascals, which format keyword ") +
                  std::string(lcd_keyword(metric ? LcdUnits::standard : LcdUnits::metric)) + " reads",
              true};
    }
    return carried_.cause(element, {options_.sea_level(), true, options_.altimeter_elevation.has_value()}, "rows");
  }

  // The STATION and the position of the row last taken. Rows of one station
  // repeat the same texts: they are read again only when they change.
  RecordStation record_station() const override {
    if (station_columns_[station_id] < 0) return {};
    const StationFields fields = station_fields(false);  // the cache drops the blanks of a changed text only
    return last_station_.read(fields[station_id], fields[latitude], fields[longitude]);
  }

  bool metar() const override { return fields_[LcdColumn::report_type] == "FM-15"; }
  std::string_view remark() const override { return lcd_remark(fields_); }
  std::optional<float> station_pressure() const override { return station_pressure_; }

 private:
  void locate_station_columns(std::string_view names) {
    if (names.starts_with(utf8_byte_order_mark)) names.remove_prefix(utf8_byte_order_mark.size());
    const std::vector<std::string_view> fields = all_fields(names);
    for (std::size_t k = 0; k < fields.size(); ++k) {
      for (std::size_t c = 0; c < station_columns; ++c) {
        if (fields[k] == station_column_names[c] && station_columns_[c] < 0) station_columns_[c] = static_cast<int>(k);
      }
    }
    for (const int position : station_columns_) {
      if (position >= 0) station_wanted_ = std::max(station_wanted_, static_cast<std::size_t>(position) + 1);
    }
    station_split_.resize(station_wanted_);
  }

  // The station columns of the row last taken, blanks around them dropped
  // unless not `trimmed`; empty where the file has no such column or the row
  // ends before it.
  using StationFields = std::array<std::string_view, station_columns>;
  // They lie before the columns of the elements, in the row's own split, in
  // the files NCEI hands out; a row is split again for them only where not.
  StationFields station_fields(bool trimmed = true) const {
    StationFields texts{};
    const bool in_row_split = station_wanted_ <= columns_.wanted;
    const std::size_t split = in_row_split ? std::min(fields_.count, station_wanted_)
                                           : split_lcd_fields_general(record_, station_wanted_, station_split_.data());
    const std::vector<std::string_view>& fields = in_row_split ? split_ : station_split_;
    for (std::size_t c = 0; c < station_columns; ++c) {
      const int position = station_columns_[c];
      if (position >= 0 && static_cast<std::size_t>(position) < split) {
        const std::string_view text = fields[static_cast<std::size_t>(position)];
        texts[c] = trimmed ? trim_blanks(text) : text;
      }
    }
    return texts;
  }

  // STATION and NAME of the file's first row.
  void read_station() {
    station_read_ = true;
    const StationFields fields = station_fields();
    station_.identity = std::string(fields[station_id]);
    station_.name = std::string(fields[station_name]);
  }

  void note_findings(const LcdFindings& found, const RecordSource& input) {
    if (found.suspect_values > 0 && findings_.suspect_values == 0) {
      findings_.first_suspect_file = input.name();
      findings_.first_suspect_line = input.line_number();
    }
    findings_.suspect_values += found.suspect_values;
    findings_.out_of_range.note(found.implausible_values, input, found.first_implausible_column,
                                found.first_implausible);
    if (contradiction_seen_ || !found.station_pressure_read ||
        !contradicts_units(found.station_pressure, units_)) {
      return;
    }
    contradiction_seen_ = true;
    findings_.contradictions.push_back({input.name(), input.line_number(), found.station_pressure});
  }

  ReaderOptions options_;
  LcdUnits units_;  // of the keyword
  Observation observation_;  // never cleared between rows
  LcdColumns columns_;       // from the file's first line
  std::vector<std::string_view> split_;  // the fields of a row
  std::string timestamp_ = std::string(12, ' ');  // of the row last taken, as it gives it
  LcdFields fields_;                     // of the row last taken, until the next one is split
  std::string_view record_;              // the row last taken, until the next one is read
  bool contradiction_seen_ = false;      // this file has shown a unit contradiction
  LcdScanFindings findings_;
  CarriedElements carried_;              // what the rows kept carry
  std::array<int, station_columns> station_columns_{};  // -1 where the file has no such column
  std::size_t station_wanted_ = 0;       // fields split from a row for them: up to the last
  mutable std::vector<std::string_view> station_split_;  // those fields of a row
  bool station_read_ = false;            // from this file's first row
  StationReport station_;                // STATION and NAME of this file's first row
  std::optional<float> station_pressure_;  // of the row last kept, in the file's unit
  mutable RecordStationTexts last_station_;  // a cache: record_station() reads only what changed
};

}  // namespace

std::unique_ptr<InputReader> make_lcd_reader(const ReaderOptions& options) {
  return std::make_unique<LcdReader>(options);
}

std::unique_ptr<LcdRowReader> make_lcd_row_reader(const ReaderOptions& options) {
  return std::make_unique<LcdReader>(options);
}

}  // namespace obs
