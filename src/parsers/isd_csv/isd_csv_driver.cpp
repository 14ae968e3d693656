// Global-hourly CSV: ISD records as quoted rows after their column names,
// hours in UTC, the reports of an hour merged; the keyword isdcsv. Surveyed
// through its reader.
#include "parsers/isd_csv/isd_csv_driver.h"

#include "parsers/file_survey.h"
#include "parsers/isd_csv/isd_csv_columns.h"
#include "parsers/isd_csv/isd_csv_reader.h"
#include "parsers/no_observation_causes.h"

namespace obs {

namespace {

Identification identify_isd_csv_file(const FileStart& start) {
  if (!looks_like_isd_csv_header(start.first_line())) return {};
  return {FormatAnswer::this_format, "", &isd_csv_driver().keywords.front()};
}

void survey_isd_csv_file(SurveyReading& reading, const Identification&) { survey_through_reader(reading, isd_csv_driver()); }

}  // namespace

const FormatDriver& isd_csv_driver() {
  static const FormatDriver driver{
      {{"isdcsv", true, 0, true, "ISD records as global-hourly CSV"}},  // UTC
      {},
      "ISD records as global-hourly CSV (hours in UTC)",
      1,
      true,  // the reports of an hour merged
      identify_isd_csv_file,
      "its first line names the columns of global-hourly CSV: use the format keyword isdcsv",
      header_and_rows_cause,
      make_isd_csv_reader,
      survey_isd_csv_file,
  };
  return driver;
}

}  // namespace obs
