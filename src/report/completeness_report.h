// Everything the report shows, computed once from the files read: the counts
// per quarter, month and whole period, the verdicts, the missing runs and the
// missing hours of the day. The text, CSV and SVG forms only lay it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/hour_grid.h"
#include "report/insertion_log.h"
#include "report/missing_hours.h"
#include "report/period_counts.h"
#include "report/samson_file.h"

namespace obs::report {

// The files of one report, read and placed on the unfilled file's hours.
struct ReportInputs {
  ReportInputs(SamsonFile unfilled_file, std::optional<SamsonFile> filled_file, std::optional<InsertionLog> log);

  SamsonFile unfilled;
  std::optional<SamsonFile> filled;
  std::optional<InsertionLog> log;
  HourGrid unfilled_hours;
  std::optional<HourGrid> filled_hours;  // over the unfilled file's hours
};

struct ElementVerdict {
  CountedElement element;
  std::vector<std::string> failing_quarters;
  bool passes() const { return failing_quarters.empty(); }
};

struct CompletenessReport {
  double threshold = 90;
  std::vector<PeriodCounts> quarters;
  std::vector<PeriodCounts> months;
  PeriodCounts whole;
  std::vector<ElementVerdict> verdicts;  // judged elements, in element order
  std::array<MissingRun, element_count> longest_runs{};
  std::array<HourOfDayCounts, element_count> missing_hours_of_day{};

  bool passes() const;
  // Did `element` reach the threshold in this quarter?
  bool quarter_passes(const PeriodCounts& quarter, CountedElement element) const;
};

CompletenessReport build_report(const ReportInputs& inputs, double threshold);

}  // namespace obs::report
