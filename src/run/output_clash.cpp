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

// The name a file that does not exist yet would be created under: absolute,
// symbolic links of the name itself and of its folders followed.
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

bool exists(const std::string& name) {
  std::error_code error;
  return fs::exists(fs::path(name), error);
}

[[noreturn]] void refuse(const RunFile& output, const RunFile& other) {
  throw RefusedRun(output.described + " is the same file as " + other.described);
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return a == b;
  // A name not there yet finds, when read, a file of its name in another
  // letter case: compared as that file, the answer does not change once the
  // run has created the name.
  const std::string a_found = resolve_input_name(a);
  const std::string b_found = resolve_input_name(b);
  const bool a_exists = exists(a_found);
  if (a_exists != exists(b_found)) return false;
  if (a_exists) {
    std::error_code error;
    const bool same = fs::equivalent(a_found, b_found, error);
    return !error && same;
  }
  return creation_name(a) == creation_name(b);
}

void check_outputs(const RunFile& control, const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs) {
  for (std::size_t k = 0; k < outputs.size(); ++k) {
    const RunFile& output = outputs[k];
    if (same_file(output.path, control.path)) refuse(output, control);
    for (const RunFile& input : inputs) {
      if (same_file(output.path, input.path)) refuse(output, input);
    }
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (same_file(output.path, outputs[earlier].path)) refuse(output, outputs[earlier]);
    }
  }
}

}  // namespace obs
