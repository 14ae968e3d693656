// The reader of comma-delimited QCLCD files: five heading lines (the first
// gives the month and year every observation is dated by), then lines of
// column names and observations; an observation is kept when its report
// type is "AA".
#include "parsers/comma/comma_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/time_checks.h"
#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_driver.h"
#include "parsers/comma/comma_fields.h"
#include "parsers/comma_scan.h"
#include "parsers/out_of_range.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"
#include "records/free_format.h"

namespace obs {

namespace {

// These files give a pressure only where the pressure keyword names the one it
// takes (stnprs, slpprs); under every other keyword their pressure is missing.
bool keeps_pressure(PressureKeyword keyword) {
  return keyword == PressureKeyword::stnprs || keyword == PressureKeyword::slpprs;
}

constexpr std::size_t line_length = 700;  // characters of a line that are read
constexpr int heading_lines_after_first = 4;
constexpr std::size_t station_column = 19;  // of the second heading line, 9 characters
constexpr std::size_t station_width = 9;
// The heading lines that state the station: "Station Location: NAME (WBAN)",
// "Lat: 41.328", "Lon: -72.049" (decimal degrees).
constexpr std::string_view station_label = "Station Location:";
constexpr std::string_view latitude_label = "Lat:";
constexpr std::string_view longitude_label = "Lon:";
constexpr std::string_view elevation_label = "Elev:";
constexpr std::string_view station_column_name = "WBAN";  // "Elev: 5 ft. above sea level"
constexpr float metres_per_foot = 0.3048f;
// The column names of the newer files NCEI hands out, which a file without
// its heading lines and column names is read by.
constexpr std::string_view newer_column_names =
    "WBAN,Date,Time,StationType,SkyCondition,SkyConditionFlag,Visibility,VisibilityFlag,WeatherType,"
    "WeatherTypeFlag,DryBulbFarenheit,DryBulbFarenheitFlag,DryBulbCelsius,DryBulbCelsiusFlag,WetBulbFarenheit,"
    "WetBulbFarenheitFlag,WetBulbCelsius,WetBulbCelsiusFlag,DewPointFarenheit,DewPointFarenheitFlag,"
    "DewPointCelsius,DewPointCelsiusFlag,RelativeHumidity,RelativeHumidityFlag,WindSpeed,WindSpeedFlag,"
    "WindDirection,WindDirectionFlag,ValueForWindCharacter,ValueForWindCharacterFlag,StationPressure,"
    "StationPressureFlag,PressureTendency,PressureTendencyFlag,PressureChange,PressureChangeFlag,"
    "SeaLevelPressure,SeaLevelPressureFlag,RecordType,RecordTypeFlag,HourlyPrecip,HourlyPrecipFlag,Altimeter,"
    "AltimeterFlag";

std::string_view text_after(std::string_view record, std::string_view label) {
  return record.starts_with(label) ? record.substr(label.size()) : std::string_view{};
}

// "GROTON-NEW LONDON AIRPORT (14707)": the name, and the WBAN number in the
// last parentheses as the station's identity.
void read_location(std::string_view location, StationReport& station) {
  location = trim_blanks(location);
  const std::size_t open = location.rfind('(');
  const std::size_t close = location.rfind(')');
  if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
    station.identity = std::string(trim_blanks(location.substr(open + 1, close - open - 1)));
    location = trim_blanks(location.substr(0, open));
  }
  station.name = std::string(location);
}

// A line of a heading (Month/Year, Station Location, Lat, Lon, Elev).
bool is_heading_line(std::string_view line) {
  for (const std::string_view label : {qclcd_month_year_label, station_label, latitude_label, longitude_label,
                                       elevation_label}) {
    if (line.starts_with(label)) return true;
  }
  return false;
}

// The WBAN number that leads an observation line.
std::string_view line_station(std::string_view record) { return trim_blanks(record.substr(0, record.find(','))); }

// A decimal number, blanks around it dropped; none when the text is not one.
std::optional<float> decimal_of(std::string_view text) {
  return decimal_float(trim_left_white_space(trim_blanks(text)));
}

// The decimal number after a label, none when there is no number there.
std::optional<float> decimal_after(std::string_view record, std::string_view label) {
  return decimal_of(text_after(record, label));
}

// Month and year, two-digit integer fields at the given columns; both or
// neither. The year's century is the two digits before it, where they are digits.
bool read_heading_date(std::string_view text, int month_column, int year_column, int& month, int& year,
                       std::optional<int>& century) {
  int month_read = 0;
  int year_read = 0;
  if (read_integer_field(columns(text, month_column, 2), 2, BlankMode::ignored, month_read) != FieldStatus::ok ||
      read_integer_field(columns(text, year_column, 2), 2, BlankMode::ignored, year_read) != FieldStatus::ok) {
    return false;
  }
  month = month_read;
  year = year_read;
  int century_read = 0;
  if (read_digits(columns(text, year_column - 2, 2), century_read)) century = century_read;
  return true;
}

// YYYYMMDDHHMM of an observation's time: the year as the line's own Date or
// the heading gives it in four digits, else its two-digit year as the
// calendar reads it.
void set_time_text(const Observation& observation, std::optional<int> line_year, std::string& text) {
  const auto put = [&text](std::size_t at, std::size_t width, int value) {
    for (std::size_t k = width; k-- > 0; value /= 10) text[at + k] = static_cast<char>('0' + value % 10);
  };
  text.resize(12);
  put(0, 4, line_year.value_or(full_year(observation.year)));
  put(4, 2, observation.month);
  put(6, 2, observation.day);
  put(8, 2, observation.hour);
  put(10, 2, observation.minute);
}

class CommaReader final : public InputReader {
 public:
  CommaReader(const ReaderOptions& options, bool headed) : options_(options), headed_(headed) {
    if (!keeps_pressure(options_.pressure)) carried_.take_no_pressure();
  }

