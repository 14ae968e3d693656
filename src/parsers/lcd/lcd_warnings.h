// The warnings of a run over LCD files, one line each for standard error:
// suspect values taken as missing, and files whose station pressure belongs
// to the other units than the format keyword says.
#pragma once

#include <string>
#include <vector>

#include "pass1/run_settings.h"
#include "pass1/input_scan.h"

namespace obs {

// No lines when nothing was found.
std::vector<std::string> lcd_warning_lines(const LcdScanFindings& findings, const RunSettings& settings);

}  // namespace obs
