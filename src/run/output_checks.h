// Outputs that cannot be written as files: checked before any file is touched.
#pragma once

#include <vector>

#include "run/output_clash.h"

namespace obs {

// Throws RefusedRun for the first output with an empty name, one that is a
// folder, a FIFO, a device or another file than a regular one, a loop of
// symbolic links, a read-only file, or a file whose folder is not there or
// cannot be written.
void check_output_places(const std::vector<RunFile>& outputs);

}  // namespace obs
