// Reading what an input file says of its station.
#include "run/station_survey.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "calendar/calendar.h"
#include "formats/input_formats.h"
#include "parsers/isd/isd_record.h"
#include "parsers/lcd/lcd_record.h"
#include "parsers/lcd/lcd_split.h"
#include "records/ascii_text.h"
#include "records/record_io.h"

namespace obs {

namespace {

constexpr float lcd_pressure_unit_boundary = 100.0f;  // inches of mercury below, hectopascals above
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_day = 1440;
constexpr int metar_clock_tolerance = 5;  // minutes between a row's DATE and its METAR time beyond whole hours
constexpr int days_apart_at_month_end = 15;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view qclcd_heading_start = "Month/Year:";

std::optional<float> number_of(std::string_view text) {
  text = trim_blanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Counts of the positions the records give, as their texts, in order of first sight.
class PositionCount {
 public:
  void add(const std::string& key) {
    auto [it, fresh] = counts_.try_emplace(key, 0L);
    if (fresh) order_.push_back(key);
    ++it->second;
  }
  // The key most records give; of equal counts the first seen.
  std::optional<std::string> most_given() const {
    std::optional<std::string> best;
    long best_count = 0;
    for (const std::string& key : order_) {
      const long count = counts_.at(key);
      if (count > best_count) {
        best = key;
        best_count = count;
      }
    }
    return best;
  }

 private:
  std::map<std::string, long> counts_;
  std::vector<std::string> order_;
};

// Counts of whole-hour offsets, the one most rows give.
class OffsetCount {
 public:
  void add(int hours) { ++counts_[hours]; }
  std::optional<int> most_given() const {
    std::optional<int> best;
    long best_count = 0;
    for (const auto& [hours, count] : counts_) {
      if (count > best_count) {
        best = hours;
        best_count = count;
      }
    }
    return best;
  }
  long total() const {
    long sum = 0;
    for (const auto& entry : counts_) sum += entry.second;
    return sum;
  }

 private:
  std::map<int, long> counts_;
};

// Where the file has been read to, and whether the survey has read enough.
struct Reading {
  RecordSource& input;
  const SurveyDepth& depth;
  FileSurvey& survey;
  long records = 0;

  bool next(std::string_view& record) {
    if (depth.records > 0 && records >= depth.records) return false;
    if (!input.next(record)) return false;
    ++records;
    return true;
  }
  void timed(const std::string& timestamp, bool routine) {
    if (timestamp.size() != 12) return;
    if (survey.first_time.empty()) survey.first_time = timestamp;
    survey.last_time = timestamp;
    if (!depth.keep_report_times) return;
    if (const std::optional<long> minutes = minutes_since_1960(timestamp)) survey.report_minutes.add({*minutes, routine});
  }
};

void set_position(FileSurvey& survey, std::string_view latitude, std::string_view longitude,
                  std::string_view elevation, float scale, float elevation_scale) {
  const std::optional<float> lat = number_of(latitude);
  const std::optional<float> lon = number_of(longitude);
  const std::optional<float> elev = number_of(elevation);
  if (lat && lon) {
    survey.latitude = *lat / scale;
    survey.longitude = *lon / scale;
  }
  if (elev) survey.elevation = *elev * elevation_scale;
}

// ISD records: USAF and WBAN in columns 5-15, the date and time in 16-27,
// the position in 29-41, the report type in 42-46 and the elevation in 47-51.
constexpr std::size_t isd_control_length = 51;
constexpr float isd_degree_scale = 1000.0f;
constexpr std::string_view isd_missing_elevation = "+9999";

void survey_isd(Reading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  survey.utc = true;
  PositionCount positions;
  std::string_view record = first;
  do {
    if (record.size() < isd_control_length) continue;
    if (survey.usaf.empty()) {
      survey.usaf = std::string(record.substr(4, 6));
      survey.wban = std::string(record.substr(10, 5));
      survey.station_id = survey.usaf + " " + survey.wban;
    }
    positions.add(std::string(record.substr(28, 13)) + std::string(record.substr(46, 5)));
    const std::string_view type = record.substr(41, 5);
    if (type.starts_with("SOD") || type.starts_with("SOM")) continue;  // daily and monthly summaries
    reading.timed(std::string(record.substr(15, 12)), type == "FM-15");
  } while (reading.next(record));
  if (const std::optional<std::string> key = positions.most_given()) {
    const std::string_view text = *key;
    const std::string_view elevation = text.substr(13, 5);
    set_position(survey, text.substr(0, 6), text.substr(6, 7), elevation == isd_missing_elevation ? "" : elevation,
                 isd_degree_scale, 1.0f);
  }
}

// The columns of LCD rows that a survey reads.
enum class LcdSurveyColumn : std::size_t { station, date, latitude, longitude, elevation, name, report_type, rem,
                                           station_pressure };
constexpr std::array<std::string_view, 9> lcd_survey_names = {
    "STATION", "DATE", "LATITUDE", "LONGITUDE", "ELEVATION", "NAME", "REPORT_TYPE", "REM", "HourlyStationPressure"};

std::vector<std::string_view> split_all(std::string_view line, std::size_t wanted) {
  std::vector<std::string_view> fields(wanted);
  fields.resize(split_lcd_fields_general(line, wanted, fields.data()));
  return fields;
}

std::size_t commas_in(std::string_view line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')); }

// The offset of a row's local DATE from the UTC time of the METAR in its REM
// ("METAR KATL 010552Z"), in whole hours; none when the row has no such time.
std::optional<int> metar_offset(std::string_view timestamp, std::string_view rem) {
  for (std::string_view kind : {"METAR ", "SPECI "}) {
    std::size_t at = rem.find(kind);
    if (at == std::string_view::npos) continue;
    at = rem.find(' ', at + kind.size());  // after the station's call letters
    if (at == std::string_view::npos || at + 8 > rem.size()) return std::nullopt;
    const std::string_view utc = rem.substr(at + 1, 7);
    if (utc[6] != 'Z' || !all_digits(utc.substr(0, 6))) return std::nullopt;
    const int utc_day = std::stoi(std::string(utc.substr(0, 2)));
    const int utc_minutes = std::stoi(std::string(utc.substr(2, 2))) * minutes_per_hour + std::stoi(std::string(utc.substr(4, 2)));
    const int local_day = std::stoi(std::string(timestamp.substr(6, 2)));
    const int local_minutes =
        std::stoi(std::string(timestamp.substr(8, 2))) * minutes_per_hour + std::stoi(std::string(timestamp.substr(10, 2)));
    int days = local_day - utc_day;
    if (days > days_apart_at_month_end) days = -1;   // the UTC day is in the next month
    if (days < -days_apart_at_month_end) days = 1;   // the local day is
    const int offset = days * minutes_per_day + local_minutes - utc_minutes;
    const int hours = (offset + (offset < 0 ? -minutes_per_hour / 2 : minutes_per_hour / 2)) / minutes_per_hour;
    if (std::abs(offset - hours * minutes_per_hour) > metar_clock_tolerance) return std::nullopt;
    return hours;
  }
  return std::nullopt;
}

// Where the surveyed columns are in an LCD file's column-name line.
class LcdSurveyColumns {
 public:
  explicit LcdSurveyColumns(std::string_view header) {
    const std::vector<std::string_view> names = split_all(header, commas_in(header) + 1);
    for (std::size_t k = 0; k < names.size(); ++k) {
      for (std::size_t c = 0; c < lcd_survey_names.size(); ++c) {
        if (!at_[c] && trim_blanks(names[k]) == lcd_survey_names[c]) at_[c] = k;
      }
    }
    for (const auto& position : at_) {
      if (position) wanted_ = std::max(wanted_, *position + 1);
    }
  }
  std::size_t wanted() const { return wanted_; }
  std::string_view field(const std::vector<std::string_view>& fields, LcdSurveyColumn column) const {
    const auto& position = at_[static_cast<std::size_t>(column)];
    return position && *position < fields.size() ? trim_blanks(fields[*position]) : std::string_view{};
  }

 private:
  std::array<std::optional<std::size_t>, lcd_survey_names.size()> at_{};
  std::size_t wanted_ = 0;
};

// What the rows of an LCD file give, counted over the rows.
struct LcdCounts {
  PositionCount positions;
  OffsetCount offsets;
  std::optional<bool> metric;
};

void survey_lcd_row(Reading& reading, const LcdSurveyColumns& columns, std::string_view row, LcdCounts& counts) {
  FileSurvey& survey = reading.survey;
  const std::vector<std::string_view> fields = split_all(row, columns.wanted());
  const auto field = [&](LcdSurveyColumn column) { return columns.field(fields, column); };
  if (survey.station_id.empty()) {
    survey.station_id = std::string(field(LcdSurveyColumn::station));
    survey.station_name = std::string(field(LcdSurveyColumn::name));
  }
  const std::string_view lat = field(LcdSurveyColumn::latitude);
  const std::string_view lon = field(LcdSurveyColumn::longitude);
  if (!lat.empty() && !lon.empty()) {
    counts.positions.add(std::string(lat) + "," + std::string(lon) + "," + std::string(field(LcdSurveyColumn::elevation)));
  }
  if (!counts.metric) {
    if (const std::optional<float> pressure = number_of(field(LcdSurveyColumn::station_pressure))) {
      counts.metric = *pressure > lcd_pressure_unit_boundary;
    }
  }
  std::string timestamp;
  if (!lcd_timestamp(field(LcdSurveyColumn::date), timestamp)) return;
  const std::string_view type = field(LcdSurveyColumn::report_type);
  if (type == "SOD" || type == "SOM") return;  // daily and monthly summaries
  reading.timed(timestamp, type == "FM-15");
  if (const std::optional<int> offset = metar_offset(timestamp, field(LcdSurveyColumn::rem))) counts.offsets.add(*offset);
}

void survey_lcd(Reading& reading, std::string_view header) {
  FileSurvey& survey = reading.survey;
  const LcdSurveyColumns columns(header);
  LcdCounts counts;
  std::string_view row;
  while (reading.next(row)) survey_lcd_row(reading, columns, row, counts);
  survey.format = counts.metric.value_or(false) ? SurveyedFormat::lcd_metric : SurveyedFormat::lcd_standard;
  const std::string& id = survey.station_id;
  if (id.size() >= 5 && all_digits(std::string_view(id).substr(id.size() - 5))) survey.wban = id.substr(id.size() - 5);
  if (id.size() == 11 && all_digits(id)) survey.usaf = id.substr(0, 6);
  survey.metar_offset = counts.offsets.most_given();
  survey.metar_rows = counts.offsets.total();
  if (const std::optional<std::string> key = counts.positions.most_given()) {
    const std::string_view text = *key;
    const std::size_t first = text.find(',');
    const std::size_t second = text.find(',', first + 1);
    set_position(survey, text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1),
                 1.0f, 1.0f);
  }
}

// "Station Location: GROTON-NEW LONDON AIRPORT (14707)"
void take_qclcd_heading(FileSurvey& survey, std::string_view line, std::string& latitude, std::string& longitude) {
  const auto value_after = [&](std::string_view label) { return trim_blanks(line.substr(label.size())); };
  if (line.starts_with("Station Location:")) {
    std::string_view location = value_after("Station Location:");
    const std::size_t open = location.rfind('(');
    const std::size_t close = location.rfind(')');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
      survey.wban = std::string(trim_blanks(location.substr(open + 1, close - open - 1)));
      survey.station_id = survey.wban;
      location = trim_blanks(location.substr(0, open));
    }
    survey.station_name = std::string(location);
  } else if (line.starts_with("Lat:")) {
    latitude = std::string(value_after("Lat:"));
  } else if (line.starts_with("Lon:")) {
    longitude = std::string(value_after("Lon:"));
  } else if (line.starts_with("Elev:")) {
    const std::string_view elevation = value_after("Elev:");
    const std::string_view number = elevation.substr(0, elevation.find(' '));
    if (const std::optional<float> feet = number_of(number)) survey.elevation = *feet * metres_per_foot;
  }
}

std::optional<std::size_t> column_named(const std::vector<std::string_view>& names,
                                        std::initializer_list<std::string_view> wanted) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::string_view name : wanted) {
      if (trim_blanks(names[k]) == name) return k;
    }
  }
  return std::nullopt;
}

