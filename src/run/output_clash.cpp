// Deciding whether two names are one file, and refusing outputs that clash
// with the control file, an input or another output.
#include "run/output_clash.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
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

// Size and time of last change of a file that is there: two names whose
// files differ in either are not one file, and need no closer look.
struct FileKey {
  std::uintmax_t size = 0;
  fs::file_time_type modified;
  bool operator==(const FileKey&) const = default;
};

std::optional<FileKey> key_of(const std::string& found) {
  std::error_code error;
  FileKey key;
  key.size = fs::file_size(found, error);
  if (error) return std::nullopt;  // a folder, or gone: compared by device and inode alone
  key.modified = fs::last_write_time(found, error);
  if (error) return std::nullopt;
  return key;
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
  std::optional<FileKey> key;  // of a file that is there, when it has one
};

FileIdentity identity_of(const std::string& name) {
  FileIdentity identity{name, {}, false, {}, std::nullopt};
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
    if (a.key && b.key && *a.key != *b.key) return false;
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

// The keys of the files that are there, looked up only when some output is
// there too (a rerun): a first conversion compares no two files that exist.
void add_keys(std::vector<FileIdentity>& identities) {
  for (FileIdentity& identity : identities) {
    if (identity.exists) identity.key = key_of(identity.found);
  }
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
  std::vector<FileIdentity> output_identities = identities_of(outputs);
  std::vector<FileIdentity> others = identities_of(inputs);
  others.push_back(identity_of(control.path));
  if (std::any_of(output_identities.begin(), output_identities.end(), [](const FileIdentity& o) { return o.exists; })) {
    add_keys(output_identities);
    add_keys(others);
  }
  const FileIdentity& control_identity = others.back();
  const std::vector<FileIdentity>& input_identities = others;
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
