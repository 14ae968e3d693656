// The many-stations script: station folders converted by the built program,
// and the summary and exit status that tell which succeeded, stopped or failed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;

const char* const good_control =
    "out1.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds subslp 50\n"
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

void make_station(const fs::path& folder, const std::string& control, bool with_input) {
  fs::create_directories(folder);
  test::write_file(folder / "FILELIST.INP", control);
  if (with_input) test::write_file(folder / "in.txt", good_input);
}

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

fs::path script_path() { return fs::weakly_canonical(test::fixture_dir() / "../../scripts/convert-stations.sh"); }

// Runs the script in `dir` with `args` (already quoted), standard input at its
// end; `environment` is put before the command (such as "PATH=... ").
test::RunResult run_script(const fs::path& dir, const std::string& args, const std::string& environment = "") {
  const fs::path out = dir / "script.out", err = dir / "script.err";
  const std::string command = "cd " + shell_quoted(dir.string()) + " && " + environment + "bash " +
                              shell_quoted(script_path().string()) + " " + args + " </dev/null >" +
                              shell_quoted(out.string()) + " 2>" + shell_quoted(err.string());
  const int raw = std::system(command.c_str());
  test::RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = test::read_file(out);
  result.err = test::read_file(err);
  fs::remove(out);
  fs::remove(err);
  return result;
}

std::string program_option() { return "-p " + shell_quoted(OBS_BINARY); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ConvertStations, SummaryTellsSucceededStoppedAndFailedFolders) {
  test::TempDir dir;
  make_station(dir / "good station", good_control, true);
  make_station(dir / "missing input", good_control, false);
  std::string bad_keyword = good_control;
  bad_keyword.replace(bad_keyword.find("abbrds"), 6, "abbr  ");
  make_station(dir / "bad keyword", bad_keyword, true);

  const test::RunResult run =
      run_script(dir.path(), "-j 2 " + program_option() + " 'good station' 'missing input' 'bad keyword'");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(contains(run.out, "3 station folders: 1 succeeded, 1 stopped, 1 failed")) << run.out;
  EXPECT_TRUE(contains(run.out, "Succeeded:\n  good station\n")) << run.out;
  EXPECT_TRUE(contains(run.out, "Stopped (exit status 1; first lines of ERRORFIL.ERR):\n  bad keyword\n"
                                "        Unrecognised format keyword: abbr  \n"))
      << run.out;
  EXPECT_TRUE(contains(run.out, "Failed:\n  missing input (exit status 2)\n"
                                "      obs2samson: cannot open in.txt\n"))
      << run.out;
  for (const char* line : {"ok       good station\n", "stopped  bad keyword\n", "failed   missing input\n"}) {
    EXPECT_TRUE(contains(run.out, line)) << line;
  }

  // Each program ran in its own folder.
  EXPECT_TRUE(fs::exists(dir / "good station" / "out1.sam"));
  EXPECT_TRUE(fs::exists(dir / "good station" / "out2.sam"));
  EXPECT_EQ(test::read_file(dir / "good station" / "ERRORFIL.ERR"), " Exit on Input Error or End of File\r\n");
  EXPECT_FALSE(fs::exists(dir / "out1.sam"));
  EXPECT_FALSE(fs::exists(dir / "ERRORFIL.ERR"));
}

TEST(ConvertStations, StatusIsZeroOnlyWhenEveryFolderSucceeds) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  make_station(dir / "b b", good_control, true);

  const test::RunResult run = run_script(dir.path(), "-q " + program_option() + " a 'b b' a");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(contains(run.out, "2 station folders: 2 succeeded, 0 stopped, 0 failed")) << run.out;
  EXPECT_TRUE(contains(run.out, "Succeeded:\n  a\n  b b\n")) << run.out;
  EXPECT_FALSE(contains(run.out, "ok ")) << "-q prints no progress lines";
  EXPECT_TRUE(contains(run.err, "a is listed more than once")) << run.err;
  EXPECT_EQ(test::read_file(dir / "a" / "out2.sam"), test::read_file(dir / "b b" / "out2.sam"));

  // Without -p the program is found on PATH.
  fs::remove(dir / "a" / "out2.sam");
  const std::string path = "PATH=" + shell_quoted(fs::path(OBS_BINARY).parent_path().string()) + ":\"$PATH\" ";
  const test::RunResult from_path = run_script(dir.path(), "-j 1 a", path);
  EXPECT_EQ(from_path.status, 0) << from_path.out << from_path.err;
  EXPECT_TRUE(fs::exists(dir / "a" / "out2.sam"));
}

TEST(ConvertStations, UsageErrorsEndWithStatus2) {
  test::TempDir dir;
  make_station(dir / "a", good_control, true);
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {program_option(), "no station folder given"},
      {"-j 0 " + program_option() + " a", "-j needs a whole number of 1 or more, not '0'"},
      {"-j x " + program_option() + " a", "-j needs a whole number of 1 or more, not 'x'"},
      {"-x " + program_option() + " a", "unknown option -x"},
      {"-p ./no-such-program a", "cannot find the program './no-such-program'"},
  };
  for (const Case& c : cases) {
    const test::RunResult run = run_script(dir.path(), c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_TRUE(contains(run.err, c.message)) << c.args << ": " << run.err;
    EXPECT_FALSE(fs::exists(dir / "a" / "ERRORFIL.ERR")) << c.args << ": no conversion started";
  }
}

}  // namespace
}  // namespace obs