// QCLCD files: heading lines (Month/Year, Station Location, Lat, Lon, Elev),
// the column-name line, then one observation a line.
void survey_qclcd(Reading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  survey.format = SurveyedFormat::qclcd_newer;
  std::string latitude, longitude;
  std::optional<std::size_t> date, time, record_type;
  std::string_view line = first;
  bool data_seen = false;
  do {
    if (line.starts_with("WBAN,") || line.starts_with("WBAN ,") || line.starts_with("\"WBAN\"")) {
      const std::vector<std::string_view> names = split_all(line, commas_in(line) + 1);
      if (line.find("Dry Bulb Faren") != std::string_view::npos) survey.format = SurveyedFormat::qclcd_older;
      date = column_named(names, {"Date", "YearMonthDay"});
      time = column_named(names, {"Time"});
      record_type = column_named(names, {"RecordType", "Record Type"});
      continue;
    }
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || !all_digits(trim_blanks(line.substr(0, comma)))) {
      if (!data_seen) take_qclcd_heading(survey, line, latitude, longitude);
      continue;
    }
    const std::vector<std::string_view> fields = split_all(line, commas_in(line) + 1);
    if (!data_seen && survey.wban.empty()) {
      survey.wban = std::string(trim_blanks(fields[0]));
      survey.station_id = survey.wban;
    }
    data_seen = true;
    // The station is that of the first observation; only --init wants the times of the rest.
    if (!reading.depth.keep_report_times && !survey.first_time.empty()) break;
    const std::size_t date_at = date.value_or(1);
    const std::size_t time_at = time.value_or(2);
    if (std::max(date_at, time_at) >= fields.size()) continue;
    const std::string stamp = std::string(trim_blanks(fields[date_at])) + std::string(trim_blanks(fields[time_at]));
    if (stamp.size() != 12 || !all_digits(stamp)) continue;
    const bool routine = !record_type || (*record_type < fields.size() && trim_blanks(fields[*record_type]) == "AA");
    reading.timed(stamp, routine);
  } while (reading.next(line));
  const std::optional<float> lat = number_of(latitude);
  const std::optional<float> lon = number_of(longitude);
  if (lat && lon) {
    survey.latitude = lat;
    survey.longitude = lon;
  }
}

