// Helpers shared by the tests: files, temporary folders, the real observation
// files beside the project, and running the built program in a folder.
#pragma once

#include <filesystem>
#include <string>

namespace obs::test {

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
// The text compressed as the bytes of a gzip file.
std::string gzip_bytes(const std::string& text);

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Path of a file of the real observation data (for example
// "qclcd/NCDC-LCD.txt"): the project's own copy under tests/data/real (the
// U.S. files), else the one in ../shared/data/real beside the project (the
// others); empty when neither is there.
std::filesystem::path real_data(const std::string& relative);

// The environment variable CI is "true": a test that cannot run for lack of
// something outside the project fails instead of being skipped.
bool running_under_ci();

// Why a test that needs `relative` does not run: where it was looked for.
std::string missing_real_data(const std::string& relative);

// Folder of the whole-run fixtures (tests/fixtures).
std::filesystem::path fixture_dir();

struct RunResult {
  int status = -1;      // exit status of the program
  std::string out;      // standard output
  std::string err;      // standard error
};

// Runs the built obs2samson in `dir` with `args`, standard input from `input`
// (then its end), and collects both output streams. The environment variable
// OBS_PROGRAM_UNDER_TEST, when set, is the shell command run instead.
RunResult run_program(const std::filesystem::path& dir, const std::string& input = "",
                      const std::string& args = "");
// The same with no standard input, the program's command preceded by
// `shell_prefix`: a limit such as "ulimit -v 8192 && " or a word such as "timeout 30 ".
RunResult run_program_after(const std::filesystem::path& dir, const std::string& shell_prefix,
                            const std::string& args = "");

}  // namespace obs::test

// Skips the current test, saying why, when a real observation file is not
// there; under CI the test fails instead.
#define OBS_REQUIRE_REAL_DATA(path_var, relative)                                            \
  const std::filesystem::path path_var = ::obs::test::real_data(relative);                   \
  if (path_var.empty()) {                                                                    \
    if (::obs::test::running_under_ci()) FAIL() << ::obs::test::missing_real_data(relative); \
    GTEST_SKIP() << ::obs::test::missing_real_data(relative);                                \
  }                                                                                          \
  static_assert(true)
