// obs2samson --list-files: the files a run in the working directory would
// read and write, as FILELIST.INP names them, for scripts that fingerprint a
// folder's inputs and outputs.
#pragma once

#include "run/run.h"

namespace obs {

// Reads and checks FILELIST.INP as a run does, without writing or locking
// anything, and prints on standard output a record for each file: "control ",
// "input " or "output " and the name the run opens (an input as it resolves),
// each record ended by a NUL character, so that any name can be read back.
// Returns 0, or 2 with one line on standard error when the run would be
// refused before it writes.
int list_files(const ConsoleStreams& streams);

}  // namespace obs
