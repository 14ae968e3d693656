// Whole runs under hostile conditions: input that cannot be read, empty files,
// odd line ends, very long lines, binary garbage and output that cannot be
// written. Each run ends with its result or one diagnostic and a failure
// status, and what was written before the failure stays written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::run_program;
using test::RunResult;
using test::TempDir;
using test::write_file;

std::string control_file(const std::string& unfilled, const std::string& filled, const std::string& format,
                         const std::vector<std::string>& inputs) {
  std::string text = unfilled + " " + filled + " 13904 -6 N 35 05 W 097 30 0366 " + format + " subslp 50\n" +
                     "ANYTOWN\nZZ\n";
  for (const std::string& input : inputs) text += input + "\n";
  return text;
}

std::string abbreviated_control(const std::vector<std::string>& inputs = {"in.txt"}) {
  return control_file("out1.sam", "out2.sam", "abbrds", inputs);
}

// One abbreviated layout A line for hour `index` counted from 1 January 1975;
// a temperature of "****" is missing (pass 2 then fills and logs it).
std::string abbreviated_line(int index, const std::string& temperature = "  61") {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "197501%02d%02d00", 1 + index / 24, index % 24);
  return std::string("722540 13904 ") + stamp + " 180   8 *** 250 BKN 2 4 8 10.0 ** ** ** 0 " + temperature +
         "   52 1013.6 ***** 990.1 *** *** ***** ***** ***** ***** ** ";
}

const std::string abbreviated_heading =
    "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP";

// Heading and six hours (1 to 6), the fourth without a temperature.
std::vector<std::string> abbreviated_lines() {
  std::vector<std::string> lines{abbreviated_heading};
  for (int index = 1; index <= 6; ++index) lines.push_back(abbreviated_line(index, index == 4 ? "****" : "  61"));
  return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

const std::string comma_input =
    "QCLCD   04   07 monthly file\n"
    "Station Location: 003927000\n"
    "heading 3\nheading 4\nheading 5\n"
    "WBAN,Date,Time,SkyCondition,DryBulbFarenheit,DewPointFarenheit,RelativeHumidity,WindSpeed,WindDirection,"
    "StationPressure,RecordType,HourlyPrecip\n"
    "03927,20070401,0053,FEW020 SCT035 BKN050,72,61,69,10,170,29.32,AA,0.05\n"
    "03927,20070401,0153,CLR,M,60,71,M,VRB,29.33,AA,T\n"
    "03927,20070401,0253,OVC008,70,60,71,5,200,29.30,AA,\n";

const std::vector<std::string> run_files = {"out1.sam", "out2.sam", "out1.msg", "HOURMILL.TMP", "HOURMILL.RPT",
                                            "ERRORFIL.ERR"};

// The files of a run in `dir`, by name; files that are absent are left out.
std::map<std::string, std::string> files_of(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : run_files) {
    if (fs::is_regular_file(fs::symlink_status(dir / name))) files[name] = read_file(dir / name);
  }
  return files;
}

// The files of a clean run over this control file and input.
std::map<std::string, std::string> reference_files(const std::string& control, const std::string& input) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", control);
  write_file(dir / "in.txt", input);
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  std::map<std::string, std::string> files = files_of(dir.path());
  files[".stderr"] = result.err;  // the warnings, as a file of the run
  return files;
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// --- Input files that cannot be read ---------------------------------------

// Every input is opened before any output is created: a folder in the list
// leaves no file written.
TEST(InputFaults, DirectoryInTheListIsRefusedBeforeAnyFileIsWritten) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control({"in.txt", "folder.txt"}));
  write_file(dir / "in.txt", joined(abbreviated_lines()));
  fs::create_directory(dir / "folder.txt");
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: cannot open folder.txt: it is a folder\n");
  EXPECT_TRUE(files_of(dir.path()).empty());
}

TEST(InputFaults, CorruptGzipIsAReadErrorNamingTheFile) {
  const std::string packed = test::gzip_bytes(joined(abbreviated_lines()));
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control({"in.txt.gz"}));
  write_file(dir / "in.txt.gz", packed.substr(0, packed.size() - 8));  // the trailer cut off
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: read error in in.txt.gz\n");
  EXPECT_EQ(read_file(dir / "out1.msg"), "");  // emptied at the start; pass 2 never ran
}

