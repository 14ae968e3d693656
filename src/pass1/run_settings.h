// The run settings: the control record, the city and state records, and what
// the keywords choose. Read once from FILELIST.INP, then const.
#pragma once

#include <optional>
#include <string>

#include "parsers/format_driver.h"
#include "parsers/pressure_keyword.h"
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

  // What the format keyword chooses (formats/input_formats.h): a format and
  // one of its keywords, whose hours may be UTC, shifted by the time zone; none
  // for a keyword of no format, which stops the run before any input is read.
  std::optional<FormatChoice> format;
  // What the pressure keyword chooses; "stnprs" also gives a station pressure
  // from the altimeter setting where a report gives none.
  PressureKeyword pressure = PressureKeyword::other;
  // --skip-damaged: a record that cannot be read is skipped and counted.
  bool skip_damaged = false;
};

}  // namespace obs