// Abbreviated DATSAV3 records: "USAF WBAN YYYYMMDDHHMM ..." after a heading line.
std::vector<std::string_view> leading_words(std::string_view line, std::size_t count) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (words.size() < count) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool is_abbreviated_record(std::string_view line) {
  const std::vector<std::string_view> words = leading_words(line, 3);
  return words.size() == 3 && words[0].size() == 6 && words[1].size() == 5 && words[2].size() == 12 &&
         all_digits(words[2]);
}

bool is_abbreviated_heading(std::string_view line) {
  return line.find("USAF") != std::string_view::npos && line.find("WBAN") != std::string_view::npos &&
         line.find("YR--MODAHRMN") != std::string_view::npos;
}

void survey_abbreviated(Reading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  survey.utc = true;
  std::string_view line = first;
  do {
    if (!is_abbreviated_record(line)) continue;
    const std::vector<std::string_view> words = leading_words(line, 3);
    if (survey.usaf.empty()) {
      survey.usaf = std::string(words[0]);
      survey.wban = std::string(words[1]);
      survey.station_id = survey.usaf + " " + survey.wban;
    }
    reading.timed(std::string(words[2]), true);
  } while (reading.next(line));
}

bool is_lcd_header(std::string_view line) {
  const std::vector<std::string_view> names = split_all(line, commas_in(line) + 1);
  return column_named(names, {"STATION"}) && column_named(names, {"DATE"});
}

