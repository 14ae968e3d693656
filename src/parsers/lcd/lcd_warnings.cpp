// Warning lines of LCD input.
#include "parsers/lcd/lcd_warnings.h"

#include <cstdio>
#include <utility>

#include "parsers/lcd/lcd_keywords.h"

namespace obs {

// Turns what a run found into finished warning lines in a fixed order: one for each unit
// contradiction, then those that the out-of-range count words itself, then a single one for all
// suspect values. A kind with no findings adds no line.
std::vector<std::string> lcd_warning_lines(const LcdScanFindings& findings, LcdUnits units) {
  std::vector<std::string> lines;
  const bool metric = units == LcdUnits::metric;
  const std::string used(lcd_keyword(units));
  const std::string other(lcd_keyword(metric ? LcdUnits::standard : LcdUnits::metric));
  for (const LcdScanFindings::UnitContradiction& c : findings.contradictions) {
    char value[32];
    // %g drops trailing zeros, so 29.92 shows as 29.92 and 1013.0 as 1013.
    std::snprintf(value, sizeof value, "%g", static_cast<double>(c.station_pressure));
    std::string line = "obs2samson: warning: " + c.file + ", line " + std::to_string(c.line) + ": station pressure ";
    line += value;
    line += metric ? " is not in hectopascals" : " is not in inches of mercury";
    line += ", as format keyword " + used + " reads it; a file in ";
    line += metric ? "standard" : "metric";
    line += " units is read with " + other;
    lines.push_back(std::move(line));
  }
  // warning_lines returns a new vector that lives until the loop ends, so its strings can be moved
  // out although findings is const.
  for (std::string& line : findings.out_of_range.warning_lines()) lines.push_back(std::move(line));
  if (findings.suspect_values > 0) {
    lines.push_back("obs2samson: warning: " + std::to_string(findings.suspect_values) +
                    (findings.suspect_values == 1 ? " value" : " values") +
                    " marked suspect (a letter after the number, as in 72s) taken as missing, the first in " +
                    findings.first_suspect_file + ", line " + std::to_string(findings.first_suspect_line));
  }
  return lines;
}

}  // namespace obs
