// LCD input: one file a station-year, in standard units or (lcd-metric) metric ones.
#include <filesystem>
#include <string>

#include "formats/lcd/lcd_rows.h"
#include "parsers/lcd/lcd_driver.h"
#include "station_year.h"

namespace bench {

namespace {

// One LCD file of the year: the column names, then each hour's reports in
// time order (a synoptic report at minutes 00 of hours 1, 7, 13 and 19, the
// hourly one at 52, specials between), a summary row at the end of each day
// and one more at the end of each month.
void write_lcd_rows(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                    GeneratedInput& totals, std::string& names, LcdUnits units) {
  const std::string name = "lcd" + std::to_string(year) + ".csv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(lcd_column_names());
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    const int days = days_in_month(year, month);
    for (int day = 1; day <= days; ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        if (gaps.in_gap(random)) continue;
        if (hour % 6 == 1) file.line(lcd_row(weather, {year, month, day, hour, 0}, LcdReport::synoptic, random, units));
        bool hourly_written = false;
        for (int minute : special_minutes(random, 0.3, {0, 52})) {
          if (minute > 52 && !hourly_written) {
            file.line(lcd_row(weather, {year, month, day, hour, 52}, LcdReport::hourly, random, units));
            hourly_written = true;
          }
          file.line(lcd_row(weather, {year, month, day, hour, minute}, LcdReport::special, random, units));
        }
        if (!hourly_written) file.line(lcd_row(weather, {year, month, day, hour, 52}, LcdReport::hourly, random, units));
      }
      file.line(lcd_summary_row({year, month, day, 23, 59}, false));
    }
    file.line(lcd_summary_row({year, month, days, 23, 59}, true));
  }
}

void write_lcd_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                    GeneratedInput& totals, std::string& names) {
  write_lcd_rows(folder, year, model, gaps, totals, names, LcdUnits::standard);
}

void write_lcd_metric_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                           GeneratedInput& totals, std::string& names) {
  write_lcd_rows(folder, year, model, gaps, totals, names, LcdUnits::metric);
}

}  // namespace

// The driver's keywords: standard units, then metric.
std::vector<InputKind> lcd_kinds() {
  return {
      {"lcd", obs::lcd_driver, 0, 14707, write_lcd_year},
      {"lcd-metric", obs::lcd_driver, 1, 14707, write_lcd_metric_year},
  };
}

}  // namespace bench
