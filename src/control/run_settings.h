// The run settings: the control record, the city and state records, and the
// switches derived from the keywords. Read once from FILELIST.INP, then const.
#pragma once

#include <string>

#include "parsers/column_table.h"

namespace obs {

struct RunSettings {
  std::string unfilled_name;      // control value 1, trailing blanks dropped
  std::string filled_name;        // control value 2, trailing blanks dropped
  int station_number = 0;
  int time_zone = 0;              // whole hours
  std::string latitude_hemisphere = " ";   // 1 character
  int latitude_degrees = 0;
  int latitude_minutes = 0;
  std::string longitude_hemisphere = " ";  // 1 character
  int longitude_degrees = 0;
  int longitude_minutes = 0;
  int elevation = 0;
  std::string format_keyword = "      ";   // 6 characters
  std::string pressure_keyword = "      "; // 6 characters
  int minute_cutoff = 0;          // after normalisation: 0 or 40 to 59
  std::string city = std::string(22, ' ');  // 22 characters
  std::string state = "  ";                 // 2 characters

  // Switches derived from the keywords.
  bool comma_input = false;
  bool abbreviated_input = false;
  bool ish_shift = false;
  bool sea_level_switch = false;
  NameSet name_set = NameSet::newer;  // "oldcsv"/"OLDCSV" select the older names
};

}  // namespace obs
