// The control file FILELIST.INP: the control record of fourteen values and the
// city and state records (the input list follows them, run/input_list.h). Also
// the rules derived from them: keywords, minute cutoff and the insertion-log name.
#pragma once

#include <string>

#include "pass1/run_settings.h"
#include "records/record_io.h"
#include "formats/input_formats.h"

namespace obs {

// Reads the control record, the city record and the state record, and derives
// the keyword switches and the normalised cutoff. Throws ReadFailure when one
// of them cannot be read (too few values, a value of the wrong kind, end of
// file), naming the control value where the record has one.
RunSettings read_run_settings(RecordSource& control);

// The control record holds fourteen values.
inline constexpr int control_value_count = 14;

// "time zone": what the value at `position` (1 to 14) of the control record is.
std::string_view control_value_meaning(int position);

// "control value 4 (time zone)": a value of the control record by its
// position (1 to 14) and meaning.
std::string control_value_name(int position);

// Which pressure keyword the control file's is: "subslp", "stnprs" or
// "slpprs" in all six characters, lower or upper case, else another.
PressureKeyword evaluate_pressure_keyword(const std::string& keyword);

// Minute cutoff: 0 keeps minute 00 only; from 40 on, reports from the cutoff
// minute on move to the next hour. 1 to 39 count as 40, anything else as 0.
inline constexpr int lowest_moving_cutoff = 40;
inline constexpr int highest_moving_cutoff = 59;
int normalise_minute_cutoff(int cutoff);

// The unfilled output name without trailing blanks and its last four
// characters, followed by ".msg".
std::string insertion_log_name(const std::string& unfilled_name);

}  // namespace obs
