// The minute cutoff that gives the most hours a routine report.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace obs {

// A report's time, in minutes from 1 January 1960, and whether it is a
// routine one (a METAR, not a SPECI).
struct ReportTime {
  long minutes = 0;
  bool routine = true;
};

// What the choice of a cutoff needs of a file's reports, in memory that grows
// with the hours the reports span and not with their number: of each clock
// hour, the minutes at which a report came, and whether the first report of
// each such minute was a routine one.
class ReportMinutes {
 public:
  // Reports in the order they come.
  void add(const ReportTime& report);
  // The reports of a file that comes after: at a minute both hold, the
  // earlier one's report stays the first.
  void add_later(const ReportMinutes& later);
  // How many hours the report that wins them is a routine one, under `cutoff`.
  long routine_hours(int cutoff) const;
  // The same reports, every one of them taken as routine.
  ReportMinutes every_report_routine() const;

 private:
  struct HourMinutes {
    std::uint64_t reported = 0;  // bit m: a report came at minute m
    std::uint64_t routine = 0;   // bit m: the first of them was routine
  };
  HourMinutes& at_hour(long hour);  // grown to hold it

  long first_hour_ = 0;             // from 1 January 1960, of hours_.front()
  std::deque<HourMinutes> hours_;  // every hour from the first to the last reported
};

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
