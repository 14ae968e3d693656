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

void survey_isd_csv_file(SurveyReading& reading, std::string_view) { survey_through_reader(reading, isd_csv_driver()); }

}  // namespace

const FormatDriver& isd_csv_driver() {
  static const FormatDriver driver{
      {{"isdcsv", true, 0, true, "ISD records as global-hourly CSV"}},  // UTC
      {},
      "ISD records as global-hourly CSV (hours in UTC)",
      1,
      true,  // the reports of an hour merged
      looks_like_isd_csv_header,
      "its first line names the columns of global-hourly CSV: use the format keyword isdcsv",
      header_and_rows_cause,
      make_isd_csv_reader,
      looks_like_isd_csv_header,
      survey_isd_csv_file,
  };
  return driver;
}

}  // namespace obs
