// The report as aligned text tables, the default form.
#pragma once

#include "records/record_io.h"
#include "report/completeness_report.h"

namespace obs::report {

void write_text_report(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report);

// The threshold as the report writes it: "90", "92.5".
std::string threshold_text(double threshold);

}  // namespace obs::report