TEST(InputFaults, FileWithoutReadPermissionCannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control());
  write_file(dir / "in.txt", joined(abbreviated_lines()));
  fs::permissions(dir / "in.txt", fs::perms::none);
  const RunResult result = run_program(dir.path());
  fs::permissions(dir / "in.txt", fs::perms::owner_all);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: cannot open in.txt\n");
}

// An input file ends inside its heading: the end of file is a failed read,
// and an earlier file's hours stay written.
TEST(InputFaults, EmptyInputFileEndsInsideItsHeading) {
  const std::string input = joined(abbreviated_lines());
  const auto reference = reference_files(abbreviated_control(), input);
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control({"in.txt", "empty.txt"}));
  write_file(dir / "in.txt", input);
  write_file(dir / "empty.txt", "");
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: end of file during read in empty.txt\n");
  EXPECT_EQ(read_file(dir / "out1.sam"), reference.at("out1.sam"));

  write_file(dir / "FILELIST.INP", control_file("out1.sam", "out2.sam", "newcsv", {"short.txt"}));
  write_file(dir / "short.txt", "QCLCD   04   07 monthly file\nStation Location: 003927000\n");
  const RunResult comma = run_program(dir.path());
  EXPECT_EQ(comma.status, 2);
  EXPECT_EQ(comma.err, "obs2samson: end of file during read in short.txt, line 2\n");
}

// --- Line ends and long lines ----------------------------------------------

struct SameOutputCase {
  const char* name;
  std::string control;
  std::string plain;    // the input with LF line ends
  std::string variant;  // the same records written another way
};

std::string with_long_tail(std::vector<std::string> lines) {
  // beyond the 700 characters that are read, as long as a line may be
  lines[3] += std::string(default_longest_line - lines[3].size() - 4, ' ') + "tail";
  return joined(lines);
}

std::string without_final_line_feed(const std::string& text) { return text.substr(0, text.size() - 1); }

void PrintTo(const SameOutputCase& c, std::ostream* os) { *os << c.name; }

class SameOutput : public testing::TestWithParam<SameOutputCase> {};

TEST_P(SameOutput, EveryFileMatchesThePlainRun) {
  const SameOutputCase& c = GetParam();
  const auto reference = reference_files(c.control, c.plain);
  ASSERT_FALSE(reference.at("out2.sam").empty());
  TempDir dir;
  write_file(dir / "FILELIST.INP", c.control);
  write_file(dir / "in.txt", c.variant);
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  std::map<std::string, std::string> files = files_of(dir.path());
  files[".stderr"] = result.err;  // the same warnings as the plain run, if any
  EXPECT_EQ(files, reference);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, SameOutput,
    testing::Values(
        SameOutputCase{"abbreviated_without_final_line_feed", abbreviated_control(), joined(abbreviated_lines()),
                       without_final_line_feed(joined(abbreviated_lines()))},
        SameOutputCase{"abbreviated_cr_lf", abbreviated_control(), joined(abbreviated_lines()),
                       joined(abbreviated_lines(), "\r\n")},
        SameOutputCase{"abbreviated_cr_lf_without_final_line_feed", abbreviated_control(),
                       joined(abbreviated_lines()), without_final_line_feed(joined(abbreviated_lines(), "\r\n"))},
        SameOutputCase{"abbreviated_megabyte_line", abbreviated_control(), joined(abbreviated_lines()),
                       with_long_tail(abbreviated_lines())},
        SameOutputCase{"comma_cr_lf", control_file("out1.sam", "out2.sam", "newcsv", {"in.txt"}), comma_input,
                       [] {
                         std::string crlf;
                         for (char ch : comma_input) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
                         return crlf;
                       }()},
        SameOutputCase{"abbreviated_gzip", abbreviated_control(), joined(abbreviated_lines()),
                       test::gzip_bytes(joined(abbreviated_lines(), "\r\n"))},
        SameOutputCase{"comma_gzip", control_file("out1.sam", "out2.sam", "newcsv", {"in.txt"}), comma_input,
                       test::gzip_bytes(comma_input)},
        SameOutputCase{"comma_without_final_line_feed", control_file("out1.sam", "out2.sam", "newcsv", {"in.txt"}),
                       comma_input, without_final_line_feed(comma_input)},
        SameOutputCase{"abbreviated_with_byte_order_mark", abbreviated_control(), joined(abbreviated_lines()),
                       "\xEF\xBB\xBF" + joined(abbreviated_lines(), "\r\n")},
        SameOutputCase{"comma_with_byte_order_mark", control_file("out1.sam", "out2.sam", "newcsv", {"in.txt"}),
                       comma_input, "\xEF\xBB\xBF" + comma_input},
        SameOutputCase{"control_file_cr_lf",
                       [] {
                         std::string crlf;
                         for (char ch : abbreviated_control()) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
                         return crlf;
                       }(),
                       joined(abbreviated_lines()), joined(abbreviated_lines())}),
    [](const testing::TestParamInfo<SameOutputCase>& case_info) { return std::string(case_info.param.name); });

