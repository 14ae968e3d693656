// The parts of a file survey that every format shares.
#include "parsers/file_survey.h"

#include <algorithm>

#include "calendar/hour_count.h"
#include "parsers/quoted_fields.h"
#include "parsers/record_station_check.h"
#include "records/ascii_text.h"

namespace obs {

// A timestamp that is not twelve characters long changes nothing. The first and last times follow
// the order of the file, not of the clock: reports at 0300 and then 0100 leave 0300 as the first
// and 0100 as the last.
void SurveyReading::timed(const std::string& timestamp, bool routine) {
  if (timestamp.size() != 12) return;
  if (survey.first_time.empty()) survey.first_time = timestamp;
  survey.last_time = timestamp;
  if (!depth.keep_report_times) return;
  // Twelve characters that form no date have already set the first and last times above, but add
  // no minutes here.
  if (const std::optional<long> minutes = minutes_since_1960(timestamp)) survey.report_minutes.add({*minutes, routine});
}

// The digits are checked before digits_value reads any part. "196001010130" splits into year 1960,
// month 1, day 1, hour 1 and minute 30; only the year's lower bound and the month are tested here.
std::optional<long> minutes_since_1960(std::string_view timestamp) {
  if (timestamp.size() != 12 || !all_digits(timestamp)) return std::nullopt;
  const auto part = [&](std::size_t at, std::size_t width) { return digits_value(timestamp.substr(at, width)); };
  const int year = part(0, 4);
  const int month = part(4, 2);
  if (year < first_calendar_year || month < 1 || month > 12) return std::nullopt;
  return minutes_since_1960(year, month, part(6, 2), part(8, 2), part(10, 2));
}

bool all_digits(std::string_view text) {
  // all_of is true of an empty range, so empty text is ruled out first.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> all_fields_of(std::string_view line, std::size_t wanted) {
  std::vector<std::string_view> fields(wanted);
  // Shrinks the list to the number of fields the split returned. The views own no text, so what
  // they point into has to outlive them.
  fields.resize(split_quoted_fields(line, wanted, fields.data()));
  return fields;
}

// Commas inside quotes count too.
std::size_t commas_in(std::string_view line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')); }

std::optional<std::size_t> column_named(const std::vector<std::string_view>& names,
                                        std::initializer_list<std::string_view> wanted) {
  // The columns are the outer loop, so the leftmost match wins whatever the order of the wanted
  // names: columns "B,A" with A and B wanted give 0.
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::string_view name : wanted) {
      if (trim_blanks(names[k]) == name) return k;
    }
  }
  return std::nullopt;
}

void PositionCount::add(const StatedPosition& position) {
  for (auto& [seen, count] : counts_) {
    // Equality is exact, and a missing value equals only a missing one: the same latitude and
    // longitude with and without an elevation are two positions.
    if (seen == position) {
      ++count;
      return;
    }
  }
  counts_.emplace_back(position, 1L);
}

