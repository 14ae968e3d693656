// The file system's calls, for Linux and for Windows (see file_system.h).
#include "records/file_system.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "records/failures.h"

namespace obs {

namespace {

namespace fs = std::filesystem;

constexpr std::intptr_t no_handle = -1;

FileKind kind_of_type(fs::file_type type) {
  switch (type) {
    case fs::file_type::not_found: return FileKind::missing;
    case fs::file_type::regular: return FileKind::regular;
    case fs::file_type::directory: return FileKind::folder;
    case fs::file_type::fifo: return FileKind::fifo;
    case fs::file_type::character:
    case fs::file_type::block: return FileKind::device;
    default: return FileKind::other;
  }
}

}  // namespace

FileKind kind_of_path(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(path), error);
  if (!error) return kind_of_type(status.type());
  if (error == std::errc::too_many_symbolic_link_levels) return FileKind::link_loop;
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return FileKind::missing;
  return FileKind::unreachable;
}

FileKind kind_of_open_file(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) return FileKind::unreachable;
  if (S_ISREG(status.st_mode)) return FileKind::regular;
  if (S_ISDIR(status.st_mode)) return FileKind::folder;
  if (S_ISFIFO(status.st_mode)) return FileKind::fifo;
  if (S_ISCHR(status.st_mode)) return FileKind::device;
  return FileKind::other;
}

bool can_write(const std::string& path) {
#ifdef _WIN32
  return _access(path.c_str(), 2) == 0;
#else
  return access(path.c_str(), W_OK) == 0;
#endif
}

void replace_file(const std::string& from, const std::string& to, const std::string& shown_name) {
#ifdef _WIN32
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    throw WriteFailure(shown_name, std::system_category().message(static_cast<int>(GetLastError())));
  }
#else
  std::error_code error;
  fs::rename(fs::path(from), fs::path(to), error);
  if (error) throw WriteFailure(shown_name, error.message());
#endif
}

void copy_permissions(const std::string& from, const std::string& to) {
  std::error_code error;
  const fs::file_status status = fs::status(fs::path(from), error);
  if (!error && fs::is_regular_file(status)) fs::permissions(fs::path(to), status.permissions(), error);
}

void remove_file_if_there(const std::string& path) {
  std::error_code ignored;
  fs::remove(fs::path(path), ignored);
}

#ifdef _WIN32

// Windows removes the file when its last handle closes, which the system does
// for a process that is ended too.
std::optional<FolderLock> FolderLock::take(const std::string& path) {
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) return std::nullopt;
    throw WriteFailure(path, "cannot create the lock file");
  }
  OVERLAPPED start{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
    CloseHandle(handle);
    return std::nullopt;
  }
  return FolderLock(path, reinterpret_cast<std::intptr_t>(handle));
}

FolderLock::~FolderLock() {
  if (handle_ != no_handle) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

#else

std::string reason_of(int code) { return code != 0 ? std::string(std::strerror(code)) : std::string("failed"); }

// The file locked is checked to be the one of that name still: a run that
// ends removes the name before it lets the lock go, and a run that opened the
// file just before must not go on holding a lock on a file no longer there.
std::optional<FolderLock> FolderLock::take(const std::string& path) {
  constexpr int attempts = 100;
  for (int k = 0; k < attempts; ++k) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) throw WriteFailure(path, reason_of(errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      const int code = errno;
      close(descriptor);
      if (code == EWOULDBLOCK) return std::nullopt;
      throw WriteFailure(path, reason_of(code));
    }
    struct stat held {};
    struct stat named {};
    if (fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      return FolderLock(path, descriptor);
    }
    close(descriptor);
  }
  throw WriteFailure(path, "the lock file keeps being replaced");
}

// The name is removed only while it is still the empty file locked: a file of
// that name that something else wrote stays.
FolderLock::~FolderLock() {
  if (handle_ == no_handle) return;
  const int descriptor = static_cast<int>(handle_);
  struct stat held {};
  struct stat named {};
  if (fstat(descriptor, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
      held.st_ino == named.st_ino && named.st_size == 0) {
    unlink(path_.c_str());
  }
  close(descriptor);
}

#endif

FolderLock::FolderLock(FolderLock&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, no_handle)) {}

}  // namespace obs
