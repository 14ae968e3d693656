// Placing a file's data lines on the hours of a period.
#include "report/hour_grid.h"

#include <algorithm>

namespace obs::report {

// Gives each hour of a closed span one slot, indexed by its distance from first_, and fills the
// slots from the data lines in file order; hours 100 to 102 make three slots. Both factories end
// here and differ just in where the span comes from. The range test runs before the index is
// computed, and a filled slot is not overwritten.
HourGrid::HourGrid(const SamsonFile& file, long first_hour, long last_hour)
    : first_(first_hour), last_(last_hour), slots_(static_cast<std::size_t>(last_hour - first_hour + 1)) {
  for (const DataLineHour& line : file.lines) {
    if (!contains(line.hour)) {
      ++outside_;
      continue;
    }
    HourSlot& slot = slots_[static_cast<std::size_t>(line.hour - first_)];
    if (slot.present) {
      ++repeated_;
      continue;
    }
    slot.present = true;
    slot.valid = line.valid;
    slot.variable_direction = line.variable_direction;
    slot.map_valid = line.map_valid;
    // Reached once per slot at most, so this counts hours, not lines.
    if (line.variable_direction) ++variable_direction_;
  }
}

HourGrid HourGrid::own_period(const SamsonFile& file) {
  // The file must hold at least one line, since both iterators are dereferenced.
  auto [earliest, latest] = std::minmax_element(
      file.lines.begin(), file.lines.end(),
      [](const DataLineHour& a, const DataLineHour& b) { return a.hour < b.hour; });
  return HourGrid(file, earliest->hour, latest->hour);
}

HourGrid HourGrid::over(const SamsonFile& file, long first_hour, long last_hour) {
  return HourGrid(file, first_hour, last_hour);
}

}  // namespace obs::report
