// Warning lines of LCD input.
#include "pass1/lcd_warnings.h"

#include <cstdio>

namespace obs {

std::vector<std::string> lcd_warning_lines(const LcdScanFindings& findings, const RunSettings& settings) {
  std::vector<std::string> lines;
  const bool metric = settings.lcd_units == LcdUnits::metric;
  for (const LcdScanFindings::UnitContradiction& c : findings.contradictions) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(c.station_pressure));
    lines.push_back("obs2samson: warning: " + c.file + ", line " + std::to_string(c.line) + ": station pressure " +
                    value + (metric ? " is not in hectopascals, as format keyword lcdmet reads it; "
                                      "a file in standard units is read with lcdstd"
                                    : " is not in inches of mercury, as format keyword lcdstd reads it; "
                                      "a file in metric units is read with lcdmet"));
  }
  if (findings.suspect_values > 0) {
    lines.push_back("obs2samson: warning: " + std::to_string(findings.suspect_values) +
                    (findings.suspect_values == 1 ? " value" : " values") +
                    " marked suspect (a letter after the number, as in 72s) taken as missing, the first in " +
                    findings.first_suspect_file + ", line " + std::to_string(findings.first_suspect_line));
  }
  return lines;
}

}  // namespace obs
