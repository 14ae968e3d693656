// Comma-delimited QCLCD input: one file a month.
#include <cstdio>
#include <filesystem>
#include <string>

#include "formats/comma/comma_lines.h"
#include "parsers/comma/comma_driver.h"
#include "station_year.h"

namespace bench {

namespace {

// Writes twelve files a year, each with its heading, its column names and the hours of one month.
// An hour outside a gap gets one routine report at minute 56, with its special reports before or
// after it by minute. The day of the year runs on across the files, so the weather does not start
// again with a month.
void write_comma_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                      GeneratedInput& totals, std::string& names) {
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    char name[32];
    std::snprintf(name, sizeof name, "lcd%04d%02d.txt", year, month);
    names += std::string(name) + "\n";
    CountingFile file(folder / name, totals);
    // The heading holds its own line ends, unlike the single lines written below.
    file.lines(comma_heading(year, month));
    file.line(comma_column_names());
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        if (gaps.in_gap(random)) continue;
        bool routine_written = false;
        for (int minute : special_minutes(random, 0.15, {56})) {
          // The first special after minute 56 brings out the routine report before itself:
          // specials at 12 and 58 give 12, 56, 58.
          if (minute > 56 && !routine_written) {
            file.line(comma_line(weather, {year, month, day, hour, 56}, true, random));
            routine_written = true;
          }
          file.line(comma_line(weather, {year, month, day, hour, minute}, false, random));
        }
        // Covers the hours without a special later than 56, including those with none at all.
        if (!routine_written) file.line(comma_line(weather, {year, month, day, hour, 56}, true, random));
      }
    }
  }
}

}  // namespace

std::vector<InputKind> comma_kinds() { return {{"comma", obs::comma_driver, 0, 14707, write_comma_year}}; }

}  // namespace bench