std::optional<StatedPosition> PositionCount::most_given() const {
  std::optional<StatedPosition> best;
  long best_count = 0;
  for (const auto& [position, count] : counts_) {
    // Counts of 3, 5 and 5 give the second position; with nothing added the result stays empty.
    if (count > best_count) {
      best = position;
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
  // "725300 94846" is cut at its first blank, without a check of length or digits on either side.
  if (const std::size_t blank = id.find(' '); blank != std::string::npos) {  // "USAF WBAN"
    survey.usaf = id.substr(0, blank);
    survey.wban = id.substr(blank + 1);
    return;
  }
  // The length test comes first because the subtraction would wrap around on a shorter identity.
  // "USW00014939" gives WBAN 14939 and no USAF number; eleven digits give both; a bare "14707"
  // gives neither.
  if (id.size() > wban_length && all_digits(std::string_view(id).substr(id.size() - wban_length)) &&
      (id.starts_with(ghcnh_wban_network) || (id.size() == usaf_length + wban_length && all_digits(id)))) {
    survey.wban = id.substr(id.size() - wban_length);
  }
  if (id.size() == usaf_length + wban_length && all_digits(id)) survey.usaf = id.substr(0, usaf_length);
}

void set_most_given_position(FileSurvey& survey, const PositionCount& positions) {
  const std::optional<StatedPosition> position = positions.most_given();
  if (!position) return;
  // Latitude and longitude are taken only as a pair, the elevation on its own.
  if (position->latitude && position->longitude) {
    survey.latitude = position->latitude;
    survey.longitude = position->longitude;
  }
  if (position->elevation) survey.elevation = position->elevation;
}

// The reader's messages are the run's to write: a survey drops them.
void drop_messages(ReaderMessages& messages) {
  messages.console.records.clear();
  messages.run_report.records.clear();
  messages.error_file.records.clear();
}

// What one survey reads of its file, record by record.
class ReaderSurvey {
 public:
  ReaderSurvey(SurveyReading& reading, InputReader& reader, SurveyHooks& hooks)
      : reading_(reading), reader_(reader), hooks_(hooks) {}

  void read(RecordSource& input, ReadContext& context) {
    // Comes before the first record, since take() checks each record's station against these
    // notes.
    start_record_station(reader_.station(), context.notes);
    take_identity();  // a heading's station, where the format has one
    std::string_view record;
    // The depth counts every record read, skipped ones included. The limits are tested before
    // input.next, so no record is read beyond them.
    for (long records = 0; (reading_.depth.records == 0 || records < reading_.depth.records) && !hooks_.enough() &&
                           input.next(record);
         ++records) {
      take(record, context);
      drop_messages(context.messages);
    }
    FileSurvey& survey = reading_.survey;
    set_most_given_position(survey, positions_);
    const InputFileNotes& notes = context.notes;
    if (notes.station_change_line > 0) {
      survey.station_change = "at line " + std::to_string(notes.station_change_line) + ": " + notes.changed_station +
                              ", after " + notes.first_station_text;
    }
  }

 private:
  void take(std::string_view record, ReadContext& context) {
    RecordVerdict verdict = reader_.take(record, context);
    if (verdict.outcome == RecordVerdict::Outcome::skip && verdict.reason == SkipReason::summary) {
      add_position(take_identity());  // a summary states its station too
      return;
    }
    if (verdict.outcome != RecordVerdict::Outcome::timed && verdict.outcome != RecordVerdict::Outcome::keep) return;
    // A string of its own, as verdict is replaced by the result of read_at below while the time is
    // still in use.
    const std::string time(verdict.time);
    hooks_.timed(time);
    // Recorded before the rest of the record is read, so a report that fails there still counts in
    // the file's span.
    reading_.timed(time, hooks_.routine(verdict));
    if (verdict.outcome == RecordVerdict::Outcome::timed && hooks_.whole_records()) {
      verdict = reader_.read_at(time, context);
    }
    // Asked after read_at, which may have read the station. A record that failed can still give
    // the file's identity, but its position is not counted.
    const StationReport station = take_identity();
    if (verdict.outcome == RecordVerdict::Outcome::fail || verdict.outcome == RecordVerdict::Outcome::stop) return;
    add_position(station);
    check_record_station(reader_.record_station(), context.input.line_number(), context.notes);
    hooks_.kept();
  }

  // The station as the reader states it now: the identity and name of the first statement are the file's.
  StationReport take_identity() {
    StationReport station = reader_.station();
    if (!station.identity.empty() && reading_.survey.station_id.empty()) take_station(reading_.survey, station);
    return station;
  }

  void add_position(const StationReport& station) {
    if (!station.identity.empty()) positions_.add({station.latitude, station.longitude, station.elevation});
  }

  SurveyReading& reading_;
  InputReader& reader_;
  SurveyHooks& hooks_;
  PositionCount positions_;  // of the records read: the one most of them give
};

}  // namespace

void survey_through_reader(SurveyReading& reading, const FormatDriver& driver, InputReader& reader,
                           SurveyHooks& hooks) {
  FileSurvey& survey = reading.survey;
  survey.format = {&driver, &driver.keywords.front()};
  survey.utc = driver.keywords.front().utc_hours;
  // files() reads survey.format, which therefore has to be set first.
  survey.no_time_zone = survey.name + " holds " + std::string(survey.files()) + ", in UTC and without a time zone";
  RecordSource input = RecordSource::open_file(reading.path);
  ReaderMessages messages;
  InputFileNotes notes;
  ReadContext context{reading.hints, messages, notes, input};
  // When read_heading returns true no record is read. The hooks finish in either case, after the
  // defaults above, so they can replace them.
  if (!reader.read_heading(input, context)) ReaderSurvey(reading, reader, hooks).read(input, context);
  hooks.finish(survey);
}

void survey_through_reader(SurveyReading& reading, const FormatDriver& driver) {
  const std::unique_ptr<InputReader> reader = driver.make_reader(ReaderOptions{});
  // The default hooks have each timed record read whole and never stop before the depth's end.
  SurveyHooks hooks;
  survey_through_reader(reading, driver, *reader, hooks);
}

const FormatKeyword* keyword_making(const FormatDriver& driver, int variant, bool utc_hours) {
  // Keywords are tried in the driver's order, and the result points into its list; null when none
  // matches both values.
  for (const FormatKeyword& keyword : driver.keywords) {
    if (keyword.variant == variant && keyword.utc_hours == utc_hours) return &keyword;
  }
  return nullptr;
}

}  // namespace obs
