// Runs held in pass 1 by an input that is a FIFO, so that what happens while
// a run works is certain: the folder's lock refuses a second run, or --init,
// at once without touching a file, and the held run then ends as a run alone
// does and leaves no lock file; a run killed there leaves no lock held and
// the earlier run's files as they were, and the next run removes its partial
// files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::RunResult;
using test::TempDir;
using test::write_file;

const std::string heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP\n";

std::string line_at(const std::string& stamp, const std::string& temperature = "  61") {
  return "722540 13904 " + stamp + " 180   8 *** 250 BKN 2 4 8 10.0 ** ** ** 0 " + temperature +
         "   52 1013.6 ***** 990.1 *** *** ***** ***** ***** ***** ** \n";
}

const std::string input = heading + line_at("197501010100") + line_at("197501010200") +
                          line_at("197501010300", "****") + line_at("197501010400");

std::string control(const std::string& input_name) {
  return "out1.sam out2.sam 13904 -6 N 35 05 W 097 30 0366 abbrds subslp 50\nANYTOWN\nZZ\n" + input_name + "\n";
}

using Files = std::map<std::string, std::string>;

// Every file of the folder but those named in `skip`.
Files files_in(const fs::path& dir, const std::set<std::string>& skip) {
  Files files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!skip.count(name)) files[name] = read_file(entry.path());
  }
  return files;
}

// The program started in `dir` without waiting for it; its standard output
// and error go to files of `logs`.
pid_t start_program(const fs::path& dir, const fs::path& logs) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::string command = "cd '" + dir.string() + "' && exec '" + std::string(OBS_BINARY) +
                                "' </dev/null >'" + (logs / "out").string() + "' 2>'" + (logs / "err").string() + "'";
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

int exit_status_of(pid_t pid) {
  int raw = 0;
  waitpid(pid, &raw, 0);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The files a run alone leaves over the regular input file.
Files run_alone() {
  TempDir dir;
  write_file(dir / "FILELIST.INP", control("in.fifo"));
  write_file(dir / "in.fifo", input);
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  return files_in(dir.path(), {"in.fifo"});
}

// A run started on the input FIFO in.fifo, and the FIFO's writing end: once
// it is open, the run holds the lock and waits in pass 1 for the input.
struct HeldRun {
  pid_t pid = -1;
  int writer = -1;
};

HeldRun hold_in_pass_one(const fs::path& dir, const fs::path& logs) {
  write_file(dir / "FILELIST.INP", control("in.fifo"));
  HeldRun run;
  if (mkfifo((dir / "in.fifo").c_str(), 0600) != 0) return run;
  run.pid = start_program(dir, logs);
  run.writer = open((dir / "in.fifo").c_str(), O_WRONLY);
  return run;
}

// The FIFO replaced by a regular file of the same input, a run there leaves
// what a run alone leaves.
void expect_next_run_as_alone(const fs::path& dir, const Files& alone) {
  fs::remove(dir / "in.fifo");
  write_file(dir / "in.fifo", input);
  const RunResult next = run_program(dir);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.err, "");
  EXPECT_EQ(files_in(dir, {"in.fifo"}), alone);
}

TEST(RunLock, SecondRunAndInitAreRefusedWhileARunIsHeldInPassOne) {
  const Files alone = run_alone();
  ASSERT_TRUE(alone.count("out2.sam"));
  TempDir dir;
  TempDir logs;
  const HeldRun first = hold_in_pass_one(dir.path(), logs.path());
  ASSERT_GE(first.writer, 0);

  const std::string refusal = "obs2samson: another run of obs2samson is working in " +
                              fs::canonical(dir.path()).string() +
                              " (it holds obs2samson.lock); one run at a time in a folder, so this one touched no file\n";
  const RunResult second = run_program(dir.path());
  EXPECT_EQ(second.status, 2);
  EXPECT_EQ(second.err, refusal);
  EXPECT_EQ(second.out, "");
  const RunResult init = run_program(dir.path(), "", "--init --force in.fifo");
  EXPECT_EQ(init.status, 2);
  EXPECT_EQ(init.err, refusal);
  EXPECT_EQ(read_file(dir / "FILELIST.INP"), control("in.fifo"));

  ASSERT_EQ(write(first.writer, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(first.writer);
  EXPECT_EQ(exit_status_of(first.pid), 0) << read_file(logs / "err");
  EXPECT_EQ(read_file(logs / "err"), "");
  EXPECT_EQ(files_in(dir.path(), {"in.fifo"}), alone);
  EXPECT_FALSE(fs::exists(dir / "obs2samson.lock"));
}

// A run killed while it holds the lock leaves it to the system: the next run
// goes ahead.
TEST(RunLock, KilledRunLeavesNoLockHeld) {
  const Files alone = run_alone();
  TempDir dir;
  TempDir logs;
  const HeldRun first = hold_in_pass_one(dir.path(), logs.path());
  ASSERT_GE(first.writer, 0);
  kill(first.pid, SIGKILL);
  exit_status_of(first.pid);
  close(first.writer);
  expect_next_run_as_alone(dir.path(), alone);
}

// What an earlier run left in the folder.
const Files earlier_run = {{"out1.sam", "old unfilled\r\n"}, {"out2.sam", "old filled\r\n"},
                           {"out1.msg", "old log\r\n"},      {"HOURMILL.TMP", "old hours\r\n"},
                           {"HOURMILL.RPT", "old report\r\n"}, {"ERRORFIL.ERR", "old errors\r\n"}};

bool waited_for(const fs::path& path) {
  for (int k = 0; k < 1000 && !fs::exists(path); ++k) usleep(10000);
  return fs::exists(path);
}

std::set<std::string> partial_files_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".obs2samson-partial")) names.insert(name);
  }
  return names;
}

// Killed in pass 1, once every output is open under its partial name and part
// of the input has been read: the earlier run's files are as they were. The
// next run removes the partial files and writes what a run alone writes.
TEST(KilledRun, LeavesTheEarlierFilesAndTheNextRunRemovesItsPartialFiles) {
  const Files alone = run_alone();
  TempDir dir;
  TempDir logs;
  for (const auto& [name, content] : earlier_run) write_file(dir / name, content);
  const HeldRun first = hold_in_pass_one(dir.path(), logs.path());
  ASSERT_GE(first.writer, 0);
  const std::string part = heading + line_at("197501010100");
  ASSERT_EQ(write(first.writer, part.data(), part.size()), static_cast<ssize_t>(part.size()));
  EXPECT_TRUE(waited_for(dir / "out1.msg.obs2samson-partial"));
  kill(first.pid, SIGTERM);
  exit_status_of(first.pid);
  close(first.writer);
  EXPECT_EQ(files_in(dir.path(), {"in.fifo", "FILELIST.INP", "obs2samson.lock", "out1.sam.obs2samson-partial",
                                  "out2.sam.obs2samson-partial", "out1.msg.obs2samson-partial",
                                  "HOURMILL.TMP.obs2samson-partial", "HOURMILL.RPT.obs2samson-partial",
                                  "ERRORFIL.ERR.obs2samson-partial"}),
            earlier_run);
  EXPECT_EQ(partial_files_in(dir.path()).size(), 6u);

  expect_next_run_as_alone(dir.path(), alone);
}

// A file of the lock's name that is not empty is no lock file of a run: it
// stays as it was.
TEST(RunLock, FileOfTheLockNameWithContentStays) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", control("in.txt"));
  write_file(dir / "in.txt", input);
  write_file(dir / "obs2samson.lock", "notes\n");
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(read_file(dir / "obs2samson.lock"), "notes\n");
}

}  // namespace
}  // namespace obs
