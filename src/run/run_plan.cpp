// Settling a run before it writes: the control file read whole and checked.
#include "run/run_plan.h"

#include "records/file_names.h"
#include "records/record_io.h"
#include "run/control_checks.h"
#include "run/control_hints.h"
#include "run/control_file.h"
#include "run/input_list.h"
#include "run/output_checks.h"
#include "run/output_clash.h"
#include "run/output_files.h"

namespace obs {

namespace {

// Every file the run writes: the outputs, the partial files they are written
// under until the run ends, and the lock file.
std::vector<RunFile> outputs_of(const RunPlan& plan) {
  const RunSettings& s = plan.settings;
  std::vector<RunFile> outputs = {
      {"the unfilled output file " + s.unfilled_name, s.unfilled_name},
      {"the filled output file " + s.filled_name, s.filled_name},
      {"the insertion log " + plan.insertion_log_name, plan.insertion_log_name},
      {std::string("the intermediate hourly file ") + intermediate_file_name, intermediate_file_name},
      {std::string("the run report ") + run_report_name, run_report_name},
      {std::string("the error file ") + error_file_name, error_file_name},
  };
  // The count is taken before the loop because the loop appends to the same vector. Only the six
  // final outputs get a partial file; a live size() would go on making partials of partials.
  const std::size_t count = outputs.size();
  for (std::size_t k = 0; k < count; ++k) {
    const RunFile& output = outputs[k];
    // The new entry is built in full before push_back can move the vector's storage, so the
    // reference is not used after it may have become invalid.
    outputs.push_back({"the partial file " + output.path + partial_ending + " of " + output.described,
                       partial_name(output.path)});
  }
  // Added after the loop, so the lock file has no partial name.
  outputs.push_back({std::string("the lock file ") + lock_file_name, lock_file_name});
  return outputs;
}

}  // namespace

// Gives final names only, in the order outputs_of starts with; an output added to one belongs in
// the other too.
std::vector<std::string> output_names(const RunPlan& plan) {
  return {plan.settings.unfilled_name, plan.settings.filled_name, plan.insertion_log_name,
          intermediate_file_name, run_report_name, error_file_name};
}

RunPlan plan_run() {
  RunPlan plan;
  plan.control_path = resolve_input_name(control_file_name);
  refuse_unreadable_control_file(control_file_name, plan.control_path);
  RecordSource control = RecordSource::open_file(plan.control_path);
  // Settings and input list come from the same source one after the other, so these two reads
  // cannot change places.
  plan.settings = read_run_settings(control);
  const std::vector<ListedInput> listed = read_input_list(control);
  check_control_values(plan.settings, plan.control_path);
  // Must be set before outputs_of, which reads it from the plan.
  plan.insertion_log_name = insertion_log_name(plan.settings.unfilled_name);

  std::vector<RunFile> inputs;
  for (const ListedInput& input : listed) {
    plan.inputs.push_back({input.name, resolve_input_name(input.name)});
    inputs.push_back({"the input file " + input.name + " (" + plan.control_path + ", line " +
                          std::to_string(input.line) + ")",
                      plan.inputs.back().path});
  }
  const std::vector<RunFile> outputs = outputs_of(plan);
  // Partial files and the lock file are among the outputs here, so an input that shares one of
  // their names is compared as well.
  check_outputs({"the control file " + plan.control_path, plan.control_path}, inputs, outputs);
  check_output_places(outputs);
  return plan;
}

}  // namespace obs
