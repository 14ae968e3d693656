// The minute cutoff that gives the most hours a routine report.
#pragma once

#include <vector>

namespace obs {

// A report's time, in minutes from 1 January 1960, and whether it is a
// routine one (a METAR, not a SPECI).
struct ReportTime {
  long minutes = 0;
  bool routine = true;
};

// How many hours the report that wins them is a routine one, under `cutoff`:
// minute 0 stays in its hour; under a cutoff of 40 to 59 a minute from the
// cutoff on goes to the next hour and the others are dropped; under 0 every
// other minute is dropped. Of the reports of one hour the earliest wins.
long routine_hours(std::vector<ReportTime> reports, int cutoff);

// Of 0 and 40 to 59, the cutoff that gives the most routine hours; of equal
// counts the larger cutoff, a count short of the most by no more than one in
// a thousand counting as equal.
int best_cutoff(const std::vector<ReportTime>& reports);

}  // namespace obs
