// The parts of a file survey that every format shares.
#include "parsers/file_survey.h"

#include <algorithm>

#include "calendar/hour_count.h"
#include "parsers/quoted_fields.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

bool SurveyReading::next(std::string_view& record) {
  if (depth.records > 0 && records >= depth.records) return false;
  if (!input.next(record)) return false;
  ++records;
  return true;
}

void SurveyReading::timed(const std::string& timestamp, bool routine) {
  if (timestamp.size() != 12) return;
  if (survey.first_time.empty()) survey.first_time = timestamp;
  survey.last_time = timestamp;
  if (!depth.keep_report_times) return;
  if (const std::optional<long> minutes = minutes_since_1960(timestamp)) survey.report_minutes.add({*minutes, routine});
}

std::optional<long> minutes_since_1960(std::string_view timestamp) {
  if (timestamp.size() != 12 || !all_digits(timestamp)) return std::nullopt;
  const auto part = [&](std::size_t at, std::size_t width) { return digits_value(timestamp.substr(at, width)); };
  const int year = part(0, 4);
  const int month = part(4, 2);
  if (year < first_calendar_year || month < 1 || month > 12) return std::nullopt;
  return minutes_since_1960(year, month, part(6, 2), part(8, 2), part(10, 2));
}

std::optional<float> survey_number(std::string_view text) { return decimal_float(trim_blanks(text)); }

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> all_fields_of(std::string_view line, std::size_t wanted) {
  std::vector<std::string_view> fields(wanted);
  fields.resize(split_quoted_fields(line, wanted, fields.data()));
  return fields;
}

std::size_t commas_in(std::string_view line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')); }

std::optional<std::size_t> column_named(const std::vector<std::string_view>& names,
                                        std::initializer_list<std::string_view> wanted) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::string_view name : wanted) {
      if (trim_blanks(names[k]) == name) return k;
    }
  }
  return std::nullopt;
}

void set_position(FileSurvey& survey, std::string_view latitude, std::string_view longitude,
                  std::string_view elevation, float scale, float elevation_scale) {
  const std::optional<float> lat = survey_number(latitude);
  const std::optional<float> lon = survey_number(longitude);
  const std::optional<float> elev = survey_number(elevation);
  if (lat && lon) {
    survey.latitude = *lat / scale;
    survey.longitude = *lon / scale;
  }
  if (elev) survey.elevation = *elev * elevation_scale;
}

void PositionCount::add(const std::string& key) {
  auto [it, fresh] = counts_.try_emplace(key, 0L);
  if (fresh) order_.push_back(key);
  ++it->second;
}

std::optional<std::string> PositionCount::most_given() const {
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

namespace {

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

}  // namespace

void survey_through_reader(SurveyReading& reading, const FormatDriver& driver) {
  FileSurvey& survey = reading.survey;
  survey.format = {&driver, &driver.keywords.front()};
  survey.utc = true;
  survey.no_time_zone = survey.name + " holds " + std::string(survey.files()) + ", in UTC and without a time zone";
  RecordSource input = RecordSource::open_file(reading.path);
  const std::unique_ptr<InputReader> reader = driver.make_reader(ReaderOptions{});
  ReaderMessages messages;
  InputFileNotes notes;
  ReadContext context{reading.hints, messages, notes, input};
  if (reader->read_heading(input, context)) return;
  PositionCount positions;  // of the rows kept: the one most of them give
  std::string_view record;
  long records = 1;
  while ((reading.depth.records == 0 || records++ < reading.depth.records) && input.next(record)) {
    const RecordVerdict verdict = reader->take(record, context);
    if (verdict.outcome != RecordVerdict::Outcome::timed) {
      if (verdict.outcome == RecordVerdict::Outcome::skip) continue;
      break;  // a failed read: the run tells it
    }
    const std::string time(verdict.time);
    reading.timed(time, verdict.report == ReportKind::routine);
    if (reader->read_at(time, context).outcome != RecordVerdict::Outcome::keep) break;
    const StationReport station = reader->station();
    if (survey.station_id.empty()) take_station(survey, station);
    positions.add(position_key(station));
  }
  if (const std::optional<std::string> key = positions.most_given()) {
    const std::size_t first = key->find(',');
    const std::size_t second = key->find(',', first + 1);
    set_position(survey, std::string_view(*key).substr(0, first),
                 std::string_view(*key).substr(first + 1, second - first - 1),
                 std::string_view(*key).substr(second + 1), 1.0f, 1.0f);
  }
}

const FormatKeyword* keyword_making(const FormatDriver& driver, int variant, bool utc_hours) {
  for (const FormatKeyword& keyword : driver.keywords) {
    if (keyword.variant == variant && keyword.utc_hours == utc_hours) return &keyword;
  }
  return nullptr;
}

}  // namespace obs
