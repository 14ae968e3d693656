// The insertion log line that announces one filled value, 41 characters:
// " INSERTED       TEMP at    95   1   2   3".
#pragma once

#include <string>

#include "intermediate/intermediate_record.h"
#include "pass2/fill_rules.h"

namespace obs {

// The line for `element` filled in the hour that `record` carries.
std::string insertion_line(FillElement element, const IntermediateRecord& record);

}  // namespace obs
