// samson-report: how complete the hourly data of a station's SAMSON files
// are, per quarter and month, with a verdict against a threshold.
#include <cstdio>
#include <string>
#include <vector>

#include "records/failures.h"
#include "records/record_io.h"
#include "records/standard_streams.h"
#include "report/input_error.h"
#include "report/report_options.h"
#include "report/report_run.h"

namespace {

// Runs the command line tool: parses the options, then writes the help, the version or the report
// to standard output, and turns the exceptions it catches into an exit status. Usage errors and
// bad input give 2, a failed write gives 1, and success gives 0. Messages go to standard error, so
// they do not mix with the report.
constexpr int bad_input_status = 2;
constexpr int write_failure_status = 1;

int complain(const std::string& message, int status) {
  std::fprintf(stderr, "samson-report: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  obs::use_untranslated_standard_streams();
  using namespace obs::report;
  ReportOptions options;
  try {
    // Starting at argv + 1 leaves out the program name.
    options = parse_report_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    return complain(std::string(error.what()) + " (samson-report --help shows the usage)", bad_input_status);
  }
  try {
    // Created inside the try block, so a WriteFailure from any of the three outputs reaches the
    // handler below.
    obs::StreamSink out(stdout, "standard output");
    if (options.help) {
      for (const std::string& line : help_text()) out.write_record(line);
      return 0;
    }
    if (options.version) {
      out.write_record("samson-report " OBS2SAMSON_VERSION);
      return 0;
    }
    run_report(options, out);
    return 0;
  } catch (const InputError& error) {
    return complain(error.what(), bad_input_status);
  } catch (const obs::WriteFailure& failure) {
    return complain("cannot write " + failure.file() + ": " + failure.what(), write_failure_status);
  }
}