bool is_qclcd_line(std::string_view line) {
  if (line.starts_with(qclcd_heading_start) || line.starts_with("WBAN,")) return true;
  const std::vector<std::string_view> fields = split_all(line, 3);
  return fields.size() == 3 && trim_blanks(fields[0]).size() == 5 && all_digits(trim_blanks(fields[0])) &&
         trim_blanks(fields[1]).size() == 8 && all_digits(trim_blanks(fields[1]));
}

// The formats whose readers state their station: the survey runs the reader
// over the file's records and keeps what it states and the times it gives.
struct ReadSurveyed {
  InputFormat format;
  SurveyedFormat surveyed;
};
constexpr std::array<ReadSurveyed, 2> read_surveyed = {{{InputFormat::ghcnh, SurveyedFormat::ghcnh},
                                                         {InputFormat::isd_csv, SurveyedFormat::isd_csv}}};
constexpr std::string_view ghcnh_wban_network = "USW";  // a GHCN identifier ending in the WBAN number
constexpr std::size_t usaf_length = 6;
constexpr std::size_t wban_length = 5;

void take_station(FileSurvey& survey, const StationReport& station) {
  survey.station_id = station.identity;
  survey.station_name = station.name;
  const std::string& id = station.identity;
  if (id.size() > wban_length && all_digits(std::string_view(id).substr(id.size() - wban_length)) &&
      (id.starts_with(ghcnh_wban_network) || (id.size() == usaf_length + wban_length && all_digits(id)))) {
    survey.wban = id.substr(id.size() - wban_length);
  }
  if (id.size() == usaf_length + wban_length && all_digits(id)) survey.usaf = id.substr(0, usaf_length);
}

