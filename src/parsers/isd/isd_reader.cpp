// The reader of ISD archive records: no heading, one record a line; daily and
// monthly summaries skipped, the record's time (UTC) handed to the scan's
// minute rules, then the record read into the observation.
#include "parsers/isd/isd_reader.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "parsers/isd/isd_driver.h"
#include "parsers/isd/isd_record.h"
#include "parsers/isd_groups/isd_additional_groups.h"
#include "parsers/month_message.h"
#include "parsers/out_of_range.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// The control section's fields of the station, 1-based columns.
constexpr std::size_t control_length = 60;
constexpr std::size_t identity_column = 5;   // USAF and WBAN numbers, 11 characters
constexpr std::size_t identity_width = 11;
constexpr std::size_t usaf_width = 6;
constexpr std::size_t latitude_column = 29;  // +DDddd, thousandths of a degree
constexpr std::size_t longitude_column = 35; // +DDDddd
constexpr std::size_t position_width = 13;   // latitude and longitude
constexpr std::size_t elevation_column = 47; // +MMMM, metres
constexpr float thousandths = 1000.0f;

// A control field of the station: column, width, the value that means missing, the scale.
struct ControlField {
  std::size_t column;
  std::size_t width;
  int missing;
  float scale;
};
constexpr ControlField latitude_field{latitude_column, 6, 99999, thousandths};
constexpr ControlField longitude_field{longitude_column, 7, 999999, thousandths};
constexpr ControlField elevation_field{elevation_column, 5, 9999, 1.0f};

// A signed number of the control section, none when missing or not a number.
std::optional<float> signed_field(std::string_view control, const ControlField& field) {
  if (control.size() < field.column - 1 + field.width) return std::nullopt;
  std::string_view text = control.substr(field.column - 1, field.width);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
  int value = 0;
  if (!read_plain_integer(text, value) || value == field.missing) return std::nullopt;
  return static_cast<float>(value) / field.scale;
}

class IsdReader final : public IsdRecordReader {
 public:
  explicit IsdReader(const ReaderOptions& options) : options_(options) {}

