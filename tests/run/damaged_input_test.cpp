// Whole runs over damaged ISD records and gzip streams, FIFO input, lines
// beyond the limit and a run that runs out of memory: each ends with its
// status, one line on standard error and the files as stated.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::RunResult;
using test::TempDir;
using test::write_file;

const std::string isd_control =
    "ord1.sam ord2.sam 94846 -6 N 41 59 W 087 55 0205 td3505 subslp 45\nCHICAGO/O'HARE\nIL\nin.gz\n";

// The records of the O'Hare fixture (2014-02-28 to 2014-03-02), without line ends.
std::vector<std::string> ohare_records() {
  RecordSource source = RecordSource::open_file(
      (test::fixture_dir() / "isd_ohare_month_end" / "input" / "725300-94846-2014-02-28.gz").string());
  std::vector<std::string> records;
  std::string_view record;
  while (source.next(record)) records.emplace_back(record);
  return records;
}

std::string lines_of(const std::vector<std::string>& records, std::size_t count, const std::string& end = "\n") {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) text += records[k] + end;
  return text;
}

const std::vector<std::string> run_files = {"ord1.sam", "ord2.sam", "ord1.msg", "HOURMILL.TMP", "HOURMILL.RPT",
                                            "ERRORFIL.ERR"};

std::map<std::string, std::string> files_of(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : run_files) {
    if (fs::exists(dir / name)) files[name] = read_file(dir / name);
  }
  return files;
}

// The files of a run over in.gz holding these bytes.
std::map<std::string, std::string> run_over(const std::string& packed, RunResult& result) {
  TempDir dir;
  write_file(dir / "FILELIST.INP", isd_control);
  write_file(dir / "in.gz", packed);
  result = test::run_program(dir.path());
  return files_of(dir.path());
}

