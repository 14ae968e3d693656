// Helpers shared by the tests (see test_support.h).
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace obs::test {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so line endings compare exactly. An empty file
// gives an empty string; only a file that cannot be opened throws.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string gzip_bytes(const std::string& text) {
  z_stream stream{};
  constexpr int gzip_window = 15 + 16;  // a gzip header and trailer around the deflate stream
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzip_window, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound depends on the settings made by deflateInit2, so it must come after it. A buffer
  // of at least that size lets the single Z_FINISH call below consume all the input.
  std::string packed(deflateBound(&stream, static_cast<uLong>(text.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  // Cuts the unused tail of the buffer, leaving just the bytes deflate produced.
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked only after deflateEnd, so zlib's memory is released on the failure path too.
  if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return packed;
}

TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("obs2samson-test-" + std::to_string(random()));
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another attempt and two objects never share a folder.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure without a filesystem exception, which must not leave a
  // destructor.
  fs::remove_all(path_, ignored);
}

fs::path real_data(const std::string& relative) {
  for (const char* folder : {OBS_PROJECT_DATA_DIR, OBS_REAL_DATA_DIR}) {
    fs::path path = fs::path(folder) / relative;
    if (fs::exists(path)) return path;
  }
  return fs::path();
}

bool running_under_ci() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

std::string missing_real_data(const std::string& relative) {
  return "real observation file " + relative +
         " is neither in tests/data/real nor in ../shared/data/real beside the project; the non-U.S. files "
         "are not kept in the project";
}

fs::path fixture_dir() { return fs::path(OBS_FIXTURE_DIR); }

namespace {

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
    // quote added and the string reopened: it's becomes 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

// The built program, or the shell command in OBS_PROGRAM_UNDER_TEST (such as
// the Windows program under Wine) when that is set.
std::string program_command() {
  const char* other = std::getenv("OBS_PROGRAM_UNDER_TEST");
  // An override stays unquoted so that it can hold several words; a variable set to nothing counts
  // as unset.
  return other && *other ? std::string(other) : quoted(OBS_BINARY);
}

}  // namespace

namespace {

RunResult run_command(const fs::path& dir, const std::string& input, const std::string& before_program,
                      const std::string& args) {
  write_file(dir / ".stdin", input);
  // The redirections name files relative to `dir`, so they rely on the cd. With the prefix
  // "timeout 30 " the shell runs: cd 'dir' && timeout 30 'program' args <.stdin and so on. `args`
  // is unquoted, so the shell splits and expands it.
  std::string command = "cd " + quoted(dir.string()) + " && " + before_program + program_command() + " " + args +
                        " <.stdin >.stdout 2>.stderr";
  int raw = std::system(command.c_str());
  RunResult result;
  // -1 means the shell itself did not exit normally.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = read_file(dir / ".stdout");
  result.err = read_file(dir / ".stderr");
  // Removed so that a test inspecting `dir` finds only its own files and the program's.
  fs::remove(dir / ".stdin");
  fs::remove(dir / ".stdout");
  fs::remove(dir / ".stderr");
  return result;
}

}  // namespace

RunResult run_program(const fs::path& dir, const std::string& input, const std::string& args) {
  return run_command(dir, input, "", args);
}

RunResult run_program_after(const fs::path& dir, const std::string& shell_prefix, const std::string& args) {
  return run_command(dir, "", shell_prefix, args);
}

}  // namespace obs::test