  // No heading: a look at the first line, for the keyword hint. A line longer
  // than a record can be is refused before it is held whole, unless the first
  // line shows another format, whose lines may be longer: it then reaches the
  // record check and fails with the hint.
  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    announced_month_.clear();
    station_control_.clear();
    other_format_ = context.hints.other_format_of(input.peek_line(), isd_driver());
    hint_ = keyword_hint(other_format_);
    context.notes.other_format = other_format_;
    if (!other_format_) input.set_longest_line(isd_longest_record);
    out_of_range_.start_file();
    return std::nullopt;
  }

  RecordVerdict take(std::string_view record, ReadContext& context) override {
    if (trim_right(record).size() == 0) return RecordVerdict::skip(SkipReason::blank);
    IsdControl control;
    if (const IsdStatus status = read_isd_control(record, control); status != IsdStatus::ok) {
      if (status == IsdStatus::wrong_length) {
        return RecordVerdict::fail(ReadErrorKind::conversion_error, isd_length_detail(record, control));
      }
      return fail(status);
    }
    if (station_control_.empty()) station_control_.assign(record.substr(0, control_length));
    record_ = record;
    if (control.summary) return RecordVerdict::skip(SkipReason::summary);
    metar_ = control.metar;
    timestamp_.assign(control.timestamp);
    // Once a month: the first record of day 01, hour 00 announces it.
    if (starts_a_month(timestamp_) && timestamp_.compare(0, 6, announced_month_) != 0) {
      announced_month_.assign(timestamp_, 0, 6);
      write_month_message(control.station, control.wban, timestamp_, context.messages.console);
    }
    return RecordVerdict::timed(timestamp_, control.kind, record);
  }

  RecordVerdict read_at(std::string_view timestamp, ReadContext& context) override {
    IsdOutOfRange out_of_range;
    RecordPressures pressures;
    const IsdStatus status = read_isd_record(record_, timestamp, {options_.sea_level(), options_.altimeter_elevation},
                                             observation_, out_of_range,
                                             carried_.wants_pressures() ? &pressures : nullptr);
    if (status == IsdStatus::unsplit_groups) return unsplit_section(record_);
    if (status != IsdStatus::ok) return fail(status);
    out_of_range_.note(out_of_range.count, context.input, out_of_range.element, out_of_range.text);
    carried_.count(observation_, pressures);
    return RecordVerdict::keep(timestamp_);
  }

  Observation& observation() override { return observation_; }
  std::vector<std::string> findings() const override { return out_of_range_.warning_lines(); }
  // Under stnprs a record's altimeter setting gives the station pressure MA1 lacks.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    return carried_.cause(element, {options_.sea_level(), true, options_.altimeter_elevation.has_value()}, "records");
  }

  // The USAF and WBAN numbers and the position of the record last taken.
  // Records of one station repeat the same texts: they are read again only
  // when they change.
  RecordStation record_station() const override {
    if (record_.size() < control_length) return {};
    const std::string_view identity = record_.substr(identity_column - 1, identity_width);
    const std::string_view position = record_.substr(latitude_column - 1, position_width);
    const bool unchanged =
        equal_inline(identity, last_station_.identity_text) && equal_inline(position, last_station_.position_text);
    if (!unchanged) {
      last_station_.identity_text.assign(identity);
      last_station_.position_text.assign(position);
      last_station_.identity.assign(identity.substr(0, usaf_width));
      last_station_.identity += ' ';
      last_station_.identity += identity.substr(usaf_width);
      last_station_.latitude = signed_field(record_, latitude_field);
      last_station_.longitude = signed_field(record_, longitude_field);
    }
    return {last_station_.identity, last_station_.latitude, last_station_.longitude, unchanged};
  }

  // The USAF and WBAN numbers of the file's first record (a summary too), a
  // blank between, and the position of the record last taken (asked before
  // the next one is read).
  StationReport station() const override {
    StationReport report;
    if (station_control_.empty()) return report;
    report.identity = station_control_.substr(identity_column - 1, usaf_width);
    report.identity += ' ';
    report.identity += station_control_.substr(identity_column - 1 + usaf_width, identity_width - usaf_width);
    report.latitude = signed_field(record_, latitude_field);
    report.longitude = signed_field(record_, longitude_field);
    report.elevation = signed_field(record_, elevation_field);
    return report;
  }

  bool metar() const override { return metar_; }

 private:
  // A failed read, with a hint at the keyword when the file's first line shows another format.
  RecordVerdict fail(IsdStatus status) const {
    return RecordVerdict::fail(
        status == IsdStatus::too_short ? ReadErrorKind::end_of_file : ReadErrorKind::conversion_error,
        hint_);
  }

  // The failed read of an additional section that does not split into groups.
  RecordVerdict unsplit_section(std::string_view record) const {
    const auto length = static_cast<std::size_t>(digits_value(record.substr(0, 4)));  // checked as the record was read
    const IsdGroups groups = find_isd_groups(record.substr(isd_mandatory_length, length));
    const std::string identifier(groups.unsplit_identifier);
    std::string detail = groups.runs_past
                             ? "the group " + identifier + " runs past the end of the additional section"
                             : "the additional section holds the group identifier " + identifier +
                                   ", which the ISD format does not list";
    if (!hint_.empty()) detail += "; " + hint_;
    return RecordVerdict::fail(ReadErrorKind::conversion_error, detail);
  }

  ReaderOptions options_;
  Observation observation_;      // never cleared between records
  std::string timestamp_ = std::string(12, ' ');  // of the record last taken, as it gives it
  std::string_view record_;      // the record last taken, until the next one is read
  // The station of the record last asked for, and the texts it was read from.
  struct LastStation {
    std::string identity_text;  // USAF and WBAN numbers as the record gives them
    std::string position_text;  // latitude and longitude as the record gives them
    std::string identity;       // the USAF and WBAN numbers, a blank between
    std::optional<float> latitude;
    std::optional<float> longitude;
  };
  mutable LastStation last_station_;  // a cache: record_station() reads only what changed
  std::string announced_month_;  // YYYYMM of the last day-01-hour-00 message
  std::string station_control_;  // of the file's first record
  bool metar_ = false;           // the record last taken is a METAR
  const FormatDriver* other_format_ = nullptr;  // the first line's, when it shows another format
  std::string hint_;                         // its keyword hint, empty for none
  OutOfRangeValues out_of_range_;  // values outside the format's MIN and MAX, taken as missing
  CarriedElements carried_;        // what the records kept carry
};

}  // namespace

std::unique_ptr<InputReader> make_isd_reader(const ReaderOptions& options) {
  return std::make_unique<IsdReader>(options);
}

std::unique_ptr<IsdRecordReader> make_isd_record_reader(const ReaderOptions& options) {
  return std::make_unique<IsdReader>(options);
}

}  // namespace obs
