// Global-hourly CSV input: the generated ISD records of a station-year as a
// CSV download of the year.
#include <filesystem>
#include <string>

#include "formats/isd/isd_lines.h"
#include "formats/isd/isd_reports.h"
#include "formats/isd_csv/isd_csv_rows.h"
#include "parsers/isd_csv/isd_csv_driver.h"
#include "station_year.h"

namespace bench {

namespace {

// The same records as a global-hourly CSV download of the year.
void write_isd_csv_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                        GeneratedInput& totals, std::string& names) {
  const std::string name = "725300-94846-" + std::to_string(year) + ".csv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(isd_csv_column_names());
  Random& random = model.random();
  walk_isd_reports(year, model, gaps, [&](const Weather& weather, const ReportTime& time, IsdReport kind) {
    const std::string record = isd_line(weather, time, kind, random);
    if (!before_first_local_hour(time)) file.line(isd_csv_row(record));
  });
}

}  // namespace

std::vector<InputKind> isd_csv_kinds() { return {{"isd-csv", obs::isd_csv_driver, 0, 94846, write_isd_csv_year, ohare_site}}; }

}  // namespace bench
