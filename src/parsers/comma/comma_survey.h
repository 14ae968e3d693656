// What a QCLCD file says of its station (parsers/file_survey.h).
#pragma once

#include <string_view>

#include "parsers/file_survey.h"

namespace obs {

// A file whose first line is a QCLCD heading, column names or observation.
bool claims_qclcd_file(std::string_view first_line);

// The station of the heading lines (or the first observation's WBAN), the
// older or newer column names, the times of the observations.
void survey_qclcd_file(SurveyReading& reading, std::string_view first_line);

}  // namespace obs
