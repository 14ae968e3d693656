// The times of a file's reports as a survey keeps them for the choice of a
// minute cutoff (run/cutoff_choice.h).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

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

  long first_hour_ = 0;  // from 1 January 1960, of the first hour held
  // Every hour from the first to the last reported; none until a report
  // comes (an empty deque takes memory, and a run keeps a survey of every
  // input file, most of them without report times).
  std::optional<std::deque<HourMinutes>> hours_;
};

}  // namespace obs
