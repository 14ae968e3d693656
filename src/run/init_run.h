// `obs2samson --init`: FILELIST.INP written from the input files themselves,
// with where each value came from.
#pragma once

#include "run/init_options.h"
#include "run/run.h"

namespace obs {

// Surveys the files, writes FILELIST.INP in the working directory and prints
// it; converts nothing. Returns 0 when it was written and 2 when it was
// refused (one diagnostic line naming what is missing or wrong).
int run_init(const InitOptions& options, const ConsoleStreams& streams);

}  // namespace obs
