// What pressures the reports of a file hold, as the reader of its format
// reads them: for --init's choice of the pressure keyword.
#pragma once

#include <string>

namespace obs {

struct PressureCounts {
  long reports = 0;    // reports the reader kept
  long station = 0;    // of them, with a station pressure (the reader's, under stnprs)
  long sea_level = 0;  // with a sea-level pressure (under slpprs)
  long from_altimeter = 0;  // of the station pressures, those computed from the altimeter setting

  PressureCounts& operator+=(const PressureCounts& other) {
    reports += other.reports;
    station += other.station;
    sea_level += other.sea_level;
    from_altimeter += other.from_altimeter;
    return *this;
  }
};

// Reads the file at `path` twice with the reader of `keyword`, once for each
// pressure, and counts the reports that hold one; the station pressures as
// stnprs reads them, those of a report with only the altimeter setting
// computed at `elevation_m`. A record that cannot be read ends the count there
// (the run says why). Throws ReadFailure when the file cannot be opened.
PressureCounts count_pressures(const std::string& path, const std::string& keyword, float elevation_m);

}  // namespace obs
