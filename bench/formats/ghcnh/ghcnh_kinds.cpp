// GHCNh input: the generated ISD reports of a station-year as a by-year file.
#include <filesystem>
#include <string>

#include "formats/ghcnh/ghcnh_rows.h"
#include "formats/isd/isd_reports.h"
#include "parsers/ghcnh/ghcnh_driver.h"
#include "station_year.h"

namespace bench {

namespace {

// The ISD reports of the year as a GHCNh by-year file: the same hours and
// minutes, without the summaries, which GHCNh does not carry.
void write_ghcnh_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                      GeneratedInput& totals, std::string& names) {
  const std::string name = "GHCNh_USW00094846_" + std::to_string(year) + ".psv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(ghcnh_column_names());
  Random& random = model.random();
  walk_isd_reports(year, model, gaps, [&](const Weather& weather, const ReportTime& time, IsdReport kind) {
    if (before_first_local_hour(time)) return;
    if (kind == IsdReport::synoptic) file.line(ghcnh_row(weather, time, GhcnhReport::synoptic, random));
    if (kind == IsdReport::metar) file.line(ghcnh_row(weather, time, GhcnhReport::metar, random));
    if (kind == IsdReport::special) file.line(ghcnh_row(weather, time, GhcnhReport::special, random));
  });
}

}  // namespace

std::vector<InputKind> ghcnh_kinds() { return {{"ghcnh", obs::ghcnh_driver, 0, 94846, write_ghcnh_year, ohare_site}}; }

}  // namespace bench