struct DamageCase {
  const char* name;
  std::string packed;       // in.gz
  std::size_t kept;         // records taken before the failure
  std::string err;          // empty: the run is the undamaged one
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

std::vector<DamageCase> damage_cases() {
  const std::vector<std::string> records = ohare_records();
  const std::size_t all = records.size();
  std::vector<std::string> joined = records;
  joined[20] += joined[21];
  joined.erase(joined.begin() + 21);
  const std::string length_21 = std::to_string(records[20].size() + records[21].size());
  return {
      {"joined_records", test::gzip_bytes(lines_of(joined, joined.size())), 20,
       "obs2samson: input conversion error in in.gz, line 21: the record has " + length_21 +
           " characters, its length field makes " + std::to_string(records[20].size()) + "; --skip-damaged skips such records\n"},
      {"lines_ending_in_cr_alone", test::gzip_bytes(lines_of(records, all, "\r")), 0,
       "obs2samson: read error in in.gz, line 1: a line longer than 2844 characters; its lines seem to end in CR "
       "alone; they must end in LF or CR LF\n"},
      // Found as the first block is read: the whole text is shorter than a block.
      {"records_after_the_gzip_data", test::gzip_bytes(lines_of(records, all)) + lines_of(records, 5), 0,
       "obs2samson: read error in in.gz: bytes after the end of the gzip data\n"},
      {"members_one_after_another",
       test::gzip_bytes(lines_of(records, 30)) +
           test::gzip_bytes(lines_of(std::vector<std::string>(records.begin() + 30, records.end()), all - 30)),
       all, ""},
      {"zero_bytes_after_the_gzip_data", test::gzip_bytes(lines_of(records, all)) + std::string(512, '\0'), all, ""},
  };
}

class DamagedIsd : public testing::TestWithParam<DamageCase> {};

// A damaged run leaves the hours of the records before the damage in the
// unfilled file and HOURMILL.TMP, pass 2 unrun; an undamaged one the files of
// the plain run.
TEST_P(DamagedIsd, StatusMessageAndFilesLeft) {
  const DamageCase& c = GetParam();
  const std::vector<std::string> records = ohare_records();
  RunResult before;
  const auto reference = run_over(test::gzip_bytes(lines_of(records, c.kept)), before);
  RunResult result;
  const auto files = run_over(c.packed, result);
  if (c.err.empty()) {
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, before.err);
    EXPECT_EQ(files, reference);
    return;
  }
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(files.at("ERRORFIL.ERR"), "");  // pass 1 never ended
  EXPECT_EQ(files.at("ord1.msg"), "");
  if (c.kept > 0) {
    EXPECT_EQ(files.at("ord1.sam"), reference.at("ord1.sam"));
    EXPECT_EQ(files.at("HOURMILL.TMP"), reference.at("HOURMILL.TMP"));
  } else {
    EXPECT_EQ(files.at("ord1.sam"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, DamagedIsd, testing::ValuesIn(damage_cases()),
                         [](const testing::TestParamInfo<DamageCase>& case_info) { return std::string(case_info.param.name); });

// LCD rows of another field count than the column-name line: one comma
// removed (the row would be read from the wrong columns) or a cut last row;
// and a file whose lines end in CR alone, all one column-name line.
TEST(DamagedLcd, ARowOfAnotherFieldCountIsAFailedReadNamingBothCounts) {
  const fs::path fixture = test::fixture_dir() / "lcd_standard_atlanta_day" / "input";
  RecordSource source = RecordSource::open_file((fixture / "atlanta.csv").string());
  std::vector<std::string> rows;
  std::string_view record;
  while (source.next(record)) rows.emplace_back(record);
  std::vector<std::string> one_comma_less = rows;
  one_comma_less[4].erase(one_comma_less[4].find(",30,29,47,"), 1);
  std::vector<std::string> cut = rows;
  cut.back().resize(200);
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::string err;
    const char* line_end = "\n";
  } cases[] = {
      {"one comma less", one_comma_less,
       "obs2samson: input conversion error in atlanta.csv, line 5: the row has 123 fields, the column-name line 124; --skip-damaged skips such records\n"},
      {"cut last row", cut,
       "obs2samson: input conversion error in atlanta.csv, line " + std::to_string(rows.size()) +
           ": the row has 95 fields, the column-name line 124; --skip-damaged skips such records\n"},
      {"lines ending in CR alone", rows,
       "obs2samson: input conversion error in atlanta.csv, line 1: its lines seem to end in CR alone; they must "
       "end in LF or CR LF\n",
       "\r"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir / "FILELIST.INP", read_file(fixture / "FILELIST.INP"));
    write_file(dir / "atlanta.csv", lines_of(c.rows, c.rows.size(), c.line_end));
    const RunResult result = test::run_program(dir.path());
    EXPECT_EQ(result.status, 2) << c.what;
    EXPECT_EQ(result.err, c.err) << c.what;
    EXPECT_EQ(read_file(dir / "ERRORFIL.ERR"), "") << c.what;  // pass 1 never ended
  }
}

// A damaged group identifier in an ISD record's additional section keeps the
// record's length right but no longer splits the section: a failed read
// naming the line and the identifier, where the hour's sky cover or station
// pressure once became missing in silence.
TEST(DamagedIsd, AnUnknownGroupIdentifierIsAFailedReadNamingIt) {
  const std::vector<std::string> records = ohare_records();
  const struct {
    const char* group;
    const char* damaged;
  } cases[] = {{"ADDAA1", "ADDAA*"}, {"GA1", "GAl"}, {"GF1", "GF*"}, {"MA1", "MA?"}};
  for (const auto& c : cases) {
    std::vector<std::string> edited = records;
    std::size_t line = 0;
    for (std::size_t k = 0; k < edited.size() && line == 0; ++k) {
      const std::size_t at = edited[k].find(c.group, 105);
      if (at == std::string::npos || edited[k].compare(41, 5, "FM-15") != 0) continue;
      edited[k].replace(at, std::string(c.group).size(), c.damaged);
      line = k + 1;
    }
    ASSERT_NE(line, 0u) << c.group;
    RunResult result;
    run_over(test::gzip_bytes(lines_of(edited, edited.size())), result);
    const std::string identifier = std::string(c.damaged).substr(std::string(c.damaged).size() - 3);
    EXPECT_EQ(result.status, 2) << c.group;
    EXPECT_EQ(result.err, "obs2samson: input conversion error in in.gz, line " + std::to_string(line) +
                              ": the additional section holds the group identifier " + identifier +
                              ", which the ISD format does not list; --skip-damaged skips such records\n")
        << c.group;
  }
}

// QCLCD rows of another field count than their column-name line (44): a
// comma added or lost, a NUL in place of a comma, two rows joined, the last
// row cut short. Each would be read from the wrong columns; each is a failed
// read naming the line and both counts, the hours before it written.
TEST(DamagedComma, ARowOfAnotherFieldCountIsAFailedReadNamingBothCounts) {
  const fs::path fixture = test::fixture_dir() / "comma_station_pressure_stnprs" / "input";
  RecordSource source = RecordSource::open_file((fixture / "oct08.txt").string());
  std::vector<std::string> lines;
  std::string_view record;
  while (source.next(record)) lines.emplace_back(record);
  ASSERT_EQ(lines.size(), 16u);
  auto edited = [&lines](std::size_t line, auto edit) {
    std::vector<std::string> copy = lines;
    edit(copy[line - 1]);
    return copy;
  };
  auto joined = lines;
  joined[9] += joined[10];
  joined.erase(joined.begin() + 10);
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::string err;
  } cases[] = {
      {"a comma added", edited(8, [](std::string& row) { row.insert(row.find(",63,"), ","); }),
       "obs2samson: input conversion error in oct08.txt, line 8: the row has 45 fields, the column-name line 44; --skip-damaged skips such records\n"},
      {"a comma lost", edited(9, [](std::string& row) { row.erase(row.find(",63,"), 1); }),
       "obs2samson: input conversion error in oct08.txt, line 9: the row has 43 fields, the column-name line 44; --skip-damaged skips such records\n"},
      {"a NUL for a comma", edited(12, [](std::string& row) { row[row.find(',')] = '\0'; }),
       "obs2samson: input conversion error in oct08.txt, line 12: the row has 43 fields, the column-name line 44; --skip-damaged skips such records\n"},
      {"two rows joined", joined,
       "obs2samson: input conversion error in oct08.txt, line 10: the row has 87 fields, the column-name line 44; --skip-damaged skips such records\n"},
      {"the last row cut short", edited(16, [](std::string& row) { row.resize(100); }),
       "obs2samson: input conversion error in oct08.txt, line 16: the row has 27 fields, the column-name line 44; --skip-damaged skips such records\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir / "FILELIST.INP", read_file(fixture / "FILELIST.INP"));
    write_file(dir / "oct08.txt", lines_of(c.lines, c.lines.size()));
    const RunResult result = test::run_program(dir.path());
    EXPECT_EQ(result.status, 2) << c.what;
    EXPECT_EQ(result.err, c.err) << c.what;
    EXPECT_EQ(read_file(dir / "ERRORFIL.ERR"), "") << c.what;  // pass 1 never ended
  }
}

// --skip-damaged: an ISD record cut 26 characters short of its length field
// and two QCLCD lines of another field count are skipped, counted in one
// warning line for the file, and the run leaves the files of the run without
// them. A file read under the wrong keyword still ends the run.
TEST(SkipDamaged, DamagedRecordsAreSkippedWithOneWarningForTheFile) {
  std::vector<std::string> records = ohare_records();
  std::vector<std::string> cut = records;
  const std::size_t length = cut[20].size();
  cut[20].resize(length - 26);
  std::vector<std::string> without = records;
  without.erase(without.begin() + 20);
  RunResult reference;
  const auto expected = run_over(test::gzip_bytes(lines_of(without, without.size())), reference);
  TempDir dir;
  write_file(dir / "FILELIST.INP", isd_control);
  write_file(dir / "in.gz", test::gzip_bytes(lines_of(cut, cut.size())));
  RunResult stopped = test::run_program(dir.path());
  EXPECT_EQ(stopped.status, 2);
  EXPECT_EQ(stopped.err, "obs2samson: input conversion error in in.gz, line 21: the record has " +
                             std::to_string(length - 26) + " characters, its length field makes " +
                             std::to_string(length) + "; --skip-damaged skips such records\n");
  const RunResult skipped = test::run_program(dir.path(), "", "--skip-damaged");
  EXPECT_EQ(skipped.status, 0);
  EXPECT_EQ(skipped.err, "obs2samson: warning: --skip-damaged skipped 1 record of in.gz that could not be read, the "
                         "first at line 21: the record has " + std::to_string(length - 26) +
                             " characters, its length field makes " + std::to_string(length) + "\n" + reference.err);
  EXPECT_EQ(skipped.out, reference.out);
  EXPECT_EQ(files_of(dir.path()), expected);

  const fs::path groton = test::fixture_dir() / "comma_station_pressure_stnprs" / "input";
  RecordSource source = RecordSource::open_file((groton / "oct08.txt").string());
  std::vector<std::string> lines;
  std::string_view record;
  while (source.next(record)) lines.emplace_back(record);
  lines[7].insert(lines[7].find(",63,"), ",");  // line 8, 00:45 (a special report)
  lines[12].erase(lines[12].find(",60,"), 1);   // line 13, 02:56
  TempDir comma;
  write_file(comma / "FILELIST.INP", read_file(groton / "FILELIST.INP"));
  write_file(comma / "oct08.txt", lines_of(lines, lines.size()));
  const RunResult comma_run = test::run_program(comma.path(), "", "--skip-damaged");
  EXPECT_EQ(comma_run.status, 0);
  EXPECT_EQ(comma_run.err, "obs2samson: warning: --skip-damaged skipped 2 records of oct08.txt that could not be "
                           "read, the first at line 8: the row has 45 fields, the column-name line 44\n");
  // Hour 3 has lost its report of 02:56: missing in the unfilled file.
  EXPECT_NE(read_file(comma / "gro1.sam").find("\n  8 10  1  3 0    0    0    0 ?0    0 ?0    0 ?0 99 99 9999. 9999. "),
            std::string::npos);

  const fs::path lcd_as_isd = test::fixture_dir() / "isd_keyword_lcd_file";
  TempDir wrong;
  for (const auto& entry : fs::directory_iterator(lcd_as_isd / "input")) fs::copy(entry.path(), wrong / entry.path().filename().string());
  const RunResult wrong_run = test::run_program(wrong.path(), "", "--skip-damaged");
  EXPECT_EQ(wrong_run.status, 2);
  EXPECT_EQ(wrong_run.err, read_file(lcd_as_isd / "expected" / ".stderr"));
}

// A dry bulb of -1e38 (once -inf in HOURMILL.TMP, which pass 2 could not
// read) is out of range: missing, one warning for the file, the run completes.
TEST(DamagedLcd, AHugeTemperatureIsMissingWithOneWarningForTheFile) {
  const fs::path fixture = test::fixture_dir() / "lcd_standard_atlanta_day" / "input";
  RecordSource source = RecordSource::open_file((fixture / "atlanta.csv").string());
  std::vector<std::string> rows;
  std::string_view record;
  while (source.next(record)) rows.emplace_back(record);
  const auto replace_field = [](std::string& row, std::size_t column, const std::string& value) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < column; ++k) start = row.find(',', start) + 1;
    row.replace(start, row.find(',', start) - start, value);
  };
  const std::string before_dry_bulb = rows[0].substr(0, rows[0].find(",HourlyDryBulbTemperature,"));
  const auto dry_bulb = static_cast<std::size_t>(std::count(before_dry_bulb.begin(), before_dry_bulb.end(), ',') + 1);
  replace_field(rows[4], dry_bulb, "-1e38");
  replace_field(rows[9], dry_bulb, "1e38");
  TempDir dir;
  write_file(dir / "FILELIST.INP", read_file(fixture / "FILELIST.INP"));
  write_file(dir / "atlanta.csv", lines_of(rows, rows.size()));
  const RunResult result = test::run_program(dir.path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("obs2samson: warning: 2 values out of range taken as missing in atlanta.csv, the first "
                            "in line 5 (HourlyDryBulbTemperature: -1e38)\n"),
            std::string::npos)
      << result.err;
  const std::string hours = read_file(dir / "HOURMILL.TMP");
  EXPECT_EQ(hours.find("Inf"), std::string::npos);
  EXPECT_EQ(hours.find("inf"), std::string::npos);
  EXPECT_NE(read_file(dir / "atl2.sam").find("\r\n 20  1  3  2 "), std::string::npos);  // pass 2 wrote the last hour
}

