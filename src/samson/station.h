// The station a SAMSON file describes in its header line: number, city and
// state, time zone, position and elevation, as the control file gives them.
#pragma once

#include <string>

namespace obs {

struct StationDescription {
  int station_number = 0;
  int time_zone = 0;                        // whole hours
  std::string latitude_hemisphere = " ";    // 1 character
  int latitude_degrees = 0;
  int latitude_minutes = 0;
  std::string longitude_hemisphere = " ";   // 1 character
  int longitude_degrees = 0;
  int longitude_minutes = 0;
  int elevation = 0;
  std::string city = std::string(22, ' ');  // 22 characters
  std::string state = "  ";                 // 2 characters
};

}  // namespace obs
