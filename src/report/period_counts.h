// The counts of one period: hours in it, hours present, valid hours per
// element before and after filling, and values filled per element.
#pragma once

#include <array>
#include <optional>

#include "pass2/fill_rules.h"
#include "report/hour_grid.h"
#include "report/insertion_log.h"
#include "report/periods.h"

namespace obs::report {

using ElementCounts = std::array<long, element_count>;

struct PeriodCounts {
  Period period;
  long hours_present = 0;
  ElementCounts valid_before{};
  std::optional<long> hours_present_after;                        // with a filled file
  std::optional<ElementCounts> valid_after;
  std::optional<std::array<long, fill_element_count>> filled;     // with an insertion log
};

PeriodCounts count_period(const Period& period, const HourGrid& unfilled, const HourGrid* filled,
                          const InsertionLog* log);

// Valid hours as a percentage of the hours of the period, cut (not rounded) to
// tenths, so that a share below the threshold never shows as the threshold.
long percent_tenths(long valid, long hours);
// "89.9"
std::string percent_text(long valid, long hours);

// At least `threshold` percent of the hours valid.
bool meets_threshold(long valid, long hours, double threshold);

}  // namespace obs::report
