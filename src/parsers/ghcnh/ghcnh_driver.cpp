// GHCNh hourly files: the header line, then one pipe-separated row a report,
// hours in UTC, the reports of an hour merged; the keyword ghcnhp, and any
// beginning with ghcnh. Surveyed through its reader.
#include "parsers/ghcnh/ghcnh_driver.h"

#include "parsers/file_survey.h"
#include "parsers/ghcnh/ghcnh_columns.h"
#include "parsers/ghcnh/ghcnh_reader.h"
#include "parsers/no_observation_causes.h"

namespace obs {

namespace {

Identification identify_ghcnh_file(const FileStart& start) {
  if (!looks_like_ghcnh_header(start.first_line())) return {};
  return {FormatAnswer::this_format, "", &ghcnh_driver().keywords.front()};
}

void survey_ghcnh_file(SurveyReading& reading, const Identification&) { survey_through_reader(reading, ghcnh_driver()); }

}  // namespace

const FormatDriver& ghcnh_driver() {
  static const FormatDriver driver{
      {{"ghcnhp", true, 0, true, "GHCNh rows"}, {"ghcnh", false, 0, true, "GHCNh rows"}},  // UTC
      {},
      "GHCNh hourly files, pipe-separated (hours in UTC)",
      1,
      true,  // the reports of an hour merged
      identify_ghcnh_file,
      "its first line is a GHCNh header: use the format keyword ghcnhp",
      header_and_rows_cause,
      make_ghcnh_reader,
      survey_ghcnh_file,
  };
  return driver;
}

}  // namespace obs
