// Writing outputs under partial names and putting them in place.
#include "run/output_files.h"

#include "records/failures.h"
#include "records/file_system.h"
#include "run/output_clash.h"

namespace obs {

std::string partial_name(const std::string& output) { return creation_name(output) + partial_ending; }

void remove_partial_files(const std::vector<std::string>& outputs) {
  for (const std::string& output : outputs) {
    const std::string partial = partial_name(output);
    // Only a regular file is removed: a folder, FIFO or device that happens to bear the partial
    // name is left alone.
    if (kind_of_path(partial) == FileKind::regular) remove_file_if_there(partial);
  }
}

// The initialisers depend on the order the members are declared in: target_ is built before
// partial_, which extends it, and partial_ before sink_, which opens by it.
ReplacingOutput::ReplacingOutput(const std::string& name)
    : name_(name), target_(creation_name(name)), partial_(target_ + partial_ending), sink_(partial_, name) {
  copy_permissions(target_, partial_);
}

ReplacingOutput::~ReplacingOutput() {
  if (placed_) return;
  try {
    // A destructor must not throw, so a failed close is dropped here; the file is about to be
    // removed anyway.
    sink_.close();
  } catch (const WriteFailure&) {
  }
  remove_file_if_there(partial_);
}

void ReplacingOutput::put_in_place() {
  sink_.close();
  replace_file(partial_, target_, name_);
  // Set only once the replacement has succeeded: if close or replace_file throws, the destructor
  // still removes the partial file.
  placed_ = true;
}

void OutputSet::put_in_place() {
  for (ReplacingOutput& output : outputs_) output.close();
  for (ReplacingOutput& output : outputs_) output.put_in_place();
}

}  // namespace obs
