// The 1999/2000 warning of the hours written, whatever the last hour: hour 24
// of 31 December 2059 is hour 0 of 2060, which two digits write as 60.
#include <gtest/gtest.h>

#include "pass1/hour_sequencer.h"
#include "run/station_checks.h"

namespace obs {
namespace {

TEST(CenturyCrossing, WarnsForEveryPeriodAcrossTheTurnOfTheCentury) {
  const struct {
    int first[4];
    int last[4];
    bool warns;
  } cases[] = {
      {{99, 12, 31, 1}, {0, 1, 1, 1}, true},
      {{60, 1, 1, 1}, {59, 12, 31, 24}, true},   // the whole calendar
      {{60, 1, 1, 1}, {59, 12, 30, 24}, true},
      {{60, 1, 1, 1}, {99, 12, 31, 24}, false},  // hour 24 of 1999 is written as 1999
      {{0, 1, 1, 1}, {59, 12, 31, 24}, false},
      {{99, 12, 31, 24}, {0, 1, 1, 1}, true},
  };
  for (const auto& c : cases) {
    const int first = hour_index(c.first[0], c.first[1], c.first[2], c.first[3]);
    const int last = hour_index(c.last[0], c.last[1], c.last[2], c.last[3]);
    EXPECT_EQ(century_crossing_warning(first, last).has_value(), c.warns) << c.first[0] << " to " << c.last[0];
  }
}

}  // namespace
}  // namespace obs
