// The many-stations script: station folders converted by the built program
// through GNU parallel, the summary and exit status that tell which succeeded
// (with or without warnings), stopped, converted nothing or failed, each
// folder's log, the job log, resuming an interrupted or changed batch by
// folder, the summary of an interrupted batch, options for every run, and
// machines from an ssh login file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "run/known_keywords.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;

// The tests edit this text by searching it: they replace abbrds, cut from in.txt to the end, or
// append another input name. So in.txt must stay the last line, with its line end. The names are
// relative, so each run reads and writes in its own folder.
const char* const good_control =
    "out1.sam out2.sam 13967 -6 N 35 05 W 097 30 0366 abbrds subslp 50\n"
    "ANYTOWN\n"
    "ZZ\n"
    "in.txt\n";

// Layout A lines: a gap at hours 3 and 4, a report at 01:55 that counts for 02:00.
const char* const good_input =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT"
    "    STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD\n"
    "723530 13967 200501010000 180   8 *** 250 BKN 2 4 8 10.0 ** ** ** 0   41   30 1018.3 ***** "
    " 982.4 *** *** ***** ***** ***** ***** ** \n"
    "723530 13967 200501010100 190  10 *** 722 SCT 2 0 0 10.0 ** ** ** 0   40   30 1018.0 ***** "
    " 982.1 *** *** ***** ***** ***** ***** ** \n"
    "723530 13967 200501010155 200  12 *** 722 CLR 0 0 0 10.0 ** ** ** 0   39   29 1017.6 ***** "
    " 981.8 *** *** ***** ***** ***** ***** ** \n"
    "723530 13967 200501010200 200  12 *** 722 CLR 0 0 0 10.0 ** ** ** 0   39   29 1017.6 ***** "
    " 981.8 *** *** ***** ***** ***** ***** ** \n"
    "723530 13967 200501010500 220  14 *** 120 OVC 0 0 8 10.0 ** ** ** 0   36   28 1016.2 ***** "
    " 980.5 *** *** ***** ***** ***** ***** ** \n"
    "723530 13967 200501010600 230  15 *** 110 OVC 0 0 8 10.0 ** ** ** 0   35   28 1015.9 ***** "
    " 980.2 *** *** ***** ***** ***** ***** ** \n";

// Only the heading line of layout A: a file that gives no observation, which the
// run warns about.
const char* const heading_only_input =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT"
    "    STP MAX MIN PCP01 PCP06 PCP24 PCPXX SD\n";

// The control file names in.txt in either case. With with_input false the file is not there, which
// makes the program end with status 2.
void make_station(const fs::path& folder, const std::string& control, bool with_input) {
  fs::create_directories(folder);
  test::write_file(folder / "FILELIST.INP", control);
  if (with_input) test::write_file(folder / "in.txt", good_input);
}

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote
  // added, and the text opened again: it's becomes 'it'\''s'. Other characters need no change
  // there.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// An existing path comes back absolute and without its "..", which matters because the callers
// change folder before they start bash.
fs::path script_path() { return fs::weakly_canonical(test::fixture_dir() / "../../scripts/convert-stations.sh"); }

