// The command line of samson-report: the unfilled SAMSON file and options.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace obs::report {

struct ReportOptions {
  std::string unfilled;   // the one positional argument
  std::string filled;     // --filled FILE; empty when not given
  std::string log;        // --log FILE
  std::string svg;        // --svg FILE
  bool csv = false;       // --csv
  double threshold = 90;  // --threshold N, 0 to 100
  bool help = false;      // --help: nothing else is done
  bool version = false;   // --version
};

// A command line that cannot be run; what() says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments after the program name.
ReportOptions parse_report_options(const std::vector<std::string>& arguments);

// The --help text, one string per line.
std::vector<std::string> help_text();

}  // namespace obs::report