// ISD dry bulbs beyond the format's MAX (+0618) are missing, with one warning
// for the file that counts them and names the first record.
TEST(DamagedIsdValues, DryBulbsBeyondTheFormatsBoundsAreMissingWithOneWarning) {
  std::vector<std::string> records = ohare_records();
  std::vector<std::size_t> edited;
  for (std::size_t k = 0; k < records.size() && edited.size() < 2; ++k) {
    if (records[k].compare(41, 5, "FM-15") == 0) {
      records[k].replace(87, 5, "+0700");  // the dry bulb, columns 88-92
      edited.push_back(k);
    }
  }
  ASSERT_EQ(edited.size(), 2u);
  RunResult result;
  run_over(test::gzip_bytes(lines_of(records, records.size())), result);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("obs2samson: warning: 2 values out of range taken as missing in in.gz, the first in line " +
                            std::to_string(edited[0] + 1) + " (TMP dry bulb: +0700)\n"),
            std::string::npos)
      << result.err;
}

// gzip input through a FIFO: the run reads it once, from the one open file.
TEST(FifoInput, GzipThroughAFifoConvertsAsAFile) {
  const std::string packed = test::gzip_bytes(lines_of(ohare_records(), ohare_records().size()));
  RunResult plain;
  const auto reference = run_over(packed, plain);
  ASSERT_EQ(plain.status, 0);
  TempDir dir;
  write_file(dir / "FILELIST.INP", isd_control);
  write_file(dir / "packed", packed);
  ASSERT_EQ(mkfifo((dir / "in.gz").c_str(), 0600), 0);
  // The writer: cat into the FIFO in the background; a run that hangs is ended.
  const RunResult result = test::run_program_after(dir.path(), "(cat packed > in.gz &) && timeout 60 ");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, plain.err);
  EXPECT_EQ(files_of(dir.path()), reference);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_space_limits_work = false;  // the sanitizer reserves far more address space