  std::optional<ReadFault> read_heading(RecordSource& input, ReadContext& context) override {
    station_ = StationReport();
    kept_line_ = {};
    other_month_lines_ = 0;
    rows_before_names_ = 0;
    asked_field_.clear();  // each line of this file against its heading
    if (!headed_) {
      name_set_ = options_.variant == comma_older_names ? NameSet::older : NameSet::newer;
      if (name_set_ == NameSet::newer) take_column_names(locate_column_names(newer_column_names), newer_column_names);
      return std::nullopt;
    }
    std::string_view first_record;
    if (!input.next(first_record)) return ReadFault{ReadErrorKind::end_of_file, ""};
    if (std::optional<ReadFault> fault = read_heading_date(first_record, context)) return fault;
    name_set_ = options_.variant == comma_older_names ? NameSet::older : NameSet::newer;
    out_of_range_.start_file();

    std::string_view record;
    if (!input.next(record)) return ReadFault{ReadErrorKind::end_of_file, ""};
    const std::string station = fixed_length(record, station_column - 1 + station_width).substr(station_column - 1);
    if (record.starts_with(station_label)) read_location(text_after(record, station_label), station_);
    for (int skipped = 0; skipped < heading_lines_after_first - 1; ++skipped) {
      if (!input.next(record)) return ReadFault{ReadErrorKind::end_of_file, ""};
      if (record.starts_with(latitude_label)) station_.latitude = decimal_after(record, latitude_label);
      if (record.starts_with(longitude_label)) station_.longitude = decimal_after(record, longitude_label);
      if (record.starts_with(elevation_label)) read_elevation(text_after(record, elevation_label));
    }

    FreeFormatWriter message;
    message.text(" Processing station: ").text(station).text("; year").integer(heading_year_).text("; month: ");
    message.integer(heading_month_);
    message.write(context.messages.console);
    message.write(context.messages.run_report);
    return std::nullopt;
  }

