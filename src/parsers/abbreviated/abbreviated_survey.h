// What a file of abbreviated DATSAV3 records says of its station (parsers/file_survey.h).
#pragma once

#include <string_view>

#include "parsers/file_survey.h"

namespace obs {

// A file whose first line is the heading of abbreviated records, or one of them.
Identification identify_abbreviated_file(const FileStart& start);

// Through the abbreviated reader: USAF and WBAN of the first record, the
// times of every record.
void survey_abbreviated_file(SurveyReading& reading, const Identification& identified);

}  // namespace obs
