// The station as the input files state it, surveyed by the driver of each
// file's format (formats/input_formats.h, parsers/file_survey.h), for
// messages and the control record.
#pragma once

#include <optional>
#include <string>

#include "parsers/file_survey.h"

namespace obs {

// The station a survey names, for messages: "94846 (725300 94846)".
std::string station_text(const FileSurvey& survey);

// The station number the control record takes from a file: its WBAN number,
// or the last five digits of its USAF number; none when it has neither.
std::optional<int> station_number_of(const FileSurvey& survey);

}  // namespace obs
