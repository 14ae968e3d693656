// obs2samson-bench: generates synthetic station folders and times whole runs
// of the built program on them, one child process per run, reporting input
// lines per second, MB per second and the child's peak resident memory.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "station_folder.h"

#ifndef OBS2SAMSON_PROGRAM
#define OBS2SAMSON_PROGRAM "obs2samson"
#endif

namespace {

struct Options {
  std::string program = OBS2SAMSON_PROGRAM;
  std::filesystem::path work = "/tmp/obs2samson-bench";
  std::vector<std::string> kinds = {"abbreviated", "comma"};
  std::vector<int> years = {1, 30, 100};
  int cpu = -1;       // the core the runs are pinned to; -1 leaves the choice to the system
  int repeat = 1;     // runs per folder; the fastest is reported
  bool replace_outputs = false;  // whether a run finds the files of the run before and replaces them
};

struct Measurement {
  double seconds = 0.0;
  double cpu_seconds = 0.0;  // user and system time of the child
  long peak_kb = 0;          // ru_maxrss of the child
  int status = -1;
};

// Runs the program in folder with standard input and output on /dev/null, as
// a batch run would, and measures it.
Measurement run_once(const Options& options, const std::filesystem::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (options.cpu >= 0) {
      cpu_set_t cores;
      CPU_ZERO(&cores);
      CPU_SET(options.cpu, &cores);
      sched_setaffinity(0, sizeof cores, &cores);
    }
    const int null = open("/dev/null", O_RDWR);
    if (null < 0 || chdir(folder.c_str()) != 0) _exit(127);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execl(options.program.c_str(), options.program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("wait4 failed");
  Measurement m;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1.0e6;
  m.peak_kb = usage.ru_maxrss;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return m;
}

// The files of a folder, by name.
std::vector<std::filesystem::path> files_of(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// Readies the folder for a timed run: unless outputs are to be replaced, the
// files that the run before wrote are removed (replacing them costs the file
// system more than writing new ones: about 0.1 seconds for the 125 MB of a
// 30-year comma-delimited run), and everything written so far is flushed to
// the disk, so that no run waits on the writing-back of what came before.
void ready_folder(const Options& options, const std::filesystem::path& folder,
                  const std::vector<std::filesystem::path>& inputs) {
  if (!options.replace_outputs) {
    for (const std::filesystem::path& file : files_of(folder)) {
      if (!std::binary_search(inputs.begin(), inputs.end(), file)) std::filesystem::remove(folder / file);
    }
  }
  sync();
}

std::vector<int> parse_years(std::string_view list) {
  std::vector<int> years;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    years.push_back(std::atoi(std::string(list.substr(0, comma)).c_str()));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return years;
}

int usage() {
  std::fputs(
      "Usage: obs2samson-bench [--program PATH] [--work FOLDER] [--kind KIND|both|all]\n"
      "                        [--years 1,30,100] [--cpu N|-1] [--repeat N] [--replace-outputs]\n"
      "KIND is one of those of obs2samson-generate (abbreviated, comma, lcd, ...);\n"
      "both is abbreviated and comma, all is every kind.\n"
      "Generates one synthetic station folder per kind and number of station-years\n"
      "under FOLDER (default /tmp/obs2samson-bench), runs the program in each and\n"
      "prints input lines per second, MB per second and peak resident memory.\n"
      "Each run starts without the files of the run before (they are removed), or\n"
      "with --replace-outputs finds them and replaces them.\n",
      stderr);
  return 2;
}

bool parse(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    if (option == "--replace-outputs") {
      options.replace_outputs = true;
      continue;
    }
    if (k + 1 >= argc) return false;
    const std::string value = argv[++k];
    if (option == "--program") {
      options.program = value;
    } else if (option == "--work") {
      options.work = value;
    } else if (option == "--kind") {
      if (value == "all") {
        const std::vector<std::string_view> kinds = bench::input_kinds();
        options.kinds.assign(kinds.begin(), kinds.end());
      } else if (bench::is_input_kind(value)) {
        options.kinds = {value};
      } else if (value != "both") {
        return false;
      }
    } else if (option == "--years") {
      options.years = parse_years(value);
    } else if (option == "--cpu") {
      options.cpu = std::atoi(value.c_str());
    } else if (option == "--repeat") {
      options.repeat = std::max(1, std::atoi(value.c_str()));
    } else {
      return false;
    }
  }
  for (int years : options.years) {
    if (years < 1 || years > 100) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return usage();
  options.program = std::filesystem::absolute(options.program).string();
  std::printf("%-12s %6s %10s %8s %8s %8s %12s %8s %10s %6s\n", "input", "years", "lines", "MB", "seconds",
              "cpu s", "lines/s", "MB/s", "peak RSS", "status");
  int worst = 0;
  try {
    for (const std::string& kind : options.kinds) {
      for (int years : options.years) {
        const std::filesystem::path folder = options.work / (kind + "-" + std::to_string(years));
        std::filesystem::remove_all(folder);
        bench::StationPlan plan;
        plan.kind = kind;
        plan.years = years;
        const bench::GeneratedInput input = bench::write_station(folder, plan);
        const std::vector<std::filesystem::path> inputs = files_of(folder);
        if (options.replace_outputs) run_once(options, folder);  // the outputs to replace

        Measurement best;
        for (int run = 0; run < options.repeat; ++run) {
          ready_folder(options, folder, inputs);
          const Measurement m = run_once(options, folder);
          if (run == 0 || m.seconds < best.seconds) best = m;
        }
        std::printf("%-12s %6d %10lld %8.1f %8.3f %8.3f %12.0f %8.1f %7ld KB %6d\n", kind.c_str(), years,
                    input.lines, static_cast<double>(input.bytes) / 1.0e6, best.seconds, best.cpu_seconds,
                    static_cast<double>(input.lines) / best.seconds,
                    static_cast<double>(input.bytes) / 1.0e6 / best.seconds, best.peak_kb, best.status);
        std::fflush(stdout);
        if (best.status != 0) worst = 1;
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "obs2samson-bench: %s\n", failure.what());
    return 1;
  }
  return worst;
}
