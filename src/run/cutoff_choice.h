// The minute cutoff that gives the most hours a routine report.
#pragma once

#include <vector>

#include "parsers/report_minutes.h"

namespace obs {

// How many hours the report that wins them is a routine one, under `cutoff`:
// minute 0 stays in its hour; under a cutoff of 40 to 59 a minute from the
// cutoff on goes to the next hour and the others are dropped; under 0 every
// other minute is dropped. Of the reports of one hour the earliest wins, of
// reports of one minute the one that came first.
long routine_hours(const std::vector<ReportTime>& reports, int cutoff);

// Of 0 and 40 to 59, the cutoff that gives the most routine hours; of equal
// counts the larger cutoff, a count short of the most by no more than one in
// a thousand counting as equal.
int best_cutoff(const ReportMinutes& reports);
int best_cutoff(const std::vector<ReportTime>& reports);

// For reports none of which is routine: the cutoff by the hours that get any
// report, 0 where no cutoff of 40 to 59 gives more (within one in a thousand),
// else the one of them that gives the most.
struct CutoffOfAnyReport {
  int cutoff = 0;
  long hours = 0;  // hours with a report under it
};
CutoffOfAnyReport cutoff_of_any_report(const ReportMinutes& reports);

}  // namespace obs
