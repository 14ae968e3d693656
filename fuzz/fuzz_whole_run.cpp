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

#include "run/run.h"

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

std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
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
  // Keep every file of the run in its folder: in the control record only a
  // quoted name can hold a slash, and each line of the input list is a name.
  const std::size_t first_line_end = control.find('\n');
  const bool slash_in_list = first_line_end != std::string::npos && control.find('/', first_line_end) != std::string::npos;
  const bool quoted_slash = control.find('/') != std::string::npos && control.find_first_of("'\"") != std::string::npos;
  if (quoted_slash || slash_in_list) return -1;

  const fs::path folder = base_folder() / "run";
  const fs::path home = fs::current_path();
  fs::create_directory(folder);
  write_bytes(folder / "FILELIST.INP", control);
  write_bytes(folder / "in.txt", input);
  fs::current_path(folder);

  std::FILE* console = std::tmpfile();
  std::FILE* diagnostics = std::tmpfile();
  std::FILE* operator_input = std::fopen("/dev/null", "r");
  const int status = obs::run_conversion(obs::ConsoleStreams{console, operator_input, diagnostics});
  const std::string console_text = contents(console);
  const std::string diagnostic_text = contents(diagnostics);
  std::fclose(console);
  std::fclose(diagnostics);
  std::fclose(operator_input);
  fs::current_path(home);
  fs::remove_all(folder);

  // A failed read or write gives exactly one diagnostic line; an error stop
  // ends with the pause prompt; nothing else writes to the diagnostic stream.
  const bool one_diagnostic = diagnostic_text.rfind("obs2samson: ", 0) == 0 &&
                              diagnostic_text.find('\n') == diagnostic_text.size() - 1;
  const std::string prompt = "  Press Enter to end the run.\r\n";
  const bool ends_with_prompt = console_text.size() >= prompt.size() &&
                                console_text.compare(console_text.size() - prompt.size(), prompt.size(), prompt) == 0;
  // A run that ends normally writes only warning lines; one that converted
  // nothing also says so in its last line.
  std::size_t warnings_end = 0;
  const std::string warning = "obs2samson: warning: ";
  while (diagnostic_text.compare(warnings_end, warning.size(), warning) == 0) {
    warnings_end = diagnostic_text.find('\n', warnings_end) + 1;
  }
  const std::string rest = diagnostic_text.substr(warnings_end);
  const std::string nothing = "obs2samson: no observation was converted: ";
  switch (status) {
    case obs::exit_normal:
      if (!rest.empty()) __builtin_trap();
      break;
    case obs::exit_nothing_converted:
      if (rest.rfind(nothing, 0) != 0 || rest.find('\n') != rest.size() - 1) __builtin_trap();
      break;
    case obs::exit_error_stop:
      if (!diagnostic_text.empty() || !ends_with_prompt) __builtin_trap();
      break;
    case obs::exit_failed_io:
      if (!one_diagnostic) __builtin_trap();
      break;
    default:
      __builtin_trap();
  }
  return 0;
}