#else
constexpr bool address_space_limits_work = true;
#endif

// A line of 64 MiB in a small gzip file is refused at its line within 48 MiB
// of address space: it is never held whole.
TEST(LongLines, ALineBeyondTheLimitIsRefusedInLittleMemory) {
  if (!address_space_limits_work) GTEST_SKIP() << "address space limits do not apply under the sanitizer";
  TempDir dir;
  write_file(dir / "FILELIST.INP",
             "out1.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds subslp 50\nANYTOWN\nZZ\nin.gz\n");
  write_file(dir / "in.gz", test::gzip_bytes("heading\n" + std::string(64 << 20, 'x') + "\n"));
  const RunResult result = test::run_program_after(dir.path(), "ulimit -v 49152 && ");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "obs2samson: read error in in.gz, line 2: a line longer than 1048576 characters\n");
}

// Under ever larger limits of address space, from the least in which the
// program starts at all to one in which the run ends: every run that runs out
// of memory ends with status 2 and one line, none with an abort.
TEST(OutOfMemory, EndsWithOneLineAndStatusTwo) {
  if (!address_space_limits_work) GTEST_SKIP() << "address space limits do not apply under the sanitizer";
  TempDir dir;
  write_file(dir / "FILELIST.INP", isd_control);
  write_file(dir / "in.gz", read_file(test::fixture_dir() / "isd_ohare_month_end" / "input" /
                                      "725300-94846-2014-02-28.gz"));
  int out_of_memory = 0;
  bool finished = false;
  for (long kib = 2048; kib <= 65536 && !finished; kib += 128) {
    const std::string limit = "ulimit -v " + std::to_string(kib) + " && ";
    if (test::run_program_after(dir.path(), limit, "--version").status != 0) continue;  // it cannot start
    const RunResult result = test::run_program_after(dir.path(), limit);
    if (result.status == 0) {
      finished = true;
      continue;
    }
    EXPECT_EQ(result.status, 2) << kib << " KiB: " << result.err;
    EXPECT_EQ(result.err, "obs2samson: out of memory\n") << kib << " KiB";
    ++out_of_memory;
  }
  EXPECT_TRUE(finished);
  EXPECT_GT(out_of_memory, 0);
}

}  // namespace
}  // namespace obs
