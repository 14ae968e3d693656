// The calendar heat map as SVG: one block per calendar year of the period,
// days across and hours down, with one panel for complete hours and one small
// panel per element, a legend with the counts, and tooltips on the gaps.
#pragma once

#include <string>

#include "records/record_io.h"
#include "report/completeness_report.h"

namespace obs::report {

void write_heat_map(RecordSink& out, const ReportInputs& inputs);

// Text made safe for XML content and attribute values.
std::string xml_escaped(const std::string& text);

}  // namespace obs::report
