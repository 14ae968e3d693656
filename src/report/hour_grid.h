// The hours of the report's period, one slot per calendar hour from the first
// to the last hour of the unfilled file, each holding what a file says of it.
#pragma once

#include <vector>

#include "report/report_elements.h"
#include "report/samson_file.h"

namespace obs::report {

struct HourSlot {
  bool present = false;    // a data line carries this hour
  ValidElements valid = 0;  // of that line; none when absent
  bool variable_direction = false;
  ValidPanels map_valid = 0;  // of that line; none when absent
};

class HourGrid {
 public:
  // The period of the file itself: its earliest to its latest hour.
  static HourGrid own_period(const SamsonFile& file);
  // The given period; lines outside it are counted in outside_lines().
  static HourGrid over(const SamsonFile& file, long first_hour, long last_hour);

  long first_hour() const { return first_; }
  long last_hour() const { return last_; }
  long size() const { return last_ - first_ + 1; }
  const HourSlot& at(long hour) const { return slots_[static_cast<std::size_t>(hour - first_)]; }
  bool contains(long hour) const { return hour >= first_ && hour <= last_; }
  bool missing(long hour, CountedElement element) const { return !is_valid(at(hour).valid, element); }

  // Data lines whose hour an earlier line already carried: the earlier one counts.
  long repeated_lines() const { return repeated_; }
  long outside_lines() const { return outside_; }
  // Hours whose wind direction is variable (990), counted as not valid.
  long variable_direction_hours() const { return variable_direction_; }

 private:
  HourGrid(const SamsonFile& file, long first_hour, long last_hour);
  long first_;
  long last_;
  std::vector<HourSlot> slots_;
  long repeated_ = 0;
  long outside_ = 0;
  long variable_direction_ = 0;
};

}  // namespace obs::report
