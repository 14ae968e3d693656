// The state of one hour in the heat map: complete in the unfilled file,
// completed by filling, or still missing something.
#pragma once

#include "report/completeness_report.h"

namespace obs::report {

// Complete: every judged element valid in the unfilled file. Filled: not
// complete there, complete in the filled file. Missing: neither (or no filled
// file was given).
enum class HourState { missing, filled, complete };

HourState hour_state(const ReportInputs& inputs, long hour);

// The judged elements, other than direction with speed, that the hour still
// lacks after filling (before, without a filled file): "WDIR, TEMP".
std::string lacking_elements(const ReportInputs& inputs, long hour);

}  // namespace obs::report
