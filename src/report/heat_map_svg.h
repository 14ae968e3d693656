// The calendar heat map as SVG: one row per day, 24 columns of hours, each
// hour coloured missing, filled or complete, with a legend and day labels.
#pragma once

#include <string>

#include "records/record_io.h"
#include "report/completeness_report.h"

namespace obs::report {

void write_heat_map(RecordSink& out, const ReportInputs& inputs);

// Text made safe for XML content and attribute values.
std::string xml_escaped(const std::string& text);

}  // namespace obs::report