// --- Garbage ---------------------------------------------------------------

std::string random_bytes(std::size_t count, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(engine));
  return bytes;
}

struct GarbageCase {
  const char* name;
  std::string format;
  std::string input;
  int status;
  std::string err;  // the whole standard error
};

void PrintTo(const GarbageCase& c, std::ostream* os) { *os << c.name; }

class Garbage : public testing::TestWithParam<GarbageCase> {};

TEST_P(Garbage, EndsWithItsResult) {
  const GarbageCase& c = GetParam();
  TempDir dir;
  write_file(dir / "FILELIST.INP", control_file("out1.sam", "out2.sam", c.format, {"in.txt"}));
  write_file(dir / "in.txt", c.input);
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, c.err);
  if (c.status == 1) {
    EXPECT_NE(result.out.find("  Press Enter to end the run."), std::string::npos);
    EXPECT_EQ(read_file(dir / "out1.msg"), "");  // emptied at the start; pass 2 did not run
  }
}

INSTANTIATE_TEST_SUITE_P(
    BinaryInput, Garbage,
    testing::Values(
        // A line of NUL bytes is one value, not the three an abbreviated line begins with.
        GarbageCase{"nul_line", "abbrds", abbreviated_heading + "\n" + std::string(800, '\0') + "\n", 2,
                    "obs2samson: end of file during read in in.txt, line 2: --skip-damaged skips such records\n"},
        // A NUL byte inside the timestamp: the timestamp cannot be read (error stop).
        GarbageCase{"nul_in_timestamp", "abbrds",
                    abbreviated_heading + "\n" + abbreviated_line(1).replace(20, 1, 1, '\0') + "\n", 1, ""},
        GarbageCase{"only_nul_bytes", "abbrds", std::string(5000, '\0'), 3,  // one heading line
                    "obs2samson: warning: no observation was taken from in.txt (1 line, format keyword abbrds): it "
                    "holds no line after its heading lines\n"
                    "obs2samson: no observation was converted: in.txt gave none (see the warning above)\n"},
        GarbageCase{"random_bytes_abbreviated", "abbrds", random_bytes(65536, 7), 2,
                    "obs2samson: end of file during read in in.txt, line 2: --skip-damaged skips such records\n"},
        GarbageCase{"megabyte_of_one_value", "abbrds", abbreviated_heading + "\n" + std::string(1 << 20, 'x') + "\n", 2,
                    "obs2samson: end of file during read in in.txt, line 2: --skip-damaged skips such records\n"},
        GarbageCase{"random_bytes_comma", "newcsv", random_bytes(65536, 11), 2,
                    "obs2samson: input conversion error in in.txt, line 1\n"},
        GarbageCase{"nul_field_comma", "newcsv",
                    comma_input + "03927,20070401,0353,CLR,7" + std::string(1, '\0') + ",60,71,5,200,29.3,AA,0\n", 2,
                    "obs2samson: input conversion error in in.txt, line 10: --skip-damaged skips such records\n"}),
    [](const testing::TestParamInfo<GarbageCase>& case_info) { return std::string(case_info.param.name); });

TEST(Garbage, RandomControlFileIsAFailedRead) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", random_bytes(4096, 3));
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(starts_with(result.err, "obs2samson: ")) << result.err;
  EXPECT_NE(result.err.find(" in FILELIST.INP"), std::string::npos) << result.err;
}

// --- Output that cannot be written -----------------------------------------

// An output that is a device (the full device here, named or through a
// link) is refused before any file is written: an output is a file.
struct DeviceOutputCase {
  const char* name;
  std::string unfilled;    // names in the control file
  std::string filled;
  std::string device_link; // a file of the run made a link to the full device, or ""
  std::string diagnostic;  // the whole standard error
};

void PrintTo(const DeviceOutputCase& c, std::ostream* os) { *os << c.name; }