  // The parser reads the record itself, unpadded: its fields lose their
  // trailing blanks, and blank padding holds no commas, so a padded line
  // would give the same fields.
  RecordVerdict take(std::string_view record, ReadContext& context) override {
    record = record.substr(0, std::min(record.size(), line_length));
    if (trim_right(record).size() < shortest_line) return short_line(record);
    // The heading of the next month of a file of months put one after the
    // other: passed over, its lines dated by their own Date.
    if (static_cast<unsigned char>(record[0]) >= 64) {
      if (is_heading_line(record)) return RecordVerdict::skip(SkipReason::column_names);
      const ColumnTable located = locate_column_names(record);
      if (std::string missing = missing_columns(located); !missing.empty()) {
        return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                   "the line is taken for column names, as it begins with \"" +
                                       std::string(1, record[0]) + "\", but it names no " + missing + " column");
      }
      take_column_names(located, record);
      return RecordVerdict::skip(SkipReason::column_names);
    }
    if (columns_.count > 0) {
      if (std::optional<RecordVerdict> fault = field_count_fault(record)) return *fault;
    } else if (record[0] >= '0' && record[0] <= '9' && rows_before_names_++ == 0) {
      first_row_before_names_line_ = context.input.line_number();
    }
    CommaLineRead read;
    switch (parse_comma_line(record, columns_, name_set_, options_.sea_level(), observation_, report_type_, read,
                             keeps_pressure(options_.pressure))) {
      case ParseStatus::ok:
        break;
      case ParseStatus::conversion_error:
        return RecordVerdict::fail(ReadErrorKind::conversion_error);
      case ParseStatus::unknown_sky_layer:
        return RecordVerdict::fail(ReadErrorKind::conversion_error,
                                   "the sky condition holds the layer " + std::string(read.unknown_sky_layer) +
                                       ", which the QCLCD format does not list");
    }
    observation_.year = heading_year_;
    observation_.month = heading_month_;
    line_year_ = heading_full_year_;
    if (name_set_ == NameSet::newer && !date_by_line(read.date_field, context)) {
      return RecordVerdict::fail(ReadErrorKind::conversion_error);
    }
    if (report_type_ != "AA") return RecordVerdict::skip(SkipReason::other_report_type);
    const std::string impossible = impossible_time(observation_.year, observation_.month, observation_.day,
                                                   observation_.hour, observation_.minute);
    if (!impossible.empty()) return RecordVerdict::fail(ReadErrorKind::conversion_error, impossible);
    if (!readable_ceiling_text(observation_.ceiling_text)) return RecordVerdict::fail(ReadErrorKind::conversion_error);
    out_of_range_.note(read.out_of_range, context.input);
    if (!keeps_pressure(options_.pressure)) {
      ++lines_kept_;
      station_pressure_lines_ += read.pressures.station ? 1 : 0;
      sea_level_pressure_lines_ += read.pressures.sea_level ? 1 : 0;
    }
    carried_.count(observation_, read.pressures);
    set_time_text(observation_, line_year_, time_);
    kept_line_ = record;
    if (station_.identity.empty() && wban_first_) station_.identity = std::string(line_station(record));  // no heading
    return RecordVerdict::keep(time_);
  }

  Observation& observation() override { return observation_; }
  void end_file(ReadContext& context) override {
    if (other_month_lines_ > 0) context.notes.findings.push_back(other_month_line(context.notes.name));
    // Rows before the column-name line have no columns to be read by: lost,
    // and told here where the file has column names after them (a file with
    // none is told by the warning of a file without observations).
    if (rows_before_names_ > 0 && columns_.count > 0) {
      context.notes.findings.push_back(
          "obs2samson: warning: " + std::to_string(rows_before_names_) +
          (rows_before_names_ == 1 ? " line of " : " lines of ") + context.notes.name +
          (rows_before_names_ == 1 ? " comes" : " come") + " before its column-name line and " +
          (rows_before_names_ == 1 ? "is" : "are") + " not read, the first at line " +
          std::to_string(first_row_before_names_line_));
    }
  }
  std::vector<std::string> findings() const override { return out_of_range_.warning_lines(); }
  // The heading's: WBAN number, name and position (elevation in metres).
  StationReport station() const override { return station_; }
  // The WBAN number of the line last kept, against the heading's.
  RecordStation record_station() const override {
    if (!wban_first_) return {};
    // Lines of one station begin with the same field: its blanks are dropped only when it changes.
    const bool unchanged = !asked_field_.empty() && kept_line_.starts_with(asked_field_);
    if (!unchanged) {
      asked_field_.assign(kept_line_.substr(0, kept_line_.find(',') + 1));  // with its comma
      asked_station_.assign(line_station(kept_line_));
    }
    return {asked_station_, std::nullopt, std::nullopt, unchanged};
  }

