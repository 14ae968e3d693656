// The station the tests write headers for: 12345 ANYTOWN ZZ, time zone -6,
// N 35 05, W 097 30, elevation 366, output files out1.sam and out2.sam.
#pragma once

#include "control/run_settings.h"

namespace obs::test {

inline RunSettings example_station() {
  RunSettings settings;
  settings.unfilled_name = "out1.sam";
  settings.filled_name = "out2.sam";
  settings.station_number = 12345;
  settings.time_zone = -6;
  settings.latitude_hemisphere = "N";
  settings.latitude_degrees = 35;
  settings.latitude_minutes = 5;
  settings.longitude_hemisphere = "W";
  settings.longitude_degrees = 97;
  settings.longitude_minutes = 30;
  settings.elevation = 366;
  settings.city = "ANYTOWN               ";
  settings.state = "ZZ";
  return settings;
}

}  // namespace obs::test
