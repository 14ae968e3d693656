// The values a SAMSON writer wrote as their field's missing code because they
// did not fit the field, and the warning that names them at the end of a run.
#pragma once

#include <string>
#include <string_view>

#include "calendar/hour_count.h"

namespace obs {

// How many values, and the date and hour of the first.
struct UnfitValues {
  long long count = 0;
  CalendarHour first;
};

// "obs2samson: warning: out1.sam: 2 values written missing because they did
// not fit their fields, the first at 1995-01-02 hour 3"; empty when count is 0.
std::string unfit_values_warning(const UnfitValues& unfit, std::string_view file_name);

}  // namespace obs
