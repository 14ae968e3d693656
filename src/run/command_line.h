// The command line: no arguments, or --from and --to with a day each, run the
// conversion; --init and its options write FILELIST.INP; --list-files lists
// the files of a run; --help and --version print and end; anything else is refused before any file is touched.
#pragma once

#include <string>
#include <string_view>

#include "pass1/period.h"
#include "run/init_options.h"

namespace obs {

struct CommandLineAction {
  enum class Mode { run, init, list_files, print_and_exit };
  Mode mode = Mode::run;
  int status = 0;   // exit status when mode is print_and_exit
  std::string out;  // text for standard output
  std::string err;  // text for standard error
  Period period;    // the hours a run writes (every hour without --from and --to)
  bool skip_damaged = false;  // --skip-damaged
  InitOptions init;  // when mode is init
};

// Classifies the arguments of main. version is the program's version string.
CommandLineAction classify_command_line(int argc, const char* const* argv, std::string_view version);

// The text that --help prints.
std::string help_text();

}  // namespace obs
