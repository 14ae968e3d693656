// The program's one seam to the file system beyond reading and writing
// records: the lock that keeps a second run out of a folder, the kind of a
// file, whether a file or folder can be written, and the replacement of a
// file by another. What differs between Linux and Windows is in the .cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace obs {

// What a name is, its symbolic links followed.
enum class FileKind {
  missing,      // nothing of that name (or a folder on its way that is not there)
  regular,
  folder,
  fifo,         // a named pipe
  device,       // a character or block device
  other,        // a socket or another kind of file
  link_loop,    // symbolic links that never end at a file
  unreachable,  // the system cannot say (a folder on its way that cannot be read)
};

FileKind kind_of_path(const std::string& path);
FileKind kind_of_open_file(std::FILE* file);

// The system would let this process write the file or create files in the folder.
bool can_write(const std::string& path);

// Puts `from` in the place of `to` in one step (the old `to`, if any, is gone
// then); throws WriteFailure naming `shown_name` when the system refuses.
void replace_file(const std::string& from, const std::string& to, const std::string& shown_name);
// Gives `to` the permissions of `from` when `from` is there; errors are ignored.
void copy_permissions(const std::string& from, const std::string& to);
// Removes the file if it is there; errors are ignored.
void remove_file_if_there(const std::string& path);

// An advisory lock on a file of a folder, held while the object lives and
// released by the system when the process ends however it ends. The file is
// created when it is not there and removed, while it is empty, when the lock
// is given up.
class FolderLock {
 public:
  // The lock, or nothing when another process holds it. Throws WriteFailure
  // when the file cannot be created or opened.
  static std::optional<FolderLock> take(const std::string& path);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  FolderLock(std::string path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}

  std::string path_;
  std::intptr_t handle_;  // a file descriptor, or a Windows HANDLE; -1 when given up
};

}  // namespace obs
