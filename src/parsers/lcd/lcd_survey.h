// What an LCD file says of its station (parsers/file_survey.h).
#pragma once

#include <string_view>

#include "parsers/file_survey.h"

namespace obs {

// A file whose first line names the LCD columns STATION and DATE and at least
// one column of an element.
Identification identify_lcd_file(const FileStart& start);

// The station and name of the first row, the position most rows give, the
// units by the first station pressure, the METAR times in REM against DATE,
// the times of every report but daily and monthly summaries.
void survey_lcd_file(SurveyReading& reading, const Identification& identified);

}  // namespace obs
