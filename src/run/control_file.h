// The control file FILELIST.INP: the control record of fourteen values, the
// city and state records, then the input list, one file name a line. Also the
// rules derived from it: keywords, minute cutoff and the insertion-log name.
#pragma once

#include <string>

#include "hours/run_settings.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {

// Reads the control record, the city record and the state record, and derives
// the keyword switches and the normalised cutoff. Throws ReadFailure when one
// of them cannot be read (too few values, a value of the wrong kind, end of file).
RunSettings read_run_settings(RecordSource& control);

// The input list that follows the state record.
class InputList {
 public:
  explicit InputList(RecordSource& control) : reader_(control) {}
  // The next file name (trailing blanks dropped); false when the list has ended
  // (end of file, or a line that cannot be read as a name).
  bool next(std::string& name);

 private:
  ListReader reader_;
  std::string value_ = std::string(130, ' ');
};

// Which input switches a format keyword turns on.
struct FormatSwitches {
  bool comma_input = false;
  bool abbreviated_input = false;
  bool ish_shift = false;
  bool older_names = false;  // "oldcsv": the older set of column names
  bool recognised() const { return comma_input || abbreviated_input; }
};
FormatSwitches evaluate_format_keyword(const std::string& keyword);
bool evaluate_pressure_keyword(const std::string& keyword);
int normalise_minute_cutoff(int cutoff);

// The unfilled output name without trailing blanks and its last four
// characters, followed by ".msg".
std::string insertion_log_name(const std::string& unfilled_name);

}  // namespace obs