  // Only stnprs and slpprs keep the pressure of these files.
  MissingElementCause missing_element_cause(WholeElement element) const override {
    if (element != WholeElement::pressure || keeps_pressure(options_.pressure)) {
      return carried_.cause(element, {options_.sea_level(), false, false}, "lines");
    }
    const long station = station_pressure_lines_;
    const long sea_level = sea_level_pressure_lines_;
    if (lines_kept_ > 0 && station + sea_level == 0) return {"the records carry no pressure", false};
    const auto carried = [this](long lines, const char* pressure) {
      return lines == 0 ? std::string()
                        : std::string(" (the ") + pressure + ", " + share_of_records(lines, lines_kept_, "lines") + ")";
    };
    return {"comma-delimited input gives a pressure only under the pressure keyword stnprs" +
                carried(station, "station pressure") + " or slpprs" + carried(sea_level, "sea-level pressure"),
            true};
  }

 private:
  ColumnTable locate_column_names(std::string_view record) {
    padded_.assign(record);
    padded_.resize(line_length, ' ');
    return locate_columns(padded_, name_set_);
  }
  void take_column_names(const ColumnTable& located, std::string_view record) {
    columns_ = located;
    wban_first_ = trim_blanks(record.substr(0, record.find(','))) == station_column_name;
  }

  // "5 ft. above sea level": the number before the unit, in feet.
  void read_elevation(std::string_view text) {
    text = trim_blanks(text);
    if (const std::optional<float> feet = decimal_of(text.substr(0, text.find(' ')))) {
      station_.elevation = *feet * metres_per_foot;
    }
  }

  // The first heading line: "Month/Year: MM/YYYY" or its older form.
  std::optional<ReadFault> read_heading_date(std::string_view first_record, ReadContext& context) {
    const std::string first = fixed_length(first_record, 20);
    int month = 0;
    int year = 0;
    const auto hint = [&] {
      return keyword_hint(context.hints.other_format_of(first_record, comma_driver()));
    };
    std::optional<int> century;
    if (!obs::read_heading_date(first, 9, 14, month, year, century) &&
        !obs::read_heading_date(first, 13, 18, month, year, century)) {
      return ReadFault{ReadErrorKind::conversion_error, hint()};
    }
    if (month < 1 || month > 12) {
      std::string detail = impossible_time(year, month, 1, 0, 0);
      if (const std::string shown = hint(); !shown.empty()) detail += "; " + shown;
      return ReadFault{ReadErrorKind::conversion_error, detail};
    }
    heading_month_ = month;
    heading_year_ = year;
    heading_full_year_ = century ? std::optional<int>(*century * 100 + year) : std::nullopt;
    return std::nullopt;
  }

  // A line too short to be read is skipped, unless it begins as a row does
  // and has another field count than the column-name line: a row cut short.
  RecordVerdict short_line(std::string_view record) const {
    const std::string_view text = trim_left(record);
    if (columns_.count > 0 && !text.empty() && text.front() >= '0' && text.front() <= '9') {
      if (std::optional<RecordVerdict> fault = field_count_fault(record)) return *fault;
    }
    return RecordVerdict::skip(SkipReason::short_line);
  }

  // A row of another field count than the column-name line would be read from
  // the wrong columns: a failed read naming both counts.
  std::optional<RecordVerdict> field_count_fault(std::string_view record) const {
    const auto fields = static_cast<int>(count_commas(record).commas + 1);
    if (fields == columns_.count) return std::nullopt;
    return RecordVerdict::fail(ReadErrorKind::conversion_error,
                               "the row has " + std::to_string(fields) + (fields == 1 ? " field" : " fields") +
                                   ", the column-name line " + std::to_string(columns_.count));
  }

