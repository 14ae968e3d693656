// obs2samson: converts one station's hourly observations to SAMSON files, as
// FILELIST.INP in the working directory describes.
#include <cstdio>
#include <new>

#include "records/standard_streams.h"
#include "run/command_line.h"
#include "run/init_run.h"
#include "run/list_files.h"
#include "run/run.h"

#ifndef OBS2SAMSON_VERSION
#define OBS2SAMSON_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  obs::use_untranslated_standard_streams();
  // Memory that runs out anywhere ends the run as a failed read or write
  // does: one line and status 2, the files written so far closed as they stand.
  try {
    const obs::CommandLineAction action = obs::classify_command_line(argc, argv, OBS2SAMSON_VERSION);
    if (action.mode == obs::CommandLineAction::Mode::print_and_exit) {
      std::fputs(action.out.c_str(), stdout);
      std::fputs(action.err.c_str(), stderr);
      return action.status;
    }
    if (action.mode == obs::CommandLineAction::Mode::init) return obs::run_init(action.init, obs::ConsoleStreams{});
    if (action.mode == obs::CommandLineAction::Mode::list_files) return obs::list_files(obs::ConsoleStreams{});
    return obs::run_conversion(obs::ConsoleStreams{}, action.period, action.skip_damaged);
  } catch (const std::bad_alloc&) {
    std::fputs(obs::out_of_memory_line, stderr);
    return obs::exit_failed_io;
  }
}
