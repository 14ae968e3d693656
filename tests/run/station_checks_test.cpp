// The 1999/2000 warning of the hours written, whatever the last hour: hour 24
// of 31 December 2059 is hour 0 of 2060, which two digits write as 60.
#include <gtest/gtest.h>

#include "calendar/hour_count.h"
#include "run/station_checks.h"

namespace obs {
namespace {

TEST(CenturyCrossing, WarnsForEveryPeriodAcrossTheTurnOfTheCentury) {
  const struct {
    int first[4];
    int last[4];
    bool warns;
  } cases[] = {
      {{1999, 12, 31, 1}, {2000, 1, 1, 1}, true},
      {{1960, 1, 1, 1}, {2059, 12, 31, 24}, true},   // the whole calendar
      {{1960, 1, 1, 1}, {2059, 12, 30, 24}, true},
      {{1960, 1, 1, 1}, {1999, 12, 31, 24}, false},  // hour 24 of 1999 is written as 1999
      {{1960, 1, 1, 1}, {2000, 1, 1, 0}, false},     // the same hour
      {{2000, 1, 1, 1}, {2059, 12, 31, 24}, false},
      {{1999, 12, 31, 24}, {2000, 1, 1, 1}, true},
  };
  for (const auto& c : cases) {
    const long first = hour_index({c.first[0], c.first[1], c.first[2], c.first[3]});
    const long last = hour_index({c.last[0], c.last[1], c.last[2], c.last[3]});
    EXPECT_EQ(hours_cross_the_century(first, last), c.warns) << c.first[0] << " to " << c.last[0];
  }
}

}  // namespace
}  // namespace obs
