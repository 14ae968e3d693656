// The closing console line of a run that converted.
#include "run/closing_line.h"

#include "run/count_text.h"

namespace obs {

// Joins the totals into one sentence whose shared start leaves a parenthesis open; both returns
// must close it, and the one for zero filled values leaves out the log name.
std::string closing_line(const RunTotals& totals, const std::string& filled_name,
                         const std::string& insertion_log_name) {
  std::string line = "obs2samson: " + grouped_count_of(totals.hours_written, "hour") + " to " + filled_name + " (" +
                     grouped_digits(totals.hours_without_report) + " without a report; ";
  if (totals.values_filled == 0) return line + "no value filled)";
  return line + grouped_count_of(totals.values_filled, "value") + " filled, listed in " + insertion_log_name + ")";
}

}  // namespace obs
