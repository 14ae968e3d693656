// The survey of LCD files: the column-name line, then one row a report.
#include "parsers/lcd/lcd_survey.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "parsers/lcd/lcd_driver.h"
#include "parsers/lcd/lcd_keywords.h"
#include "parsers/lcd/lcd_record.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

constexpr float lcd_pressure_unit_boundary = 100.0f;  // inches of mercury below, hectopascals above
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_day = 1440;
constexpr int metar_clock_tolerance = 5;  // minutes between a row's DATE and its METAR time beyond whole hours
constexpr int days_apart_at_month_end = 15;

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

// The columns of LCD rows that a survey reads.
enum class LcdSurveyColumn : std::size_t { station, date, latitude, longitude, elevation, name, report_type, rem,
                                           station_pressure };
constexpr std::array<std::string_view, 9> lcd_survey_names = {
    "STATION", "DATE", "LATITUDE", "LONGITUDE", "ELEVATION", "NAME", "REPORT_TYPE", "REM", "HourlyStationPressure"};

// Two digits of a text of digits.
int two_digits_at(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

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
    const int utc_day = two_digits_at(utc, 0);
    const int utc_minutes = two_digits_at(utc, 2) * minutes_per_hour + two_digits_at(utc, 4);
    const int local_day = two_digits_at(timestamp, 6);
    const int local_minutes = two_digits_at(timestamp, 8) * minutes_per_hour + two_digits_at(timestamp, 10);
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
    const std::vector<std::string_view> names = all_fields_of(header, commas_in(header) + 1);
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

void survey_lcd_row(SurveyReading& reading, const LcdSurveyColumns& columns, std::string_view row, LcdCounts& counts) {
  FileSurvey& survey = reading.survey;
  const std::vector<std::string_view> fields = all_fields_of(row, columns.wanted());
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
    if (const std::optional<float> pressure = survey_number(field(LcdSurveyColumn::station_pressure))) {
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

}  // namespace

bool claims_lcd_file(std::string_view first_line) {
  const std::vector<std::string_view> names = all_fields_of(first_line, commas_in(first_line) + 1);
  if (!column_named(names, {"STATION"}) || !column_named(names, {"DATE"})) return false;
  LcdColumns columns;
  return locate_lcd_columns(first_line, columns) == LcdHeaderStatus::ok && has_element_columns(columns);
}

void survey_lcd_file(SurveyReading& reading, std::string_view header) {
  FileSurvey& survey = reading.survey;
  survey.no_time_zone = "the rows of " + survey.name + " hold no METAR time in REM to compare with DATE";
  const LcdSurveyColumns columns(header);
  LcdCounts counts;
  std::string_view row;
  while (reading.next(row)) survey_lcd_row(reading, columns, row, counts);
  const int units = counts.metric.value_or(false) ? lcd_metric_units : lcd_standard_units;
  survey.format = {&lcd_driver(), keyword_making(lcd_driver(), units, false)};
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

}  // namespace obs
