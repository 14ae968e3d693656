// The run report's lines on the values the run made where the reports gave
// none, and left out where only a special report gave one: station pressures
// computed from the altimeter setting, and the hours whose precipitation is
// missing because only a special report of the hour held an amount.
#pragma once

#include <string>
#include <vector>

#include "parsers/file_notes.h"

namespace obs {

// One line for each kind of value made in some hour of the input files; none
// when no hour has one.
std::vector<std::string> run_report_count_lines(const std::vector<InputFileNotes>& input_files);

}  // namespace obs
