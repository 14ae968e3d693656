// The input list of the control file: after the state record, one input file
// name a line, read whole before the run writes anything.
#pragma once

#include <string>
#include <vector>

#include "records/record_io.h"

namespace obs {

struct ListedInput {
  std::string name;  // as the list gives it
  long line = 0;     // its line of the control file
};

// Reads the rest of the control file. Each line is one name: the line without
// its leading and trailing blanks and tabs, and without the quotes when it is
// enclosed in a matching pair of apostrophes or quotation marks; blank lines
// are skipped. A line with an unmatched quote, an empty quoted name, or nothing
// but separators (blanks, commas, slashes) is a failed read naming the line.
std::vector<ListedInput> read_input_list(RecordSource& control);

}  // namespace obs
