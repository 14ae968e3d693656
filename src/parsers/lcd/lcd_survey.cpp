// The survey of LCD files through the LCD reader: the column-name line, then
// one row a report.
#include "parsers/lcd/lcd_survey.h"

#include <cstdlib>
#include <map>

#include "parsers/lcd/lcd_driver.h"
#include "parsers/lcd/lcd_keywords.h"
#include "parsers/lcd/lcd_reader.h"
#include "parsers/lcd/lcd_record.h"
#include "records/decimal_text.h"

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

// Two digits of a text of digits.
int two_digits_at(std::string_view text, std::size_t at) { return digits_value({text.data() + at, 2}); }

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

// What the LCD rows give besides the station: the METAR times in REM
// against DATE, and the units by the first station pressure.
class LcdSurveyHooks final : public SurveyHooks {
 public:
  LcdSurveyHooks(const LcdRowReader& reader, bool choose_units) : reader_(reader), choose_units_(choose_units) {}

  bool routine(const RecordVerdict&) override { return reader_.metar(); }
  void timed(std::string_view time) override {
    if (const std::optional<int> offset = metar_offset(time, reader_.remark())) offsets_.add(*offset);
  }
  void kept() override {
    if (metric_) return;
    if (const std::optional<float> pressure = reader_.station_pressure()) metric_ = *pressure > lcd_pressure_unit_boundary;
  }
  // The reader states the station when it takes a row; the station pressure
  // is read with the rest of it, where the units are chosen (for --init).
  bool whole_records() const override { return choose_units_; }
  void finish(FileSurvey& survey) override {
    survey.no_time_zone = "the rows of " + survey.name + " hold no METAR time in REM to compare with DATE";
    const int units = metric_.value_or(false) ? lcd_metric_units : lcd_standard_units;
    survey.format = {&lcd_driver(), keyword_making(lcd_driver(), units, false)};
    const std::string& id = survey.station_id;
    survey.wban.clear();
    survey.usaf.clear();
    if (id.size() >= 5 && all_digits(std::string_view(id).substr(id.size() - 5))) survey.wban = id.substr(id.size() - 5);
    if (id.size() == 11 && all_digits(id)) survey.usaf = id.substr(0, 6);
    if (const std::optional<int> hours = offsets_.most_given()) {
      survey.shown_time_zone = ShownTimeZone{*hours, offsets_.total(), "METAR times", "REM", "DATE", "METAR rows"};
    }
  }

 private:
  const LcdRowReader& reader_;
  bool choose_units_;
  OffsetCount offsets_;
  std::optional<bool> metric_;  // by the first station pressure
};

}  // namespace

Identification identify_lcd_file(const FileStart& start) {
  const std::string_view first = start.first_line();
  const std::vector<std::string_view> names = all_fields_of(first, commas_in(first) + 1);
  if (!column_named(names, {"STATION"}) || !column_named(names, {"DATE"})) return {};
  LcdColumns columns;
  if (locate_lcd_columns(first, columns) != LcdHeaderStatus::ok || !has_element_columns(columns)) return {};
  return {FormatAnswer::this_format, "", nullptr};  // the units by the rows' station pressures
}

void survey_lcd_file(SurveyReading& reading, const Identification&) {
  const std::unique_ptr<LcdRowReader> reader = make_lcd_row_reader(ReaderOptions{});
  LcdSurveyHooks hooks(*reader, reading.depth.keep_report_times);
  survey_through_reader(reading, lcd_driver(), *reader, hooks);
}

}  // namespace obs
