// AERMET 11059, the preprocessor our users feed SAMSON files to, reads every
// file we write whole: its stage-1 SAMSON extraction on the unfilled and
// filled files of every whole-run fixture, of the demo station and of a
// generated 30-year station extracts every data line and reports no error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "samson/samson_line_reader.h"
#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::write_file;

// Why AERMET cannot run here; empty when it can.
std::string aermet_missing() {
  if (std::string(OBS_AERMET_MISSING) != "") return OBS_AERMET_MISSING;
  if (!fs::exists(OBS_AERMET_PROGRAM)) return std::string("AERMET was not built: ") + OBS_AERMET_PROGRAM;
  return "";
}

// Skips the test, saying why, when AERMET cannot run; under CI it fails.
#define OBS_REQUIRE_AERMET()                                                        \
  if (const std::string why = aermet_missing(); !why.empty()) {                     \
    if (test::running_under_ci()) FAIL() << "AERMET test cannot run: " << why;      \
    GTEST_SKIP() << "AERMET test skipped: " << why;                                 \
  }                                                                                 \
  static_assert(true)

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int exit_status(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// AERMET reads two-digit SAMSON years as 1950 to 2049.
int aermet_year(int two_digit) { return two_digit >= 50 ? 1900 + two_digit : 2000 + two_digit; }

std::string aermet_date(const std::string& data_line) {
  return std::to_string(aermet_year(std::stoi(data_line.substr(1, 2)))) + "/" +
         std::to_string(std::stoi(data_line.substr(4, 2))) + "/" + std::to_string(std::stoi(data_line.substr(7, 2)));
}

std::string degrees(int whole, int minutes, const std::string& hemisphere) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f%s", whole + minutes / 60.0, hemisphere.c_str());
  return text;
}

// The stage-1 control file: extract the SAMSON file IN.SAM over the dates of
// its first and last data lines, at the station of its header, time
// adjustment 0 (SAMSON hours are local standard time).
std::string stage_one_control(const std::vector<std::string>& lines) {
  const StationHeader station = read_station_header(lines.at(0));
  return "JOB\n   REPORT    S1.RPT\n   MESSAGES  S1.MSG\n\nSURFACE\n   DATA      IN.SAM  SAMSON\n"
         "   EXTRACT   SF.IQA\n   QAOUT     SF.OQA\n"
         "   XDATES    " + aermet_date(lines.at(2)) + "  TO  " + aermet_date(lines.back()) + "\n" +
         "   LOCATION  " + std::to_string(station.station_number.value_or(0)) + "  " +
         degrees(station.latitude_degrees.value_or(0), station.latitude_minutes.value_or(0),
                 station.latitude_hemisphere) + "  " +
         degrees(station.longitude_degrees.value_or(0), station.longitude_minutes.value_or(0),
                 station.longitude_hemisphere) +
         "  0  " + std::to_string(station.elevation.value_or(0)) + "\n";
}

struct Extraction {
  long data_lines = 0;
  long extracted = -1;              // from "N SURFACE records extracted"; -1 when absent
  std::vector<std::string> errors;  // message lines with an E code
};

// The code of a message line ("E44" in "  175321 SURFACE    E44 GETSFC  : ..."): the word after the pathway.
std::string message_code(const std::string& line) {
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (word == "JOB" || word == "SURFACE" || word == "UPPERAIR" || word == "ONSITE" || word == "MERGE" ||
        word == "METPREP") {
      std::string code;
      words >> code;
      return code;
    }
  }
  return "";
}

