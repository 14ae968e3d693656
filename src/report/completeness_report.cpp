// Computing the report from its inputs.
#include "report/completeness_report.h"

#include <utility>

namespace obs::report {

namespace {

// Counts the periods in the order given, so the results line up with `periods`. The optional
// filled grid and log are passed on as pointers into `inputs`, null when there is none.
std::vector<PeriodCounts> count_all(const std::vector<Period>& periods, const ReportInputs& inputs) {
  std::vector<PeriodCounts> counts;
  counts.reserve(periods.size());
  const HourGrid* filled = inputs.filled_hours ? &*inputs.filled_hours : nullptr;
  const InsertionLog* log = inputs.log ? &*inputs.log : nullptr;
  for (const Period& period : periods) counts.push_back(count_period(period, inputs.unfilled_hours, filled, log));
  return counts;
}

}  // namespace

// The parameters are moved from, so the grid is built from the member `unfilled`. This relies on
// the struct declaring `unfilled` before `unfilled_hours`, since members are initialised in
// declaration order.
ReportInputs::ReportInputs(SamsonFile unfilled_file, std::optional<SamsonFile> filled_file,
                           std::optional<InsertionLog> insertion_log)
    : unfilled(std::move(unfilled_file)),
      filled(std::move(filled_file)),
      log(std::move(insertion_log)),
      unfilled_hours(HourGrid::own_period(unfilled)) {
  // Taking the unfilled file's bounds lets one hour number index both grids without a second range
  // check.
  if (filled)
    filled_hours = HourGrid::over(*filled, unfilled_hours.first_hour(), unfilled_hours.last_hour());
}

bool CompletenessReport::quarter_passes(const PeriodCounts& quarter, CountedElement element) const {
  // Judged on the counts before filling, so filled hours never help a quarter to pass.
  return meets_threshold(quarter.valid_before[element_index(element)], quarter.period.hours(), threshold);
}

bool CompletenessReport::passes() const {
  for (const ElementVerdict& verdict : verdicts)
    if (!verdict.passes()) return false;
  return true;
}

CompletenessReport build_report(const ReportInputs& inputs, double threshold) {
  const HourGrid& hours = inputs.unfilled_hours;
  CompletenessReport report;
  // The threshold and the quarters must be set before the loop below, because quarter_passes reads
  // the one and the verdicts walk the other.
  report.threshold = threshold;
  report.quarters = count_all(quarters_between(hours.first_hour(), hours.last_hour()), inputs);
  report.months = count_all(months_between(hours.first_hour(), hours.last_hour()), inputs);
  report.whole = count_all({whole_period(hours.first_hour(), hours.last_hour())}, inputs).front();
  for (const CountedElementInfo& info : counted_elements) {
    int i = element_index(info.element);
    report.longest_runs[i] = longest_missing_run(hours, info.element);
    report.missing_hours_of_day[i] = missing_by_hour_of_day(hours, info.element);
    // Elements that are not judged still get their longest run and hours of the day, but no
    // verdict.
    if (!info.judged) continue;
    ElementVerdict verdict{info.element, {}};
    for (const PeriodCounts& quarter : report.quarters)
      if (!report.quarter_passes(quarter, info.element)) verdict.failing_quarters.push_back(quarter.period.label);
    report.verdicts.push_back(std::move(verdict));
  }
  return report;
}

}  // namespace obs::report
