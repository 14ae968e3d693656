// What a run will read and write, settled before it writes anything: the
// control file read whole, its values checked, the input names resolved and
// every output checked against the files the run reads and the other outputs
// and checked to be a file that can be written.
#pragma once

#include <string>
#include <vector>

#include "pass1/run_settings.h"

namespace obs {

inline constexpr const char* control_file_name = "FILELIST.INP";
inline constexpr const char* error_file_name = "ERRORFIL.ERR";
inline constexpr const char* intermediate_file_name = "HOURMILL.TMP";
inline constexpr const char* run_report_name = "HOURMILL.RPT";
// Held by every run, --init too, so that one folder has one run at a time.
inline constexpr const char* lock_file_name = "obs2samson.lock";

struct PlannedInput {
  std::string listed;    // the name as the input list gives it
  std::string path;      // the file it resolves to, opened as it stands
};

struct RunPlan {
  std::string control_path;  // FILELIST.INP as it resolved
  RunSettings settings;
  std::vector<PlannedInput> inputs;
  std::string insertion_log_name;
};

// Reads and checks the control file in the working directory. Throws
// ReadFailure when it cannot be read and RefusedRun for a control value out of
// range, an output that is the same file as the control file, an input or
// another output, and an output that cannot be written as a file. An unknown format keyword is left to the run (it stops after
// the error file is opened).
RunPlan plan_run();

// The names of the six outputs a run writes: the unfilled and filled files,
// the insertion log, the intermediate file, the run report and the error file.
std::vector<std::string> output_names(const RunPlan& plan);

}  // namespace obs
