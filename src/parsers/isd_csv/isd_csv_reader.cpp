// The reader of global-hourly CSV files: the first line names the columns,
// then one ISD record a row. A row of another field count than the header is
// a failed read; daily and monthly summaries are skipped; the row's time
// (UTC) goes through the minute rules, and the elements of a row kept are
// decoded as the ISD reader decodes a record's groups, its report type
// ranking it within its hour.
#include "parsers/isd_csv/isd_csv_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "parsers/isd_csv/isd_csv_columns.h"
#include "parsers/isd_csv/isd_csv_driver.h"
#include "parsers/isd_csv/isd_csv_fields.h"
#include "parsers/isd_csv/isd_csv_record.h"
#include "parsers/month_message.h"
#include "parsers/out_of_range.h"
#include "parsers/record_station_texts.h"
#include "parsers/report_kind.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

constexpr std::size_t shown_length = 700;  // of a row whose time cannot be used
constexpr std::size_t usaf_length = 6;      // STATION: the USAF number, then the WBAN number

class IsdCsvReader final : public InputReader {
 public:
  explicit IsdCsvReader(const ReaderOptions& options) : options_(options) {}

  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    out_of_range_.start_file();
    announced_month_.clear();
    station_ = StationReport();
    station_read_ = false;
    std::string_view record;
    if (!input.next(record)) return std::nullopt;
    if (holds_carriage_return(record)) return ReadFault{ReadErrorKind::conversion_error, std::string(carriage_return_hint)};
    std::optional<IsdCsvColumns> columns = locate_isd_csv_columns(record);
    if (!columns) {
      const std::string hint = keyword_hint(context.hints.other_format_of(record, isd_csv_driver()));
      return ReadFault{ReadErrorKind::conversion_error,
                       hint.empty() ? "it is not a global-hourly header line (STATION, DATE, REPORT_TYPE, WND, CIG, "
                                      "TMP, DEW, SLP, ...)"
                                    : hint};
    }
    columns_ = *columns;
    return std::nullopt;
  }

  RecordVerdict take(std::string_view record, ReadContext& context) override {
    if (trim_right(record).size() == 0) return RecordVerdict::skip(SkipReason::blank);
    if (!split_isd_csv_line(record, fields_, unquoted_)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, "a quoted field of the row does not end");
    }
    if (fields_.size() != columns_.field_count) {
      const std::string count = std::to_string(fields_.size()) + (fields_.size() == 1 ? " field" : " fields");
      return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                 "the row has " + count + ", the header line " + std::to_string(columns_.field_count));
    }
    const std::string_view type = trim_blanks(fields_[columns_[IsdCsvColumn::report_type]]);
    if (type == "SOD" || type == "SOM") return RecordVerdict::skip(SkipReason::summary);
    if (!isd_csv_timestamp(fields_[columns_[IsdCsvColumn::date]], timestamp_)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, "the field DATE holds no date and time");
    }
    announce_month(context);
    return RecordVerdict::timed(timestamp_, report_kind_of(type),
                                record.substr(0, std::min(record.size(), shown_length)));
  }

  // The elements of the row that take() found timed, at the time the minute rules made of it.
  RecordVerdict read_at(std::string_view timestamp, ReadContext& context) override {
    IsdCsvRowNotes notes;
    notes.wants_pressures = carried_.wants_pressures();
    if (!elements_.read(fields_, columns_, options_.sea_level(), observation_, notes, options_.altimeter_elevation)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error, notes.fault);
    }
    set_timestamp_time(timestamp, observation_);
    out_of_range_.note(notes.out_of_range, context.input);
    read_station();
    carried_.count(observation_, notes.pressures);
    return RecordVerdict::keep(timestamp_);
  }

  Observation& observation() override { return observation_; }
  std::vector<std::string> findings() const override { return out_of_range_.warning_lines(); }
  // Under stnprs a row's altimeter setting gives the station pressure MA1 lacks.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    return carried_.cause(element, {options_.sea_level(), true, options_.altimeter_elevation.has_value()}, "rows");
  }
  StationReport station() const override { return station_; }

  // The STATION and the position of the row last taken. Rows of one station
  // repeat the same texts: they are read again only when they change.
  RecordStation record_station() const override {
    return last_station_.read(raw_field(IsdCsvColumn::station), raw_field(IsdCsvColumn::latitude),
                              raw_field(IsdCsvColumn::longitude));
  }

 private:
  // A column of the current row as the row gives it; empty for a column the file lacks.
  std::string_view raw_field(IsdCsvColumn column) const {
    const std::size_t at = columns_[column];
    return at < fields_.size() ? fields_[at] : std::string_view{};
  }
  // That column, blanks around it dropped.
  std::string_view field(IsdCsvColumn column) const { return trim_blanks(raw_field(column)); }

  // Once a month, as for ISD records: the first row of day 01, hour 00.
  void announce_month(ReadContext& context) {
    if (!starts_a_month(timestamp_) || timestamp_.compare(0, 6, announced_month_) == 0) return;
    announced_month_.assign(timestamp_, 0, 6);
    const std::string_view station = trim_blanks(fields_[columns_[IsdCsvColumn::station]]);
    write_month_message(station.substr(0, usaf_length), station.substr(std::min(station.size(), usaf_length)),
                        timestamp_, context.messages.console);
  }

  // The station of the file's first row kept, the position of the last one
  // (the rows of one station may give several).
  void read_station() {
    if (!station_read_) {
      station_read_ = true;
      station_.identity = std::string(field(IsdCsvColumn::station));
      station_.name = std::string(field(IsdCsvColumn::name));
    }
    station_.latitude = latitude_.read(raw_field(IsdCsvColumn::latitude));
    station_.longitude = longitude_.read(raw_field(IsdCsvColumn::longitude));
    station_.elevation = elevation_.read(raw_field(IsdCsvColumn::elevation));
  }

  ReaderOptions options_;
  Observation observation_;  // never cleared between rows
  IsdCsvColumns columns_;    // from the file's header line
  std::vector<std::string_view> fields_;  // of the current row
  std::string unquoted_;                  // its fields that held a doubled quote
  IsdCsvElements elements_;
  std::string timestamp_ = std::string(12, ' ');
  std::string announced_month_;  // YYYYMM of the last day-01-hour-00 message
  OutOfRangeValues out_of_range_;
  CarriedElements carried_;  // what the rows kept carry
  bool station_read_ = false;
  StationReport station_;
  mutable RecordStationTexts last_station_;  // a cache: record_station() reads only what changed
  // read_station()'s own: record_station() tells the check whether its row
  // repeats the row it was asked about before, so nothing else asks it.
  RepeatedDecimal latitude_;
  RepeatedDecimal longitude_;
  RepeatedDecimal elevation_;
};

}  // namespace

std::unique_ptr<InputReader> make_isd_csv_reader(const ReaderOptions& options) {
  return std::make_unique<IsdCsvReader>(options);
}

}  // namespace obs
