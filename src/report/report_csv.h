// The report as comma-separated values for spreadsheets: blocks of rows, each
// with its own heading row, separated by an empty line.
#pragma once

#include "records/record_io.h"
#include "report/completeness_report.h"

namespace obs::report {

void write_csv_report(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report);

// A field as CSV writes it: quoted, with quotes doubled, when it holds a
// comma, a quote or a line end.
std::string csv_field(const std::string& text);

}  // namespace obs::report
