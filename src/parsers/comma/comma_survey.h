// What a QCLCD file says of its station (parsers/file_survey.h).
#pragma once

#include <string_view>

#include "parsers/file_survey.h"

namespace obs {

// A file whose first line is a QCLCD heading; one whose first line is the
// column names or an observation is one without its heading lines, which
// --init reads but a run does not. The keyword by the column names, older or
// newer.
Identification identify_qclcd_file(const FileStart& start);

// Through the QCLCD reader: the station of the heading lines (or the first
// observation's WBAN), the times of the observations.
void survey_qclcd_file(SurveyReading& reading, const Identification& identified);

}  // namespace obs
