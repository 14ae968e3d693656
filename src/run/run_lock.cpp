// Taking the working folder's lock, or refusing the run.
#include "run/run_lock.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "records/failures.h"
#include "run/run_plan.h"

namespace obs {

// Makes a single attempt at the lock file, without waiting, and turns a refusal into a RefusedRun;
// on success the lock is moved out to the caller, who owns it.
FolderLock lock_working_folder() {
  std::optional<FolderLock> lock = FolderLock::take(lock_file_name);
  if (!lock) {
    // With an error code, current_path does not throw, and the refusal then names the folder as
    // ".".
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    throw RefusedRun("another run of obs2samson is working in " + (error ? std::string(".") : folder) +
                     " (it holds " + lock_file_name + "); one run at a time in a folder, so this one touched no file");
  }
  return std::move(*lock);
}

}  // namespace obs
