// Deciding whether two names are one file, and refusing outputs that clash
// with the control file, an input or another output.
#include "run/output_clash.h"

#include <filesystem>
#include <system_error>

#include "records/failures.h"
#include "records/file_names.h"

namespace obs {

namespace {

namespace fs = std::filesystem;

constexpr int link_limit = 40;  // symbolic links followed before a name is taken as it stands

bool exists(const std::string& name) {
  std::error_code error;
  return fs::exists(fs::path(name), error);
}

// What the comparison of two names needs of each, worked out once a name: a
// name not there yet finds, when read, a file of its name in another letter
// case, and compared as that file the answer does not change once the run has
// created the name.
struct FileIdentity {
  std::string name;
  std::string found;     // the file the name opens when read
  bool exists = false;   // of `found`
  std::string creation;  // of a name whose file is not there: the name it would be created under
};

FileIdentity identity_of(const std::string& name) {
  FileIdentity identity{name, {}, false, {}};
  if (name.empty()) return identity;
  identity.found = resolve_input_name(name);
  identity.exists = exists(identity.found);
  if (!identity.exists) identity.creation = creation_name(name);
  return identity;
}

bool same_file(const FileIdentity& a, const FileIdentity& b) {
  if (a.name.empty() || b.name.empty()) return a.name == b.name;
  if (a.exists != b.exists) return false;
  if (a.exists) {
    std::error_code error;
    const bool same = fs::equivalent(a.found, b.found, error);
    return !error && same;
  }
  return a.creation == b.creation;
}

std::vector<FileIdentity> identities_of(const std::vector<RunFile>& files) {
  std::vector<FileIdentity> identities;
  identities.reserve(files.size());
  for (const RunFile& file : files) identities.push_back(identity_of(file.path));
  return identities;
}

[[noreturn]] void refuse(const RunFile& output, const RunFile& other) {
  throw RefusedRun(output.described + " is the same file as " + other.described);
}

}  // namespace

std::string creation_name(const std::string& name) {
  std::error_code error;
  fs::path path = fs::absolute(name, error);
  if (error) return name;
  for (int k = 0; k < link_limit && fs::is_symlink(fs::symlink_status(path, error)); ++k) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path.lexically_normal().string() : resolved.string();
}

void check_outputs(const RunFile& control, const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs) {
  // Each name resolved and looked up once: the outputs are a few, the inputs
  // as many as the list holds.
  const FileIdentity control_identity = identity_of(control.path);
  const std::vector<FileIdentity> input_identities = identities_of(inputs);
  const std::vector<FileIdentity> output_identities = identities_of(outputs);
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    const FileIdentity& output = output_identities[k];
    if (same_file(output, control_identity)) refuse(outputs[k], control);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      if (same_file(output, input_identities[i])) refuse(outputs[k], inputs[i]);
    }
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (same_file(output, output_identities[earlier])) refuse(outputs[k], outputs[earlier]);
    }
  }
}

}  // namespace obs
