// Listing the files of a run.
#include "run/list_files.h"

#include <cstdio>
#include <string>

#include "records/failures.h"
#include "run/run_plan.h"

namespace obs {

namespace {

// Prints the files of a planned run as records of kind and name. list_files has the whole plan
// before the first put_record, so a refusal in planning leaves the console stream without a
// partial list.
void put_record(std::FILE* out, const char* kind, const std::string& name) {
  std::fputs(kind, out);
  std::fputc(' ', out);
  std::fwrite(name.data(), 1, name.size(), out);
  std::fputc('\0', out);
}

}  // namespace

int list_files(const ConsoleStreams& streams) {
  try {
    const RunPlan plan = plan_run();
    put_record(streams.console, "control", plan.control_path);
    for (const PlannedInput& input : plan.inputs) put_record(streams.console, "input", input.path);
    for (const std::string& output : output_names(plan)) put_record(streams.console, "output", output);
    // Buffered output may fail only when it is flushed, for example on a full disk, so this is
    // checked before success is returned.
    if (std::fflush(streams.console) != 0) throw WriteFailure("standard output");
    return exit_normal;
  } catch (const ReadFailure& failure) {
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(failure).c_str());
  } catch (const WriteFailure& failure) {
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(failure).c_str());
  } catch (const RefusedRun& refusal) {
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(refusal).c_str());
  }
  return exit_failed_io;
}

}  // namespace obs
