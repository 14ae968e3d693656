// The values given to --init against what the files hold: the time zone
// against the one the records show and the longitude's sign, the elevation and the
// position against the files'.
#pragma once

#include <string>
#include <vector>

#include "run/init_options.h"
#include "run/station_survey.h"

namespace obs {

// One text for each option that contradicts the files, naming both values and
// the value to give instead ("--elev 673 is the elevation of ord.gz, 205 m, in
// feet (give --elev 205)"); none when every option agrees or the files hold
// nothing to compare with. `surveys` are in calendar order.
std::vector<std::string> option_contradictions(const InitOptions& options, const std::vector<FileSurvey>& surveys);

}  // namespace obs