Extraction extract_with_aermet(const fs::path& samson) {
  const std::vector<std::string> lines = lines_of(read_file(samson));
  Extraction result;
  result.data_lines = static_cast<long>(lines.size()) - 2;
  TempDir dir;
  fs::copy(samson, dir / "IN.SAM");
  write_file(dir / "AERMET.INP", stage_one_control(lines));
  EXPECT_EQ(exit_status("cd '" + dir.path().string() + "' && '" + OBS_AERMET_PROGRAM + "' >aermet.out 2>&1"), 0)
      << read_file(dir / "aermet.out");
  if (!fs::exists(dir / "S1.MSG")) return result;
  const std::string extracted_text = " SURFACE records extracted";
  for (const std::string& line : lines_of(read_file(dir / "S1.MSG"))) {
    const std::size_t at = line.find(extracted_text);
    if (at != std::string::npos) {  // the count may follow the colon directly: ":262968 SURFACE ..."
      std::size_t start = at;
      while (start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9') --start;
      if (start < at) result.extracted = std::stol(line.substr(start, at - start));
    }
    const std::string code = message_code(line);
    if (code.size() == 3 && code[0] == 'E') result.errors.push_back(line);
  }
  return result;
}

// Every data line extracted and no error; the figures go to the test's output.
void expect_read_whole(const fs::path& samson, const std::string& label) {
  const Extraction result = extract_with_aermet(samson);
  std::cout << "AERMET: " << label << ": " << result.extracted << " of " << result.data_lines
            << " data lines extracted\n";
  EXPECT_EQ(result.extracted, result.data_lines) << label;
  for (const std::string& error : result.errors) ADD_FAILURE() << label << ": " << error;
}

// SAMSON data lines follow the two header lines.
bool has_data_lines(const fs::path& samson) { return lines_of(read_file(samson)).size() > 2; }

// The two output names of a station folder's control file.
std::vector<std::string> output_names(const fs::path& folder) {
  std::istringstream record(lines_of(read_file(folder / "FILELIST.INP")).at(0));
  std::string unfilled, filled;
  record >> unfilled >> filled;
  return {unfilled, filled};
}

TEST(Aermet, ReadsEveryFixtureWhole) {
  OBS_REQUIRE_AERMET();
  long checked = 0;
  long without_data_lines = 0;
  for (const auto& fixture : fs::directory_iterator(test::fixture_dir())) {
    if (!fs::is_directory(fixture.path() / "expected")) continue;
    for (const auto& file : fs::directory_iterator(fixture.path() / "expected")) {
      if (file.path().extension() != ".sam") continue;
      if (!has_data_lines(file.path())) {
        ++without_data_lines;  // a run that stopped or converted nothing
        continue;
      }
      expect_read_whole(file.path(), fixture.path().filename().string() + "/" + file.path().filename().string());
      ++checked;
    }
  }
  std::cout << "AERMET: " << checked << " fixture files read, " << without_data_lines
            << " without data lines left out\n";
  EXPECT_GT(checked, 0);
}

TEST(Aermet, ReadsTheDemoStationWhole) {
  OBS_REQUIRE_AERMET();
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(OBS_DEMO_DIR))
    fs::copy(entry.path(), dir / entry.path().filename().string());
  const test::RunResult run = test::run_program(dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  for (const std::string& name : output_names(dir.path())) expect_read_whole(dir / name, "demo " + name);
}

// The report of an abbreviated file at `timestamp` given an impossible
// observation: a dew point of 88 F (31.1 C) under a temperature of 15 F
// (-9.4 C), whose relative humidity does not fit its field. The values stand
// right-aligned under the heading's labels TEMP and DEWP.
void make_report_impossible(const fs::path& file, const std::string& timestamp) {
  std::vector<std::string> lines = lines_of(read_file(file));
  ASSERT_GE(lines.size(), 2u);
  const std::size_t temperature = lines[0].find("TEMP");
  const std::size_t dew_point = lines[0].find("DEWP");
  ASSERT_NE(dew_point, std::string::npos);
  std::size_t report = 1;
  while (report < lines.size() && lines[report].find(" " + timestamp + " ") == std::string::npos) ++report;
  ASSERT_LT(report, lines.size()) << timestamp;
  lines[report].replace(temperature, 4, "  15");
  lines[report].replace(dew_point, 4, "  88");
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  write_file(file, text);
}

// 1961 to 1990, the years the SAMSON layout was made for (AERMET compares
// two-digit years, so a file that runs from 1999 into 2000 is out of sequence
// for it at the turn of the century; the user guide says so), with one
// impossible observation at 1962-01-01 00:50 (hour 1 under the cutoff 50).
TEST(Aermet, ReadsAThirtyYearStationWhole) {
  OBS_REQUIRE_AERMET();
  TempDir dir;
  const fs::path station = dir / "station";
  ASSERT_EQ(exit_status("'" + std::string(OBS_GENERATOR) + "' abbreviated 30 '" + station.string() +
                        "' 1961 >/dev/null"),
            0);
  make_report_impossible(station / "abbr1962.txt", "196201010050");
  const test::RunResult run = test::run_program(station);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> names = output_names(station);
  // The unfilled file writes the humidity missing; pass 2 fills it from its neighbours.
  EXPECT_EQ(run.err, "obs2samson: warning: " + names.at(0) +
                         ": 1 value written missing because it did not fit its field, at 1962-01-01 hour 1\n");
  for (const std::string& name : names) {
    const std::string samson = read_file(station / name);
    const std::size_t hour = samson.find("\n 62  1  1  1 ");
    ASSERT_NE(hour, std::string::npos) << name;
    const int humidity = std::stoi(samson.substr(hour + 1 + 67, 3));  // columns 68-70
    if (name == names.at(0)) EXPECT_EQ(humidity, 999) << name;
    else EXPECT_LE(humidity, 100) << name;
    expect_read_whole(station / name, "30-year station " + name);
    fs::remove(station / name);
  }
}

}  // namespace
}  // namespace obs
