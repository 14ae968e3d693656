// Names of files: case-insensitive resolution of names that are read, and the
// trimming of blank-padded names from the control file.
#include "records/file_names.h"

#include <filesystem>
#include <system_error>

#include "records/ascii_text.h"

namespace obs {

std::string resolve_input_name(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path path(name);
  if (name.empty() || fs::exists(path, error)) return name;

  const fs::path folder = path.parent_path();
  const std::string wanted = path.filename().string();
  if (wanted.empty()) return name;

  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return name;
  std::string found;
  int matches = 0;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const std::string candidate = entries->path().filename().string();
    if (same_ignoring_case(candidate, wanted)) {
      ++matches;
      found = candidate;
    }
  }
  if (matches != 1) return name;
  return folder.empty() ? found : (folder / found).string();
}

std::string trim_name(const std::string& name) {
  return std::string(trim_right(name));
}

}  // namespace obs
