// What the LCD reader found over a run, and its warning lines for standard
// error: suspect values taken as missing, and files whose station pressure
// belongs to the other units than the format keyword says, values out of range.
#pragma once

#include <string>
#include <vector>

#include "parsers/lcd/lcd_record.h"
#include "parsers/out_of_range.h"

namespace obs {

struct LcdScanFindings {
  long suspect_values = 0;  // values with a one-letter suffix in the rows kept, taken as missing
  std::string first_suspect_file;  // where the first of them is
  long first_suspect_line = 0;
  struct UnitContradiction {
    std::string file;
    long line = 0;
    float station_pressure = 0.0f;  // as read
  };
  std::vector<UnitContradiction> contradictions;  // the first row of each file that shows one
  OutOfRangeValues out_of_range;  // numbers outside their element's range, taken as missing
};

// No lines when nothing was found.
std::vector<std::string> lcd_warning_lines(const LcdScanFindings& findings, LcdUnits units);

}  // namespace obs