class DeviceOutput : public testing::TestWithParam<DeviceOutputCase> {};

TEST_P(DeviceOutput, IsRefusedBeforeAnyFileIsWritten) {
  const DeviceOutputCase& c = GetParam();
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device";
  TempDir dir;
  write_file(dir / "FILELIST.INP", control_file(c.unfilled, c.filled, "abbrds", {"in.txt"}));
  write_file(dir / "in.txt", joined(abbreviated_lines()));
  if (!c.device_link.empty()) fs::create_symlink("/dev/full", dir / c.device_link);
  const RunResult result = run_program(dir.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, c.diagnostic);
  EXPECT_TRUE(files_of(dir.path()).empty());
}

const std::string a_device = " is a device; an output must be a file\n";

INSTANTIATE_TEST_SUITE_P(
    DevFull, DeviceOutput,
    testing::Values(
        DeviceOutputCase{"unfilled_by_name", "'/dev/full'", "out2.sam", "",
                         "obs2samson: the unfilled output file /dev/full" + a_device},
        DeviceOutputCase{"filled_by_name", "out1.sam", "'/dev/full'", "",
                         "obs2samson: the filled output file /dev/full" + a_device},
        DeviceOutputCase{"insertion_log_link", "out1.sam", "out2.sam", "out1.msg",
                         "obs2samson: the insertion log out1.msg" + a_device},
        DeviceOutputCase{"intermediate_link", "out1.sam", "out2.sam", "HOURMILL.TMP",
                         "obs2samson: the intermediate hourly file HOURMILL.TMP" + a_device},
        DeviceOutputCase{"error_file_link", "out1.sam", "out2.sam", "ERRORFIL.ERR",
                         "obs2samson: the error file ERRORFIL.ERR" + a_device},
        DeviceOutputCase{"run_report_link", "out1.sam", "out2.sam", "HOURMILL.RPT",
                         "obs2samson: the run report HOURMILL.RPT" + a_device}),
    [](const testing::TestParamInfo<DeviceOutputCase>& case_info) { return std::string(case_info.param.name); });

// Runs the program in `dir` with its console (standard output) on the full
// device; standard error is returned.
RunResult run_with_full_console(const fs::path& dir) {
  const std::string command = "cd '" + dir.string() + "' && '" + OBS_BINARY + "' </dev/null >/dev/full 2>.stderr";
  const int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.err = read_file(dir / ".stderr");
  return result;
}

// The wait for Enter after an error stop reads one line of bounded length:
// endless input without a line feed, or endless lines, end it as Enter does.
// (The timeout only keeps a wait that never ends from holding the tests.)
TEST(ErrorStopWait, EndlessStandardInputEndsTheWait) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control());
  std::string stop = abbreviated_line(13);
  stop.replace(stop.find(" BKN "), 5, " FEW ");  // a sky cover code outside the table
  write_file(dir / "in.txt", abbreviated_heading + "\n" + stop + "\n");
  for (const std::string& feed : {std::string("</dev/zero "), std::string("yes | ")}) {
    const std::string command = "cd '" + dir.path().string() + "' && " + (feed.front() == '<' ? "" : feed) +
                                "timeout 60 '" + OBS_BINARY + "' " + (feed.front() == '<' ? feed : "") +
                                ">.stdout 2>.stderr";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << feed;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << feed;
    EXPECT_TRUE(read_file(dir / ".stdout").ends_with("  Press Enter to end the run.\r\n")) << feed;
  }
}

// The console is written like any file: a stop whose pause prompt cannot be
// shown, or a progress message that cannot be, is a failed write.
TEST(FullDisk, ConsoleThatCannotBeWritten) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no full device";
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control());
  std::string stop = abbreviated_line(13);
  stop.replace(stop.find(" BKN "), 5, " FEW ");  // a sky cover code outside the table
  write_file(dir / "in.txt", abbreviated_heading + "\n" + stop + "\n");
  const RunResult stopped = run_with_full_console(dir.path());
  EXPECT_EQ(stopped.status, 2);
  EXPECT_EQ(stopped.err, "obs2samson: cannot write standard output" + std::string(": No space left on device\n"));
  EXPECT_TRUE(starts_with(read_file(dir / "ERRORFIL.ERR"), "  Invalid sky cover code"));

  write_file(dir / "FILELIST.INP", control_file("out1.sam", "out2.sam", "newcsv", {"in.txt"}));
  write_file(dir / "in.txt", comma_input);
  const RunResult progress = run_with_full_console(dir.path());
  EXPECT_EQ(progress.status, 2);
  EXPECT_EQ(progress.err, "obs2samson: cannot write standard output" + std::string(": No space left on device\n"));
}

