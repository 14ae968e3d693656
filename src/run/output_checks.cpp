// Checking each output's place before the run touches a file.
#include "run/output_checks.h"

#include <filesystem>

#include "records/ascii_text.h"
#include "records/failures.h"
#include "records/file_system.h"

namespace obs {

namespace {

namespace fs = std::filesystem;

// Why a name that exists cannot be an output, or nothing.
const char* kind_problem(FileKind kind) {
  switch (kind) {
    case FileKind::folder: return "is a folder";
    case FileKind::fifo: return "is a FIFO (a named pipe); an output must be a file";
    case FileKind::device: return "is a device; an output must be a file";
    case FileKind::other: return "is not a regular file";
    case FileKind::link_loop: return "is a loop of symbolic links";
    case FileKind::unreachable: return "cannot be reached";
    default: return nullptr;
  }
}

// The folder a name is written in, as a diagnostic names it: the folder of
// the name as given, or of the file a symbolic link leads to.
std::string shown_folder(const std::string& name, const fs::path& written) {
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(name, error))) return "the folder " + written.parent_path().string();
  const fs::path folder = fs::path(name).parent_path();
  return folder.empty() ? std::string("the working folder") : "the folder " + folder.string();
}

void check_place(const RunFile& output) {
  const std::string described(trim_right(output.described));
  if (output.path.empty()) throw RefusedRun(described + " has an empty name");
  const FileKind kind = kind_of_path(output.path);
  if (const char* problem = kind_problem(kind)) throw RefusedRun(described + " " + problem);
  const fs::path written(creation_name(output.path));
  const std::string folder = written.parent_path().string();
  const FileKind folder_kind = kind_of_path(folder);
  if (folder_kind == FileKind::missing) {
    throw RefusedRun(described + " cannot be created: " + shown_folder(output.path, written) + " does not exist");
  }
  if (folder_kind != FileKind::folder) {
    throw RefusedRun(described + " cannot be created: " + shown_folder(output.path, written) + " is not a folder");
  }
  if (!can_write(folder)) {
    throw RefusedRun(described + " cannot be written: " + shown_folder(output.path, written) + " is read-only");
  }
  if (kind == FileKind::regular && !can_write(output.path)) throw RefusedRun(described + " is read-only");
}

}  // namespace

void check_output_places(const std::vector<RunFile>& outputs) {
  for (const RunFile& output : outputs) check_place(output);
}

}  // namespace obs