std::string position_key(const StationReport& station) {
  const auto text = [](const std::optional<float>& value) { return value ? std::to_string(*value) : std::string(); };
  return text(station.latitude) + "," + text(station.longitude) + "," + text(station.elevation);
}

void survey_with_reader(const std::string& path, InputFormat format, Reading& reading) {
  RecordSource input = RecordSource::open_file(path);
  const std::unique_ptr<InputReader> reader = format_entry(format).make_reader(ReaderOptions{});
  ReaderMessages messages;
  InputFileNotes notes;
  ReadContext context{format_hints(), messages, notes, input};
  reading.survey.utc = true;
  if (reader->read_heading(input, context)) return;
  PositionCount positions;  // of the rows kept: the one most of them give
  std::string_view record;
  long records = 1;
  while ((reading.depth.records == 0 || records++ < reading.depth.records) && input.next(record)) {
    const RecordVerdict verdict = reader->take(record, context);
    if (verdict.kind != RecordVerdict::Kind::timed) {
      if (verdict.kind == RecordVerdict::Kind::skip) continue;
      break;  // a failed read: the run tells it
    }
    const std::string time(verdict.time);
    reading.timed(time, verdict.report == ReportKind::routine);
    if (reader->read_at(time, context).kind != RecordVerdict::Kind::keep) break;
    const StationReport station = reader->station();
    if (reading.survey.station_id.empty()) take_station(reading.survey, station);
    positions.add(position_key(station));
  }
  if (const std::optional<std::string> key = positions.most_given()) {
    const std::size_t first = key->find(',');
    const std::size_t second = key->find(',', first + 1);
    set_position(reading.survey, std::string_view(*key).substr(0, first),
                 std::string_view(*key).substr(first + 1, second - first - 1),
                 std::string_view(*key).substr(second + 1), 1.0f, 1.0f);
  }
}

}  // namespace