// Runs the script in `dir` with `args` (already quoted), standard input at its
// end; `environment` is put before the command (such as "PATH=... ").
test::RunResult run_script(const fs::path& dir, const std::string& args, const std::string& environment = "") {
  // The two files lie in the folder under test and are removed once read, so that a test finds its
  // folder as the script left it.
  const fs::path out = dir / "script.out", err = dir / "script.err";
  // Folder, script and output paths are quoted here. environment and args go in as they are, so
  // that a caller can pass several words or let the shell expand "$PATH".
  const std::string command = "cd " + shell_quoted(dir.string()) + " && " + environment + "bash " +
                              shell_quoted(script_path().string()) + " " + args + " </dev/null >" +
                              shell_quoted(out.string()) + " 2>" + shell_quoted(err.string());
  const int raw = std::system(command.c_str());
  test::RunResult result;
  // A shell ended by a signal has no exit status; -1 then matches none of the expected values.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = test::read_file(out);
  result.err = test::read_file(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

// Most tests name the built program this way, so that the script does not look for it on PATH.
std::string program_option() { return "-p " + shell_quoted(OBS_BINARY); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "DIGITS DIGITS\n", as cksum prints a checksum and a size.
bool is_checksum_and_size(const std::string& text) {
  const std::size_t blank = text.find(' ');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // Rules out a text without a blank or a closing line end before the lengths below are worked
  // out.
  if (blank == std::string::npos || text.empty() || text.back() != '\n') return false;
  const std::string_view whole(text);
  // The second part leaves out the blank and the line end: for "123 45\n" the size is 7 and the
  // blank is at 3, so it starts at 4 and takes 7 - 3 - 2 = 2 characters. An empty part is refused.
  return digits(whole.substr(0, blank)) && digits(whole.substr(blank + 1, whole.size() - blank - 2));
}

// The start of a program in front of obs2samson: the script asks it for the
// files of a run (--list-files), which it leaves to obs2samson.
std::string list_files_line() {
  return "#!/bin/sh\nif [ \"$1\" = --list-files ]; then exec " + shell_quoted(OBS_BINARY) + " --list-files; fi\n";
}

// A program in front of obs2samson: it notes each run (its folder) in `runs`,
// waits a minute first in a folder holding SLOW (once: it removes the mark)
// and then runs the built program.
fs::path write_stand_in(const fs::path& dir, const fs::path& runs) {
  const fs::path stand_in = dir / "stand-in.sh";
  test::write_file(stand_in, list_files_line() +
                             "pwd >>" + shell_quoted(runs.string()) + "\n"
                             "if [ -f SLOW ]; then rm SLOW; sleep 60; fi\n"
                             "exec " + shell_quoted(OBS_BINARY) + "\n");
  fs::permissions(stand_in, fs::perms::owner_all);
  return stand_in;
}

// Twelve station folders s01 .. s12 that convert; the caller spoils some.
std::vector<std::string> make_dozen_stations(const fs::path& dir) {
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) {
    // The zero in front makes the sorted order of the names the same as the order in which they
    // are made: s02 comes before s10.
    names.push_back((k < 10 ? "s0" : "s") + std::to_string(k));
    make_station(dir / names.back(), good_control, true);
  }
  return names;
}

// Each name gets a blank in front, so the result can be put straight behind the options.
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += " " + shell_quoted(name);
  return text;
}

// Exit value of each job of a GNU parallel job log, by job number.
std::map<int, int> joblog_exit_values(const fs::path& joblog) {
  std::map<int, int> values;
  std::istringstream lines(test::read_file(joblog));
  std::string line;
  // The first line is the heading; its words would not convert to numbers below.
  std::getline(lines, line);  // column names
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> field;
    for (std::string f; std::getline(fields, f, '\t');) field.push_back(f);
    // Of the tab-separated columns the first is the job number and the seventh the exit value. A
    // line with fewer than eight is passed over, as it may be half written: one test reads the log
    // while the batch is still running.
    if (field.size() >= 8) values[std::stoi(field[0])] = std::stoi(field[6]);
  }
  return values;
}

int count_lines(const std::string& text, const std::string& line) {
  int count = 0;
  std::istringstream lines(text);
  // Whole lines are compared, so a folder is not counted for a longer path that contains its own.
  for (std::string l; std::getline(lines, l);) count += l == line;
  return count;
}

// The script runs its conversions through GNU parallel: without it on PATH the
// tests say why they are skipped, and fail under CI.
class ConvertStations : public testing::Test {
 protected:
  void SetUp() override {
    // Looks for the command in a shell, as the script would find it, and discards what the lookup
    // prints.
    if (std::system("command -v parallel >/dev/null 2>&1") == 0) return;
    const char* why = "GNU parallel (Debian package parallel) is not on PATH; the script needs it";
    // A failure or a skip in SetUp keeps GoogleTest from running the test body, so no test has to
    // ask again.
    if (test::running_under_ci()) FAIL() << why;
    GTEST_SKIP() << why;
  }
};