  // The columns every line is read by that a column-name line does not name,
  // "Time" or "Date, Time, SkyCondition or RecordType"; empty when it names
  // them all. A line that lacks them keeps the table of the lines before.
  std::string missing_columns(const ColumnTable& located) const {
    std::vector<std::string_view> names;
    for (const Column column : {Column::date, Column::time, Column::sky_condition, Column::report_type}) {
      if (located[column] == 0) names.push_back(column_name(column, name_set_));
    }
    std::string missing;
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (k > 0) missing += k + 1 == names.size() ? " or " : ", ";
      missing += names[k];
    }
    return missing;
  }

  // The lines dated in another month than the heading, told once a file.
  std::string other_month_line(const std::string& file) const {
    const std::string heading = std::string(heading_month_ < 10 ? "0" : "") + std::to_string(heading_month_) + "/" +
                                std::to_string(full_year(heading_year_));
    return "obs2samson: warning: " + std::to_string(other_month_lines_) +
           (other_month_lines_ == 1 ? " line of " : " lines of ") + file +
           (other_month_lines_ == 1 ? " has" : " have") + " a Date of another month than its heading (" + heading +
           "), the first line " + std::to_string(first_other_month_line_) + " (Date " + first_other_month_date_ +
           "); each line is dated by its own Date";
  }

  // A line of the newer names is dated by its own Date field (YYYYMMDD): its
  // year and month, read as its day is; one of another month than the heading
  // is counted. Its century, where the Date gives one, dates the line for the
  // calendar check, so that a line of 2060 is never taken for one of 1960. A
  // line without a Date keeps the heading's (and its day 0 is no date); false
  // for a century, year or month that is not a number.
  bool date_by_line(std::string_view date, ReadContext& context) {
    if (date.empty()) return true;
    int century = 0;
    int year = 0;
    int month = 0;
    const std::string_view century_text = columns(date, 1, 2);
    if (read_integer_field(century_text, 2, BlankMode::zeros, century) != FieldStatus::ok ||
        read_integer_field(columns(date, 3, 2), 2, BlankMode::zeros, year) != FieldStatus::ok ||
        read_integer_field(columns(date, 5, 2), 2, BlankMode::zeros, month) != FieldStatus::ok) {
      return false;
    }
    if (trim_blanks(century_text).size() == century_text.size()) {
      line_year_ = century * 100 + year;
    } else {
      line_year_.reset();
    }
    observation_.year = year;
    observation_.month = month;
    if (year == heading_year_ && month == heading_month_) return true;
    if (other_month_lines_++ == 0) {
      first_other_month_line_ = context.input.line_number();
      first_other_month_date_.assign(date);
    }
    return true;
  }

  ReaderOptions options_;
  bool headed_ = true;       // false: a survey of a file without its heading lines
  Observation observation_;  // never cleared between lines
  ColumnTable columns_;
  NameSet name_set_ = NameSet::newer;
  std::string padded_;       // a column-name line padded for the locator
  std::string time_ = std::string(12, '0');  // YYYYMMDDHHMM of the line last kept
  std::optional<int> heading_full_year_;     // four digits, where the heading gives them
  std::optional<int> line_year_;             // four digits, as the line's own Date or the heading gives them
  std::string report_type_ = "  ";
  int heading_year_ = 0;   // two digits
  int heading_month_ = 0;
  long other_month_lines_ = 0;  // of the file, dated by their own Date in another month than the heading
  long rows_before_names_ = 0;  // of the file, rows before any column-name line: no columns to read them by
  long first_row_before_names_line_ = 0;
  long first_other_month_line_ = 0;
  std::string first_other_month_date_;
  StationReport station_;
  bool wban_first_ = false;        // the column names begin with WBAN
  std::string_view kept_line_;     // the line last kept, until the next line is read
  mutable std::string asked_field_;    // the first field of the line asked before, its comma after it
  mutable std::string asked_station_;  // and its WBAN number
  OutOfRangeValues out_of_range_;  // values outside their element's range, taken as missing
  CarriedElements carried_;        // what the lines kept carry
  // Without stnprs or slpprs: the lines kept, and of them those that carry
  // each pressure, which the run does not take.
  long lines_kept_ = 0;
  long station_pressure_lines_ = 0;
  long sea_level_pressure_lines_ = 0;
};

}  // namespace

std::unique_ptr<InputReader> make_comma_reader(const ReaderOptions& options) {
  return std::make_unique<CommaReader>(options, true);
}

std::unique_ptr<InputReader> make_headingless_comma_reader(const ReaderOptions& options) {
  return std::make_unique<CommaReader>(options, false);
}

}  // namespace obs
