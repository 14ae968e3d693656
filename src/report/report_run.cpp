// Reading the inputs, checking that they belong together, and writing the
// report and the heat map.
#include "report/report_run.h"

#include "report/completeness_report.h"
#include "report/heat_map_svg.h"
#include "report/input_error.h"
#include "report/report_csv.h"
#include "report/report_text.h"

namespace obs::report {

namespace {

// Runs one report: loads the files the options name, builds the counts, writes the report as text
// or CSV and then the heat map. Reading and counting are finished before the report is begun, so
// bad input ends the run with an exception and no half-written report.
void check_same_station(const SamsonFile& unfilled, const SamsonFile& filled) {
  // Two files that both lack a station number compare equal and pass; a number on one side only is
  // a mismatch, shown with asterisks for the missing one.
  if (unfilled.station.station_number == filled.station.station_number) return;
  auto text = [](const StationHeader& header) {
    return header.station_number ? std::to_string(*header.station_number) : std::string("*****");
  };
  throw InputError(filled.name, 1,
                   "station " + text(filled.station) + " is not the unfilled file's station " + text(unfilled.station));
}

ReportInputs read_inputs(const ReportOptions& options) {
  SamsonFile unfilled = read_samson_file(options.unfilled);
  std::optional<SamsonFile> filled;
  if (!options.filled.empty()) {
    filled = read_samson_file(options.filled);
    check_same_station(unfilled, *filled);
  }
  std::optional<InsertionLog> log;
  if (!options.log.empty()) log = read_insertion_log(options.log);
  return ReportInputs(std::move(unfilled), std::move(filled), std::move(log));
}

}  // namespace

void run_report(const ReportOptions& options, RecordSink& out) {
  ReportInputs inputs = read_inputs(options);
  CompletenessReport report = build_report(inputs, options.threshold);
  if (options.csv) write_csv_report(out, inputs, report);
  else write_text_report(out, inputs, report);
  if (!options.svg.empty()) {
    FileSink svg(options.svg);
    write_heat_map(svg, inputs);
    svg.close();
  }
  out.flush();
}

}  // namespace obs::report