TEST_F(ConvertStations, SummaryAndJobLogTellEachWayARunEnds) {
  test::TempDir dir;
  const std::vector<std::string> names = make_dozen_stations(dir.path());
  std::string bad_keyword = good_control;
  // The replacement is six characters like the original, so the rest of the line stays in place.
  // The keyword is then unknown, and the run of s04 stops with status 1.
  bad_keyword.replace(bad_keyword.find("abbrds"), 6, "abbr  ");
  test::write_file(dir / "s04" / "FILELIST.INP", bad_keyword);
  // The control file of s07 still lists in.txt, so the program cannot open it and ends with status
  // 2.
  fs::remove(dir / "s07" / "in.txt");
  std::string no_inputs = good_control;
  // Cuts from the input name to the end of the text, which leaves an empty input list; the run of
  // s10 then ends with status 3.
  no_inputs.erase(no_inputs.find("in.txt"));
  test::write_file(dir / "s10" / "FILELIST.INP", no_inputs);
  const fs::path stand_in = write_stand_in(dir.path(), dir / "runs");

  const test::RunResult run = run_script(
      dir.path(), "-j 3 --joblog batch.log -p " + shell_quoted(stand_in.string()) + joined(names));
  // The script's own status is 1 as soon as some folder did not succeed, whatever status that
  // folder's run had.
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(contains(run.out, "12 station folders: 9 succeeded, 0 with warnings, 1 stopped, 1 nothing converted, 1 failed"))
      << run.out;
  EXPECT_TRUE(contains(run.out, "Succeeded:\n  s01\n  s02\n  s03\n  s05\n  s06\n  s08\n  s09\n  s11\n  s12\n"))
      << run.out;
  EXPECT_TRUE(contains(run.out, "Stopped (exit status 1; first lines of ERRORFIL.ERR):\n  s04\n"
                                "        Unrecognised format keyword: abbr  \n"))
      << run.out;
  EXPECT_TRUE(contains(run.out, "Nothing converted (exit status 3):\n  s10\n"
                                "      obs2samson: no observation was converted: FILELIST.INP lists no input file\n"))
      << run.out;
  EXPECT_TRUE(contains(run.out, "Failed:\n  s07 (exit status 2)\n      obs2samson: cannot open in.txt\n"))
      << run.out;
  // Looked for one at a time, since with three jobs at once the order in which they end is not
  // fixed.
  for (const char* line : {"ok       s01\n", "stopped  s04\n", "failed   s07\n", "nothing  s10\n"}) {
    EXPECT_TRUE(contains(run.out, line)) << line;
  }

  // The job log names one job per folder, in the order given, with its exit status.
  std::map<int, int> expected_exits;
  // Folders are given in the order s01 to s12, so the job number is the number in the name: job 4
  // is s04 with status 1, job 7 is s07 with 2, and job 10 is s10 with 3.
  for (int job = 1; job <= 12; ++job) expected_exits[job] = job == 4 ? 1 : job == 7 ? 2 : job == 10 ? 3 : 0;
  EXPECT_EQ(joblog_exit_values(dir / "batch.log"), expected_exits);

  // Each program ran once, in its own folder.
  EXPECT_EQ(count_lines(test::read_file(dir / "runs"), fs::canonical(dir / "s01").string()), 1);
  EXPECT_TRUE(fs::exists(dir / "s12" / "out2.sam"));
  // A run that succeeds writes this line too, so an ERRORFIL.ERR alone does not mean that a folder
  // failed.
  EXPECT_EQ(test::read_file(dir / "s01" / "ERRORFIL.ERR"), " Exit on Input Error or End of File\r\n");
  // Nothing may appear in the folder the script was started from; an output file there would mean
  // that a run did not change to its station folder.
  EXPECT_FALSE(fs::exists(dir / "out1.sam"));
  EXPECT_FALSE(fs::exists(dir / "ERRORFIL.ERR"));
}

TEST_F(ConvertStations, WarnedRunIsItsOwnOutcomeAndEachFolderKeepsItsLog) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b", std::string(good_control) + "heading.txt\n", true);
  test::write_file(dir / "b" / "heading.txt", heading_only_input);
  std::string bad_keyword = good_control;
  bad_keyword.replace(bad_keyword.find("abbrds"), 6, "abbr  ");
  make_station(dir / "c", bad_keyword, true);

  const test::RunResult run = run_script(dir.path(), "-j 1 " + program_option() + " a b c");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  const std::string warning =
      "obs2samson: warning: no observation was taken from heading.txt (1 line, format keyword abbrds): "
      "it holds no line after its heading lines";
  EXPECT_EQ(run.out,
            "ok       a\n"
            "warnings b\n"
            "stopped  c\n"
            "\n"
            "3 station folders: 1 succeeded, 1 with warnings, 1 stopped, 0 nothing converted, 0 failed\n"
            "Succeeded:\n"
            "  a\n"
            "Succeeded with warnings (first warning):\n"
            "  b\n"
            "      " + warning + "\n"
            "Stopped (exit status 1; first lines of ERRORFIL.ERR):\n"
            "  c\n"
            "        Unrecognised format keyword: abbr  \n" +
                test::known_keyword_lines("      ", "\n") +
            "        Did you mean abbrds?\n");
  EXPECT_EQ(run.err, "");

  // b's log: a line naming the run, its console output, its standard error,
  // and the line that says it finished, with fingerprints of its inputs and
  // of its outputs as it left them.
  const std::string log = test::read_file(dir / "b" / "obs2samson.log");
  const std::string named = "convert-stations.sh: " + std::string(OBS_BINARY) + " in " +
                            fs::canonical(dir / "b").string() + " on ";
  EXPECT_EQ(log.substr(0, named.size()), named) << log;
  const std::string body = " 723530   1396  200501\r\n"
                           "obs2samson: 7 hours to out2.sam (2 without a report; 8 values filled, listed in out1.msg)\r\n"
                           "convert-stations.sh: standard error:\n" +
                           warning + "\n"
                           "convert-stations.sh: finished with exit status 0; inputs ";
  ASSERT_TRUE(contains(log, "\n" + body)) << log;
  const std::string fingerprints = log.substr(log.find(body) + body.size());
  const std::size_t outputs = fingerprints.find("; outputs ");
  ASSERT_NE(outputs, std::string::npos) << fingerprints;
  EXPECT_TRUE(is_checksum_and_size(fingerprints.substr(0, outputs) + "\n")) << fingerprints;
  EXPECT_TRUE(is_checksum_and_size(fingerprints.substr(outputs + 10))) << fingerprints;
  EXPECT_TRUE(contains(test::read_file(dir / "a" / "obs2samson.log"),
                       "\nconvert-stations.sh: standard error:\nconvert-stations.sh: finished with exit status 0; "))
      << "a's run said nothing on standard error";
  EXPECT_TRUE(contains(test::read_file(dir / "c" / "obs2samson.log"), "finished with exit status 1; "));
}

