// Fuzz target: a whole run in a fresh folder. The input up to its first NUL
// byte is FILELIST.INP, the rest is the input file "in.txt"; the operator's
// answer is the end of input.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "control/run.h"

namespace {

namespace fs = std::filesystem;

// Output files of a run stop growing at this size (a failed write then ends the
// run), so that inputs whose hours span decades stay fast.
constexpr rlim_t file_size_limit = 4 << 20;

fs::path& base_folder() {
  static fs::path base;
  return base;
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (fs::temp_directory_path() / "obs2samson-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  base_folder() = pattern;
  const rlimit limit{file_size_limit, file_size_limit};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(base_folder(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // The fuzzing engine installs its own handler after start-up: a write beyond
  // the size limit must fail, not end the process.
  static const bool ignore_file_size_signal = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignore_file_size_signal;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const std::size_t split = text.find('\0');
  const std::string control = text.substr(0, split);
  const std::string input = split == std::string::npos ? std::string() : text.substr(split + 1);
  // Only a quoted name can hold a slash: keep every file of the run in its folder.
  if (control.find('/') != std::string::npos && control.find_first_of("'\"") != std::string::npos) return -1;

  const fs::path folder = base_folder() / "run";
  const fs::path home = fs::current_path();
  fs::create_directory(folder);
  write_bytes(folder / "FILELIST.INP", control);
  write_bytes(folder / "in.txt", input);
  fs::current_path(folder);

  std::FILE* console = std::fopen("/dev/null", "w");
  std::FILE* operator_input = std::fopen("/dev/null", "r");
  const int status = obs::run_conversion(obs::ConsoleStreams{console, operator_input, console});
  std::fclose(console);
  std::fclose(operator_input);

  fs::current_path(home);
  fs::remove_all(folder);
  if (status != obs::exit_normal && status != obs::exit_error_stop && status != obs::exit_failed_io) __builtin_trap();
  return 0;
}
