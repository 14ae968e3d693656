// What an ISD file says of its station (parsers/file_survey.h).
#pragma once

#include <string_view>

#include "parsers/file_survey.h"

namespace obs {

// A file whose first line is an ISD record.
Identification identify_isd_file(const FileStart& start);

// Through the ISD reader: USAF and WBAN of the first record, the position
// most records give, the times of every report but daily and monthly
// summaries.
void survey_isd_file(SurveyReading& reading, const Identification& identified);

}  // namespace obs
