// One conversion run in the working directory: control file, pass 1 over the
// input list, pass 2, and the mapping of stops and failures to exit statuses.
#pragma once

#include <cstdio>

#include "pass1/period.h"

namespace obs {

inline constexpr int exit_normal = 0;
inline constexpr int exit_error_stop = 1;
inline constexpr int exit_failed_io = 2;
inline constexpr int exit_nothing_converted = 3;  // pass 1 wrote no hour

// The one line a run that runs out of memory ends with (exit_failed_io).
inline constexpr const char* out_of_memory_line = "obs2samson: out of memory\n";

// The program's streams: console output, the operator's answers to the pause
// prompt, and the stream for the one-line diagnostic of a failed read or write.
struct ConsoleStreams {
  std::FILE* console = stdout;
  std::FILE* operator_input = stdin;
  std::FILE* diagnostics = stderr;
};

// Runs the whole conversion, writing the hours of `period` only, and returns
// the exit status.
int run_conversion(const ConsoleStreams& streams, const Period& period = {}, bool skip_damaged = false);

}  // namespace obs
