// The console's last line of a run that converted: what it wrote, in words a
// newcomer reads at a glance.
#pragma once

#include <string>

namespace obs {

// What the two passes wrote to the filled file and the insertion log.
struct RunTotals {
  long hours_written = 0;         // data lines of the filled file
  long hours_without_report = 0;  // of them, written all-missing by pass 1
  long values_filled = 0;         // insertion lines of pass 2
};

// "obs2samson: 8,760 hours to F.sam (17 without a report; 42 values filled,
// listed in U.msg)"; without a filled value the log is not named.
std::string closing_line(const RunTotals& totals, const std::string& filled_name,
                         const std::string& insertion_log_name);

}  // namespace obs