TEST_F(ConvertStations, OptionsAfterTheFoldersGoToEveryRunAndCountAsInputsWithTheProgram) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b", good_control, true);
  const fs::path stand_in = dir / "stand-in.sh";
  test::write_file(stand_in, list_files_line() + "printf '%s\\n' \"$@\" >>arguments\nexec " +
                                 shell_quoted(OBS_BINARY) + "\n");
  fs::permissions(stand_in, fs::perms::owner_all);
  const std::string program = "-p " + shell_quoted(stand_in.string()) + " ";

  const test::RunResult run = run_script(dir.path(), program + "a b -- --from 2005-01-01 '--to x y'");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  for (const char* name : {"a", "b"}) {
    EXPECT_EQ(test::read_file(dir / name / "arguments"), "--from\n2005-01-01\n--to x y\n") << name;
  }

  // A resume with the same program and options converts nothing again; with
  // other options, every folder.
  const test::RunResult same = run_script(dir.path(), "--resume " + program + "a b -- --from 2005-01-01 '--to x y'");
  EXPECT_TRUE(contains(same.out, "2 of 2 station folders finished before and unchanged since; converting 0\n"))
      << same.out;
  const test::RunResult other = run_script(dir.path(), "--resume " + program + "a b -- --from 2005-01-02");
  EXPECT_TRUE(contains(other.out, "0 of 2 station folders finished before and unchanged since; converting 2\n"))
      << other.out;
  EXPECT_EQ(test::read_file(dir / "a" / "arguments"), "--from\n2005-01-01\n--to x y\n--from\n2005-01-02\n");

  // Another program (here: the same one, changed) converts every folder again.
  test::write_file(stand_in, test::read_file(stand_in) + "# changed\n");
  const test::RunResult changed = run_script(dir.path(), "--resume " + program + "a b -- --from 2005-01-02");
  EXPECT_TRUE(contains(changed.out, "0 of 2 station folders finished before and unchanged since; converting 2\n"))
      << changed.out;
}

// The fingerprint is of the files the program reads, as it reads the list:
// names with a blank or a comma, quoted, and a name in another letter case.
// An edited input, or an output gone, is converted again by --resume.
TEST_F(ConvertStations, ResumeConvertsAgainWhenAnInputChangedOrAnOutputIsGone) {
  test::TempDir dir;
  const std::string control_start = "out1.sam out2.sam 13967 -6 N 35 05 W 097 30 0366 abbrds subslp 50\nANYTOWN\nZZ\n";
  const struct {
    const char* folder;
    const char* listed;
    const char* file;
  } stations[] = {{"blank", "'my data.txt'", "my data.txt"},
                  {"comma", "\"a,b.txt\"", "a,b.txt"},
                  {"case", "IN.TXT", "in.txt"},
                  {"gone", "in.txt", "in.txt"},
                  {"kept", "in.txt", "in.txt"}};
  std::string folders;
  for (const auto& station : stations) {
    fs::create_directories(dir / station.folder);
    test::write_file(dir / station.folder / "FILELIST.INP", control_start + station.listed + "\n");
    test::write_file(dir / station.folder / station.file, good_input);
    folders += std::string(" ") + station.folder;
  }
  const test::RunResult first = run_script(dir.path(), program_option() + folders);
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::string blank_before = test::read_file(dir / "blank" / "out1.sam");

  std::string edited = good_input;
  edited.replace(edited.rfind("   35   28"), 10, "   34   28");
  for (const auto& station : stations) {
    if (std::string(station.folder) != "gone" && std::string(station.folder) != "kept") {
      test::write_file(dir / station.folder / station.file, edited);
    }
  }
  fs::remove(dir / "gone" / "out2.sam");
  const test::RunResult resumed = run_script(dir.path(), "--resume " + program_option() + folders);
  EXPECT_EQ(resumed.status, 0) << resumed.out << resumed.err;
  EXPECT_TRUE(contains(resumed.out, "1 of 5 station folders finished before and unchanged since; converting 4\n"))
      << resumed.out;
  EXPECT_TRUE(contains(resumed.out, "  kept (converted before, unchanged since)\n")) << resumed.out;
  EXPECT_TRUE(fs::exists(dir / "gone" / "out2.sam"));
  EXPECT_NE(test::read_file(dir / "blank" / "out1.sam"), blank_before) << "converted from the edited input";
}

