// ISD archive records: no heading lines, hours in UTC, the reports of an hour
// merged; the keyword td3505.
#include "parsers/isd/isd_driver.h"

#include "parsers/isd/isd_reader.h"
#include "parsers/isd/isd_survey.h"
#include "parsers/no_observation_causes.h"

namespace obs {

namespace {

// ISD files have no heading lines: a file that is empty, blank or all
// summaries is told as such.
std::string isd_cause(const InputFileNotes& file, long, int minute_cutoff, const FormatHints&) {
  if (file.lines == 0) return "it is empty";
  if (file.blank_lines == file.lines) return "every line of it is blank";
  if (file.summaries + file.blank_lines == file.lines)
    return "it holds only daily and monthly summaries (report types SOD and SOM), which give no hourly observation";
  if (std::string cause = minute_rules_cause(file, minute_cutoff); !cause.empty()) return cause;
  return "none of its records gave an observation: is the format keyword right?";
}

}  // namespace

const FormatDriver& isd_driver() {
  static const FormatDriver driver{
      {{"td3505", true, 0, true, "ISD records"}},  // ISD times are UTC
      {{"isd", "td3505 (ISD records)"}, {"metar", "td3505 (ISD records)"}, {"ncdc", "td3505"}},
      "ISD archive records (hours in UTC)",
      0,
      true,  // the reports of an hour merged
      identify_isd_file,
      "its first line looks like an ISD record: use the format keyword td3505",
      isd_cause,
      make_isd_reader,
      survey_isd_file,
  };
  return driver;
}

}  // namespace obs
