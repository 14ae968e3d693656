// One run of samson-report: read the files the options name, write the report
// in the chosen form, and the heat map when asked.
#pragma once

#include "records/record_io.h"
#include "report/report_options.h"

namespace obs::report {

// Throws InputError for bad input and WriteFailure when an output fails.
void run_report(const ReportOptions& options, RecordSink& out);

}  // namespace obs::report
