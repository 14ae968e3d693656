// The station the tests write headers for: 12345 ANYTOWN ZZ, time zone -6,
// N 35 05, W 097 30, elevation 366.
#pragma once

#include "samson/station.h"

namespace obs::test {

inline StationDescription example_station() {
  StationDescription station;
  station.station_number = 12345;
  station.time_zone = -6;
  station.latitude_hemisphere = "N";
  station.latitude_degrees = 35;
  station.latitude_minutes = 5;
  station.longitude_hemisphere = "W";
  station.longitude_degrees = 97;
  station.longitude_minutes = 30;
  station.elevation = 366;
  station.city = "ANYTOWN               ";
  station.state = "ZZ";
  return station;
}

}  // namespace obs::test
