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

void survey_ghcnh_file(SurveyReading& reading, std::string_view) { survey_through_reader(reading, ghcnh_driver()); }

}  // namespace

const FormatDriver& ghcnh_driver() {
  static const FormatDriver driver{
      {{"ghcnhp", true, 0, true, "GHCNh rows"}, {"ghcnh", false, 0, true, "GHCNh rows"}},  // UTC
      {},
      "GHCNh hourly files, pipe-separated (hours in UTC)",
      1,
      true,  // the reports of an hour merged
      looks_like_ghcnh_header,
      "its first line is a GHCNh header: use the format keyword ghcnhp",
      header_and_rows_cause,
      make_ghcnh_reader,
      looks_like_ghcnh_header,
      survey_ghcnh_file,
  };
  return driver;
}

}  // namespace obs
