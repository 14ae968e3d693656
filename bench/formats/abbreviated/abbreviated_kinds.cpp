// Abbreviated DATSAV3 input: one file a station-year.
#include <filesystem>
#include <string>
#include <vector>

#include "formats/abbreviated/abbreviated_lines.h"
#include "parsers/abbreviated/abbreviated_driver.h"
#include "station_year.h"

namespace bench {

namespace {

// Writes a station-year as one text file: the heading, then the reports of each hour in minute
// order. Every hour steps the weather model once, and an hour in a gap writes nothing. Other hours
// merge the scheduled minutes 0, 20 and 50 with the special minutes. Gaps, special minutes and
// line values draw from the one generator the model holds, so moving or adding a draw changes what
// follows it.
void write_abbreviated_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                            GeneratedInput& totals, std::string& names) {
  const std::string name = "abbr" + std::to_string(year) + ".txt";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(abbreviated_heading());
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        // Tested after the step, so the model is stepped for the hours of a gap too.
        if (gaps.in_gap(random)) continue;
        const std::vector<int> specials = special_minutes(random, 0.12, {0, 20, 50});
        auto special = specials.begin();
        for (int minute : {0, 20, 50}) {
          // Specials go out before the drop test below, so a scheduled report that is left out
          // does not take them with it. Specials at 7 and 35 give the order 0, 7, 20, 35, 50.
          for (; special != specials.end() && *special < minute; ++special) {
            file.line(abbreviated_line(weather, {year, month, day, hour, *special}, AbbreviatedReport::special, random));
          }
          if (minute != 0 && random.chance(0.02)) continue;  // a report that did not come
          const AbbreviatedReport kind = minute == 0 ? AbbreviatedReport::synoptic : AbbreviatedReport::metar;
          file.line(abbreviated_line(weather, {year, month, day, hour, minute}, kind, random));
        }
        // Specials later than minute 50 are still waiting here.
        for (; special != specials.end(); ++special) {
          file.line(abbreviated_line(weather, {year, month, day, hour, *special}, AbbreviatedReport::special, random));
        }
      }
    }
  }
}

}  // namespace

std::vector<InputKind> abbreviated_kinds() { return {{"abbreviated", obs::abbreviated_driver, 0, 12345, write_abbreviated_year}}; }

}  // namespace bench