std::string_view keyword_of(SurveyedFormat format) {
  switch (format) {
    case SurveyedFormat::isd: return keyword_for({InputFormat::isd, true});
    case SurveyedFormat::lcd_standard: return keyword_for({InputFormat::lcd, false, NameSet::newer, LcdUnits::standard});
    case SurveyedFormat::lcd_metric: return keyword_for({InputFormat::lcd, false, NameSet::newer, LcdUnits::metric});
    case SurveyedFormat::qclcd_newer: return keyword_for({InputFormat::comma});
    case SurveyedFormat::qclcd_older: return keyword_for({InputFormat::comma, false, NameSet::older});
    case SurveyedFormat::abbreviated: return keyword_for({InputFormat::abbreviated, true});
    case SurveyedFormat::ghcnh: return keyword_for({InputFormat::ghcnh, true});
    case SurveyedFormat::isd_csv: return keyword_for({InputFormat::isd_csv, true});
    case SurveyedFormat::unknown: break;
  }
  return "";
}

std::string_view description_of(SurveyedFormat format) {
  switch (format) {
    case SurveyedFormat::isd: return "ISD records";
    case SurveyedFormat::lcd_standard: return "an LCD file in standard units";
    case SurveyedFormat::lcd_metric: return "an LCD file in metric units";
    case SurveyedFormat::qclcd_newer:
    case SurveyedFormat::qclcd_older: return "a QCLCD file";
    case SurveyedFormat::abbreviated: return "abbreviated DATSAV3 records";
    case SurveyedFormat::ghcnh: return "GHCNh rows";
    case SurveyedFormat::isd_csv: return "ISD records as global-hourly CSV";
    case SurveyedFormat::unknown: break;
  }
  return "a file of no known format";
}

std::optional<long> minutes_since_1960(std::string_view timestamp) {
  if (timestamp.size() != 12 || !all_digits(timestamp)) return std::nullopt;
  const auto part = [&](std::size_t at, std::size_t width) { return std::stoi(std::string(timestamp.substr(at, width))); };
  const int year = part(0, 4);
  const int month = part(4, 2);
  if (year < first_calendar_year || month < 1 || month > 12) return std::nullopt;
  const long days = days_before_year(year) + days_before_month(year, month) + part(6, 2) - 1;
  return days * minutes_per_day + part(8, 2) * minutes_per_hour + part(10, 2);
}

std::string station_text(const FileSurvey& survey) {
  const std::optional<int> number = station_number_of(survey);
  std::string text = number ? std::to_string(*number) : survey.station_id;
  if (number && survey.station_id != text) text += " (" + survey.station_id + ")";
  return text;
}

std::optional<int> station_number_of(const FileSurvey& survey) {
  if (survey.has_wban() && all_digits(survey.wban)) return std::stoi(survey.wban);
  if (survey.usaf.size() == 6 && all_digits(survey.usaf)) return std::stoi(survey.usaf.substr(1));
  return std::nullopt;
}

FileSurvey survey_input_file(const std::string& name, const std::string& path, const SurveyDepth& depth) {
  RecordSource input = RecordSource::open_file(path);
  FileSurvey survey;
  survey.name = name;
  Reading reading{input, depth, survey};
  std::string_view first;
  if (!reading.next(first)) return survey;
  if (first.starts_with(byte_order_mark)) first.remove_prefix(byte_order_mark.size());
  const std::string first_line(first);  // the source's view ends at the next record
  for (const ReadSurveyed& entry : read_surveyed) {
    if (format_entry(entry.format).shows_format(first_line)) {
      survey.format = entry.surveyed;
      survey_with_reader(path, entry.format, reading);
      return survey;
    }
  }
  if (looks_like_isd_record(first_line)) {
    survey.format = SurveyedFormat::isd;
    survey_isd(reading, first_line);
  } else if (is_abbreviated_heading(first_line) || is_abbreviated_record(first_line)) {
    survey.format = SurveyedFormat::abbreviated;
    survey_abbreviated(reading, first_line);
  } else if (is_qclcd_line(first_line)) {
    survey_qclcd(reading, first_line);
  } else if (is_lcd_header(first_line)) {
    survey_lcd(reading, first_line);
  }
  return survey;
}

}  // namespace obs
