// A SAMSON file as the report sees it: the station header and, per data line,
// its hour on the continuous hour count and which elements are valid.
#pragma once

#include <string>
#include <vector>

#include "samson/samson_line_reader.h"
#include "records/record_io.h"
#include "report/map_panels.h"
#include "report/report_elements.h"

namespace obs::report {

struct DataLineHour {
  long hour = 0;  // hour_index of the line's date and hour
  ValidElements valid = 0;
  bool variable_direction = false;  // wind direction 990
  long line = 0;                    // line number in the file
  ValidPanels map_valid = 0;   // the heat map's elements
};

struct SamsonFile {
  std::string name;
  StationHeader station;
  std::vector<DataLineHour> lines;  // in file order
};

// Reads the whole file: station header, column header, then data lines (at
// least one). Throws InputError naming the file and line for anything else.
SamsonFile read_samson_file(RecordSource& source);
SamsonFile read_samson_file(const std::string& path);

}  // namespace obs::report