// What an earlier run left in the folder.
const std::map<std::string, std::string> earlier_run = {
    {"out1.sam", "old unfilled\r\n"},   {"out2.sam", "old filled\r\n"},     {"out1.msg", "old log\r\n"},
    {"HOURMILL.TMP", "old hours\r\n"}, {"HOURMILL.RPT", "old report\r\n"}, {"ERRORFIL.ERR", "old errors\r\n"}};

// Twenty days of hours: more than the small file systems below hold.
std::string twenty_days() {
  std::vector<std::string> lines{abbreviated_heading};
  for (int index = 1; index < 24 * 20; ++index) lines.push_back(abbreviated_line(index));
  return joined(lines);
}

// A run that fails to write says which file, and leaves the earlier run's
// files as they were and no file of its own: `err` is its standard error,
// `dir` the folder after it.
void expect_failed_write_left_the_earlier_run(const std::string& err, const fs::path& dir, const std::string& reason) {
  const std::string head = "obs2samson: cannot write ";
  const std::string tail = ": " + reason + "\n";
  ASSERT_TRUE(starts_with(err, head) && err.size() > head.size() + tail.size() &&
              err.compare(err.size() - tail.size(), tail.size(), tail) == 0)
      << err;
  EXPECT_TRUE(earlier_run.count(err.substr(head.size(), err.size() - head.size() - tail.size()))) << err;
  EXPECT_EQ(files_of(dir), earlier_run);
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "FILELIST.INP" || name == "in.txt" || name.front() == '.' || earlier_run.count(name))
        << "unexpected file " << name;
  }
}

// A disk that fills part way through a run, as a limit to the size of a file.
TEST(FullDisk, FileSizeLimitReachedInMidRun) {
  constexpr std::size_t limit = 16 * 1024;
  TempDir dir;
  write_file(dir / "FILELIST.INP", abbreviated_control());
  write_file(dir / "in.txt", twenty_days());
  for (const auto& [name, content] : earlier_run) write_file(dir / name, content);
  const std::string command = "cd '" + dir.path().string() + "' && bash -c 'trap \"\" XFSZ; ulimit -f " +
                              std::to_string(limit / 1024) + "; exec \"$0\"' '" + OBS_BINARY +
                              "' </dev/null >.stdout 2>.stderr";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 2);
  expect_failed_write_left_the_earlier_run(read_file(dir / ".stderr"), dir.path(), "File too large");
}

// A disk that fills: a file system of 64 KiB of its own, mounted in a
// namespace of the test's own where the system allows one.
TEST(FullDisk, SmallFileSystemFillsInMidRun) {
  TempDir input;  // the input, on a disk of its own
  write_file(input / "in.txt", twenty_days());
  TempDir stage;  // what goes onto the small disk before the run
  write_file(stage / "FILELIST.INP", abbreviated_control({(input / "in.txt").string()}));
  for (const auto& [name, content] : earlier_run) write_file(stage / name, content);
  TempDir disk;
  TempDir left;  // what the run left on the small disk, copied out
  const std::string script = "mount -t tmpfs -o size=64k tmpfs '" + disk.path().string() + "' || exit 1\n" +
                             "cd '" + disk.path().string() + "' && cp -a '" + stage.path().string() + "/.' . || exit 1\n" +
                             "'" + OBS_BINARY + "' </dev/null >/dev/null 2>'" + (left / ".stderr").string() + "'\n" +
                             "echo $? >'" + (left / ".status").string() + "'\n" + "cp -a . '" +
                             left.path().string() + "/'\n";
  write_file(left / ".script", script);
  const std::string command = "unshare -rm sh '" + (left / ".script").string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0 || !fs::exists(left / ".status")) {
    GTEST_SKIP() << "no small file system can be mounted here (unshare -rm, mount -t tmpfs)";
  }
  EXPECT_EQ(read_file(left / ".status"), "2\n");
  expect_failed_write_left_the_earlier_run(read_file(left / ".stderr"), left.path(), "No space left on device");
}

}  // namespace
}  // namespace obs
