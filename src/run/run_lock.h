// One run at a time in a folder: the lock every run takes first, --init too.
#pragma once

#include "records/file_system.h"

namespace obs {

// The lock of the working folder. Throws RefusedRun, naming the folder, when
// another run holds it, and WriteFailure when its file cannot be created.
FolderLock lock_working_folder();

}  // namespace obs