// A list that names the folder's log, as an output or an input, is failed
// with the reason before anything is written: no log, no output, the input
// as it was.
TEST_F(ConvertStations, ListThatNamesTheLogFailsBeforeAnythingIsWritten) {
  test::TempDir dir;
  std::string log_output = good_control;
  log_output.replace(log_output.find("out1.sam"), 8, "obs2samson.log");
  make_station(dir / "output", log_output, true);
  make_station(dir / "input", std::string(good_control) + "obs2samson.log\n", true);
  test::write_file(dir / "input" / "obs2samson.log", good_input);
  const test::RunResult run = run_script(dir.path(), program_option() + " output input");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  for (const char* folder : {"output", "input"}) {
    const std::string kind = std::string(folder) == "output" ? "output" : "input";
    EXPECT_TRUE(contains(run.out, "  " + std::string(folder) + " (exit status 2)\n      convert-stations.sh: "
                                  "FILELIST.INP in " + fs::canonical(dir / folder).string() +
                                  " names obs2samson.log, the log this script keeps there (as an " + kind +
                                  " file); rename that file\n"))
        << run.out;
    for (const char* name : {"out1.sam", "out2.sam", "HOURMILL.TMP", "ERRORFIL.ERR"}) {
      EXPECT_FALSE(fs::exists(dir / folder / name)) << folder << "/" << name;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "output" / "obs2samson.log"));
  EXPECT_EQ(test::read_file(dir / "input" / "obs2samson.log"), good_input);
}

