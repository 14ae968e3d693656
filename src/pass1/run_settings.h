// The run settings: the control record, the city and state records, and the
// switches derived from the keywords. Read once from FILELIST.INP, then const.
#pragma once

#include <string>

#include "parsers/comma/column_table.h"
#include "parsers/lcd/lcd_record.h"
#include "samson/station.h"

namespace obs {

struct RunSettings {
  std::string unfilled_name;      // control value 1, trailing blanks dropped
  std::string filled_name;        // control value 2, trailing blanks dropped
  StationDescription station;     // control values 3 to 11, the city and the state records
  std::string format_keyword = "      ";   // 6 characters
  std::string pressure_keyword = "      "; // 6 characters
  int minute_cutoff = 0;          // after normalisation: 0 or 40 to 59
  int values_given = 14;          // values of the control record before a slash ended it, if one did

  // Switches derived from the keywords.
  bool comma_input = false;
  bool abbreviated_input = false;
  bool isd_input = false;         // ISD archive records ("td3505")
  bool ish_shift = false;
  bool sea_level_switch = false;
  bool lcd_input = false;             // "lcdstd"/"lcdmet": LCD comma-separated files
  LcdUnits lcd_units = LcdUnits::standard;
  bool keep_comma_pressure = false;   // "stnprs"/"slpprs": comma-delimited files keep their pressure
  NameSet name_set = NameSet::newer;  // "oldcsv"/"OLDCSV" select the older names
};

}  // namespace obs
