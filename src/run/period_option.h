// The dates of --from and --to: a day of the form YYYY-MM-DD in the years
// that two-digit years hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pass1/period.h"

namespace obs {

struct DayReading {
  std::optional<CalendarDay> day;  // none when the text is refused
  std::string problem;             // why, to follow the option and its text
};

DayReading read_period_day(std::string_view text);

}  // namespace obs