TEST_F(ConvertStations, ResumeRedoesOnlyFoldersNotFinishedWithTheirPresentInputs) {
  test::TempDir dir;
  const std::vector<std::string> names = make_dozen_stations(dir.path());
  // The marks make the first runs of s05 and s06 wait, and with two jobs allowed they fill both
  // places, so s07 and later folders cannot start.
  test::write_file(dir / "s05" / "SLOW", "");
  test::write_file(dir / "s06" / "SLOW", "");
  const fs::path stand_in = write_stand_in(dir.path(), dir / "runs");
  const std::string args = "-j 2 --joblog batch.log -p " + shell_quoted(stand_in.string());

  // With two at a time, the batch holds at s05 and s06 once s01 to s04 have ended.
  const std::string start = "cd " + shell_quoted(dir.path().string()) + " && (bash " +
                            shell_quoted(script_path().string()) + " " + args + joined(names) +
                            " </dev/null >first.out 2>first.err & echo $! >script.pid; wait $!;"
                            " echo $? >script.status) &";
  ASSERT_EQ(std::system(start.c_str()), 0);
  // One limit of 30 seconds serves both waiting loops. It is shorter than the minute that the slow
  // jobs sleep, so the batch cannot get past them unnoticed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits until both marks are gone, which means s05 and s06 have begun, the process number is
  // there to be used, and four jobs are in the log. Sending the signal earlier would change the
  // counts expected below.
  while ((fs::exists(dir / "s05" / "SLOW") || fs::exists(dir / "s06" / "SLOW") || !fs::exists(dir / "script.pid") ||
          joblog_exit_values(dir / "batch.log").size() < 4) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Exactly four: fewer means that the wait ran out, more that a folder got past the two that hold
  // the batch.
  ASSERT_EQ(joblog_exit_values(dir / "batch.log").size(), 4u) << "the batch did not reach s05 and s06";
  // The signal goes to the script's own process, not to its jobs; ending those is left to the
  // script.
  const std::string kill = "kill -TERM $(cat " + shell_quoted((dir / "script.pid").string()) + ")";
  ASSERT_EQ(std::system(kill.c_str()), 0);
  while (!fs::exists(dir / "script.status") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(fs::exists(dir / "script.status")) << "the killed batch did not end";
  // The status is 130 although the signal was TERM. The line end comes from echo.
  EXPECT_EQ(test::read_file(dir / "script.status"), "130\n");
  EXPECT_FALSE(fs::exists(dir / "s07" / "out1.sam")) << "s07 waited behind s05 and s06";
  const std::string first = test::read_file(dir / "first.out");
  // Of the twelve folders four ended and two were cut short, which leaves 12 - 4 - 2 = 6 not
  // started.
  EXPECT_TRUE(contains(first, "Cut short by the interrupt (converted again by --resume):\n  s05\n  s06\n"
                              "interrupted: 4 finished, 6 not started; rerun with --resume to finish\n"))
      << first;

  // Before the resume a folder that sorts first is added and an input of s03 changes.
  make_station(dir / "s00", good_control, true);
  std::string changed_input = good_input;
  // Cuts the last report line, so that the input of s03 differs from the one it was converted
  // with.
  changed_input.erase(changed_input.rfind("723530"));
  test::write_file(dir / "s03" / "in.txt", changed_input);
  std::vector<std::string> more_names = names;
  more_names.insert(more_names.begin(), "s00");

  const test::RunResult resumed = run_script(dir.path(), "--resume " + args + joined(more_names));
  EXPECT_EQ(resumed.status, 0) << resumed.out << resumed.err;
  // s01, s02 and s04 remain as finished. The ten others are the new s00, the changed s03, the
  // interrupted s05 and s06, and s07 to s12, which had not started.
  EXPECT_TRUE(contains(resumed.out, "3 of 13 station folders finished before and unchanged since; converting 10\n"))
      << resumed.out;
  // Folders converted earlier count as succeeded, so the total is 13 although ten were run now; a
  // note beside the name tells them apart.
  EXPECT_TRUE(contains(resumed.out, "13 station folders: 13 succeeded, 0 with warnings, 0 stopped, "
                                    "0 nothing converted, 0 failed\n"
                                    "Succeeded:\n  s00\n  s01 (converted before, unchanged since)\n"
                                    "  s02 (converted before, unchanged since)\n  s03\n"
                                    "  s04 (converted before, unchanged since)\n  s05\n  s06\n  s07\n"))
      << resumed.out;
  EXPECT_FALSE(contains(resumed.out, "ok       s01\n")) << "s01 had finished before";
  for (const char* line : {"ok       s00\n", "ok       s03\n", "ok       s05\n"}) {
    EXPECT_TRUE(contains(resumed.out, line)) << line << resumed.out;
  }
  EXPECT_TRUE(fs::exists(dir / "s00" / "out2.sam"));
  // The column heading found just once shows that the second batch went on in the existing log and
  // wrote no new heading.
  EXPECT_EQ(count_lines(test::read_file(dir / "batch.log"), "Seq\tHost\tStarttime\tJobRuntime\tSend\tReceive\tExitval\t"
                                                            "Signal\tCommand"),
            1)
      << "the resumed batch adds its jobs to the job log";

  // The folders converted before ran once, the two killed ones and the changed one twice.
  const std::string runs = test::read_file(dir / "runs");
  for (const std::string& name : more_names) {
    // s03 ran again for its changed input. s05 and s06 had noted their folder before they were
    // killed, so they count twice. s07 to s12 and s00 ran in the second batch alone.
    const int expected = name == "s03" || name == "s05" || name == "s06" ? 2 : 1;
    EXPECT_EQ(count_lines(runs, fs::canonical(dir / name).string()), expected) << name;
  }
}

// Starts the script in `dir` with `args` as its own process, with the default
// disposition of SIGINT (a shell would start it ignoring SIGINT), standard
// output and standard error in script.out and script.err.
pid_t start_script(const fs::path& dir, const std::vector<std::string>& args) {
  // These strings must live until execvp: argv holds pointers into them. They are also made before
  // fork, so that the child has little left to do but system calls.
  const std::string folder = dir.string(), out = (dir / "script.out").string(), err = (dir / "script.err").string();
  const std::string script = script_path().string();
  std::vector<char*> argv{const_cast<char*>("bash"), const_cast<char*>(script.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  // execvp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec, and a shell cannot trap a signal that was
    // ignored when it started. Without this line the script might never see the interrupt.
    std::signal(SIGINT, SIG_DFL);
    const int in = open("/dev/null", O_RDONLY);
    const int to_out = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int to_err = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit ends the child without running the exit handlers or flushing the buffers it shares
    // with the test process. 127 is the status a shell uses for a command it cannot find.
    if (chdir(folder.c_str()) != 0 || in < 0 || to_out < 0 || to_err < 0) _exit(127);
    // Takes the place of the redirections that run_script leaves to the shell; the descriptors 0
    // to 2 stay open across exec.
    dup2(in, 0);
    dup2(to_out, 1);
    dup2(to_err, 2);
    execvp("bash", argv.data());
    _exit(127);
  }
  // The parent gets the process number, or -1 when fork failed, and has to wait for the child
  // itself.
  return pid;
}

TEST_F(ConvertStations, SigintEndsTheJobsAndPrintsTheSummarySoFar) {
  test::TempDir dir;
  for (const char* name : {"a", "b", "c"}) make_station(dir / name, good_control, true);
  test::write_file(dir / "b" / "SLOW", "");
  const fs::path stand_in = write_stand_in(dir.path(), dir / "runs");

  // One at a time: a ends, then b waits a minute.
  const pid_t script = start_script(dir.path(), {"-j", "1", "-p", stand_in.string(), "a", "b", "c"});
  // Must hold before kill is called: a process number of -1 or 0 would send the signal to many
  // processes, the test among them.
  ASSERT_GT(script, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Both conditions are needed: b must have begun its wait, and the line for a must have been
  // printed, or the output compared below would differ.
  while ((fs::exists(dir / "b" / "SLOW") || !contains(test::read_file(dir / "script.out"), "ok       a\n")) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Only the script gets the signal, whereas Ctrl-C at a terminal reaches the whole foreground
  // group. The script has to end its jobs by itself.
  ASSERT_EQ(kill(script, SIGINT), 0);
  int raw = 0;
  // With WNOHANG waitpid returns 0 while the script still runs, so the loop can give up at the
  // deadline, where a plain wait would block.
  while (waitpid(script, &raw, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(WIFEXITED(raw)) << "the interrupted batch did not end";
  EXPECT_EQ(WEXITSTATUS(raw), 130);
  // With one job at a time the output is fixed and can be compared in full. The three folders are
  // a finished, b cut short and c not started; the counts line has no place for the last two, so
  // they are told below it.
  EXPECT_EQ(test::read_file(dir / "script.out"),
            "ok       a\n"
            "\n"
            "3 station folders: 1 succeeded, 0 with warnings, 0 stopped, 0 nothing converted, 0 failed\n"
            "Succeeded:\n"
            "  a\n"
            "Cut short by the interrupt (converted again by --resume):\n"
            "  b\n"
            "interrupted: 1 finished, 1 not started; rerun with --resume to finish\n");

  // b's log shows no finished conversion, c has none: a resume converts both.
  EXPECT_FALSE(contains(test::read_file(dir / "b" / "obs2samson.log"), "finished with exit status"));
  EXPECT_FALSE(fs::exists(dir / "c" / "obs2samson.log"));
  const test::RunResult resumed =
      run_script(dir.path(), "--resume -p " + shell_quoted(stand_in.string()) + " a b c");
  EXPECT_EQ(resumed.status, 0) << resumed.out << resumed.err;
  // Just a has a finished conversion. b's mark was removed in its first run, so this time it
  // converts without the wait.
  EXPECT_TRUE(contains(resumed.out, "1 of 3 station folders finished before and unchanged since; converting 2\n"))
      << resumed.out;
}

TEST_F(ConvertStations, ThisMachineFromAnSshLoginFileConvertsTheSame) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b", good_control, false);
  // In a GNU parallel login file a colon stands for the local machine, used without ssh, so this
  // test needs no ssh server.
  test::write_file(dir / "machines", ":\n");
  fs::create_directory(dir / "home");  // GNU parallel keeps its job folders under $HOME/.parallel/tmp
  const std::string home = "HOME=" + shell_quoted((dir / "home").string()) + " ";
  for (const char* sharing : {"--shared", "--transfer"}) {
    // Removed before each round, so that finding the file afterwards proves that this round wrote
    // it or brought it back.
    fs::remove(dir / "a" / "out2.sam");
    const test::RunResult run = run_script(
        dir.path(), "--sshloginfile machines " + std::string(sharing) + " " + program_option() + " a b", home);
    // b has no input file and fails with status 2, so the batch ends with 1. Its message must
    // reach the summary in both ways of sharing.
    EXPECT_EQ(run.status, 1) << sharing << run.out << run.err;
    EXPECT_TRUE(contains(run.out, "2 station folders: 1 succeeded, 0 with warnings, 0 stopped, 0 nothing converted, 1 failed"))
        << sharing << run.out;
    EXPECT_TRUE(contains(run.out, "Failed:\n  b (exit status 2)\n      obs2samson: cannot open in.txt\n"))
        << sharing << run.out;
    EXPECT_TRUE(fs::exists(dir / "a" / "out2.sam")) << sharing;
    // Read from the station folder itself, so with --transfer this shows that result files come
    // back to where the folder came from.
    EXPECT_EQ(test::read_file(dir / "a" / "ERRORFIL.ERR"), " Exit on Input Error or End of File\r\n");
    // The sshlogin entry may stay; any other name left here would be a folder made for a job and
    // not cleared away.
    for (const auto& entry : fs::directory_iterator(dir / "home" / ".parallel" / "tmp")) {
      EXPECT_EQ(entry.path().filename(), "sshlogin") << sharing << ": job folder left behind";
    }
  }
}

TEST_F(ConvertStations, StatusIsZeroOnlyWhenEveryFolderSucceeds) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b b", good_control, true);

  // a is given twice but is converted and counted once, hence two folders in the summary. The
  // second folder has a blank in its name, which must survive on its way through the script and
  // GNU parallel.
  const test::RunResult run = run_script(dir.path(), "-q " + program_option() + " a 'b b' a");
  // The notice about the repeated folder goes to standard error and does not change the status.
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(contains(run.out, "2 station folders: 2 succeeded, 0 with warnings, 0 stopped, 0 nothing converted, 0 failed")) << run.out;
  EXPECT_TRUE(contains(run.out, "Succeeded:\n  a\n  b b\n")) << run.out;
  EXPECT_FALSE(contains(run.out, "ok ")) << "-q prints no progress lines";
  EXPECT_TRUE(contains(run.err, "a is listed more than once")) << run.err;
  // Both folders have the same control file and input, so the outputs must be equal; a difference
  // would mean that one run had disturbed the other.
  EXPECT_EQ(test::read_file(dir / "a" / "out2.sam"), test::read_file(dir / "b b" / "out2.sam"));

  // Without -p the program is found on PATH.
  fs::remove(dir / "a" / "out2.sam");
  // The program's folder is put in front of the present search path, not in its place, since bash
  // and parallel must still be found. "$PATH" is left for the shell to expand.
  const std::string path = "PATH=" + shell_quoted(fs::path(OBS_BINARY).parent_path().string()) + ":\"$PATH\" ";
  const test::RunResult from_path = run_script(dir.path(), "-j 1 a", path);
  EXPECT_EQ(from_path.status, 0) << from_path.out << from_path.err;
  // out2.sam was removed before this run, so it exists again only if the program was found and did
  // its work.
  EXPECT_TRUE(fs::exists(dir / "a" / "out2.sam"));
}

TEST_F(ConvertStations, UsageErrorsEndWithStatus2) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b b", good_control, true);
  struct Case {
    std::string args;
    std::string message;
  };
  // Nearly every row names the real program, so that the fault under test is the one thing the
  // script can object to. Folders have to stand before the two dashes; words after them do not
  // count as folders. The control file of a serves as a readable login file in rows that are
  // refused for another reason.
  const Case cases[] = {
      {program_option(), "no station folder given"},
      {"-j 0 " + program_option() + " a", "-j needs a whole number of 1 or more, not '0'"},
      {"-j x " + program_option() + " a", "-j needs a whole number of 1 or more, not 'x'"},
      {"-x " + program_option() + " a", "unknown option -x"},
      {"-p ./no-such-program a", "cannot find the program './no-such-program'"},
      {program_option() + " -- --from 2005-01-01", "no station folder given"},
      {"--sshloginfile a/FILELIST.INP " + program_option() + " a", "--sshloginfile needs --shared or --transfer"},
      {"--sshloginfile no-such-file --shared " + program_option() + " a", "cannot read the ssh login file"},
      {"--transfer " + program_option() + " a", "--transfer needs --sshloginfile FILE"},
      {"--sshloginfile a/FILELIST.INP --transfer " + program_option() + " a 'b b'",
       "--transfer copies only folders whose paths hold letters, digits and . _ + - /"},
  };
  for (const Case& c : cases) {
    const test::RunResult run = run_script(dir.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_TRUE(contains(run.err, c.message)) << c.args << ": " << run.err;
    // A normal run leaves an ERRORFIL.ERR behind even when it succeeds, so its absence shows that
    // the script ended before the program was started in a.
    EXPECT_FALSE(fs::exists(dir / "a" / "ERRORFIL.ERR")) << c.args << ": no conversion started";
  }
}

}  // namespace
}  // namespace obs
