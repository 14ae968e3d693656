// AERMET 11059, the preprocessor our users feed SAMSON files to, reads every
// file we write whole: its stage-1 SAMSON extraction on the unfilled and
// filled files of every whole-run fixture, of the demo station and of a
// generated 30-year station extracts every data line and reports no error.
// And it reads the real ISD station-years the way we do: its own extraction
// of the ISD file and its extraction of our unfilled SAMSON file of it agree
// hour by hour.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "records/record_io.h"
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
  long commission_date_found = 0;   // I41 lines: the station is on AERMET's ASOS list, its sky cover dropped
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
    if (code == "I41") ++result.commission_date_found;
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

// The O'Hare ISD file of 2014 converted as --init --station 99999 set it up
// for AERMET: every hour read, and no hour's sky cover dropped for an ASOS
// commission date (no I41 line).
TEST(Aermet, ReadsTheOHareStationThatInitWroteWhole) {
  OBS_REQUIRE_AERMET();
  OBS_REQUIRE_REAL_DATA(ohare, "isd/725300-94846-2014.gz");
  TempDir dir;
  fs::copy(ohare, dir / "725300-94846-2014.gz");
  const test::RunResult init = test::run_program(dir.path(), "", "--init --tz -6 --station 99999 725300-94846-2014.gz");
  ASSERT_EQ(init.status, 0) << init.err;
  const test::RunResult run = test::run_program(dir.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* name : {"94846-2014-unfilled.sam", "94846-2014-filled.sam"}) {
    expect_read_whole(dir / name, std::string("O'Hare ") + name);
    EXPECT_EQ(extract_with_aermet(dir / name).commission_date_found, 0) << name;
  }
}

// The same O'Hare records as NOAA hands them out now, rewritten by the pair
// scripts (tests/pair) into global-hourly CSV and GHCNh rows: --init, one run,
// no warning, and every hour of both SAMSON files read.
TEST(Aermet, ReadsTheOHareStationOfItsGlobalHourlyAndGhcnhFormsWhole) {
  OBS_REQUIRE_AERMET();
  OBS_REQUIRE_REAL_DATA(ohare, "isd/725300-94846-2014.gz");
  for (const auto& [script, name] : {std::pair{"isd_to_global_hourly.awk", "725300-94846-2014.csv"},
                                     std::pair{"isd_to_ghcnh.awk", "GHCNh_USW00094846_2014.psv"}}) {
    TempDir dir;
    const std::string command = "gzip -dc '" + ohare.string() + "' | awk -f '" +
                                (fs::path(OBS_FIXTURE_DIR).parent_path() / "pair" / script).string() + "' > '" +
                                (dir / name).string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const test::RunResult init = test::run_program(dir.path(), "", std::string("--init --tz -6 --station 99999 ") + name);
    ASSERT_EQ(init.status, 0) << init.err;
    const test::RunResult run = test::run_program(dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    if (std::string(script) == "isd_to_global_hourly.awk") {
      EXPECT_EQ(run.err, "");  // the GHCNh form warns of the suspect values its quality rules reject
    }
    for (const char* samson : {"94846-2014-unfilled.sam", "94846-2014-filled.sam"}) {
      expect_read_whole(dir / samson, std::string(name) + " " + samson);
    }
  }
}

// The report of an abbreviated file at `timestamp` given an impossible
// observation: a dew point of 88 F (31.1 C) over a temperature of 15 F
// (-9.4 C), which the reader takes as missing. The values stand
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
  // The unfilled file writes the dew point and humidity missing; pass 2 fills the humidity from its neighbours.
  EXPECT_EQ(run.err, "obs2samson: warning: 1 value out of range taken as missing in abbr1962.txt, the first in line 4 (DEWP: 88)\n");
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

// ---- AERMET's reading of an ISD file against its reading of our SAMSON file

// One hour of an AERMET stage-1 extract (SF.IQA), by its variables.
enum class Iqa : std::size_t {
  precipitation, sea_level_pressure, station_pressure, ceiling, sky_cover, layer_1, layer_2, layer_3, layer_4,
  layer_5, layer_6, weather_code, present_weather, summation_sky, summation_height, visibility, dry_bulb,
  wet_bulb, dew_point, humidity, wind_direction, wind_speed,
};
using IqaHour = std::array<long, 22>;
long at(const IqaHour& hour, Iqa variable) { return hour[static_cast<std::size_t>(variable)]; }
double real(const IqaHour& hour, Iqa variable) { return static_cast<double>(at(hour, variable)); }

// The extract's hours by their date and hour (YYMMDDHH, local standard time):
// after the header lines, two lines an hour.
std::map<std::string, IqaHour> read_extract(const fs::path& file) {
  const std::vector<std::string> lines = lines_of(read_file(file));
  std::map<std::string, IqaHour> hours;
  std::size_t k = 0;
  while (k < lines.size() && lines[k].rfind("*** EOH", 0) != 0) ++k;
  for (++k; k + 1 < lines.size() && !lines[k].empty(); k += 2) {
    std::istringstream values(lines[k] + " " + lines[k + 1]);
    std::string date_hour;
    values >> date_hour;
    IqaHour hour{};
    for (long& value : hour) values >> value;
    hours[date_hour] = hour;
  }
  return hours;
}

long nearest(double value) { return std::lround(value); }

// How one element of an hour is compared: its value in each extract (none when
// missing there), brought to what the SAMSON layout holds, and whether two values agree.
struct ElementRule {
  const char* name;
  std::function<std::optional<long>(const IqaHour&)> from_isd;
  std::function<std::optional<long>(const IqaHour&)> from_samson;
  std::function<bool(long, long)> agree = [](long a, long b) { return a == b; };
};

std::optional<long> unless(long value, long missing) {
  return value == missing ? std::nullopt : std::optional<long>(value);
}
std::function<std::optional<long>(const IqaHour&)> plain(Iqa variable, long missing) {
  return [variable, missing](const IqaHour& hour) { return unless(at(hour, variable), missing); };
}

// AERMET's relative humidity of dry-bulb and dew-point temperatures in tenths
// of degrees Celsius, as its ISD reader computes it (HUMID, then truncated).
long aermet_humidity(long dry_bulb, long dew_point) {
  const auto pressure = [](long tenths) {
    const float kelvin = static_cast<float>(tenths) / 10.0f + 273.15f;
    return 6.11f * std::exp(5418.0f * (1.0f / 273.15f - 1.0f / kelvin));
  };
  return static_cast<long>(100.0f * (pressure(dew_point) / pressure(dry_bulb)));
}

// Total cover of the extract's sky (total * 100 + opaque); the ISD reading
// gives the GD summation cover apart when GF1 has none.
std::optional<long> total_cover(const IqaHour& hour) {
  const long total = at(hour, Iqa::sky_cover) / 100;
  return at(hour, Iqa::sky_cover) == 9999 || total == 99 ? std::nullopt : std::optional<long>(total);
}

const std::vector<ElementRule>& element_rules() {
  static const std::vector<ElementRule> rules = {
      {"temperature", plain(Iqa::dry_bulb, 999), plain(Iqa::dry_bulb, 999)},
      {"dew point", plain(Iqa::dew_point, 999), plain(Iqa::dew_point, 999)},
      // The humidity as each reading's temperatures give it by AERMET's own
      // formula: the SAMSON file holds ours, which differs by a few percent.
      {"relative humidity",
       [](const IqaHour& h) { return unless(at(h, Iqa::humidity), 999); },
       [](const IqaHour& h) -> std::optional<long> {
         if (at(h, Iqa::dry_bulb) == 999 || at(h, Iqa::dew_point) == 999) return std::nullopt;
         return aermet_humidity(at(h, Iqa::dry_bulb), at(h, Iqa::dew_point));
       }},
      {"wind direction", plain(Iqa::wind_direction, 999), plain(Iqa::wind_direction, 999)},
      // The SAMSON reader takes the speed through whole knots.
      {"wind speed",
       [](const IqaHour& h) -> std::optional<long> {
         if (at(h, Iqa::wind_speed) == 999) return std::nullopt;
         return nearest(static_cast<double>(nearest(real(h, Iqa::wind_speed) / 10.0 / 0.51444)) * 0.51444 * 10.0);
       },
       [](const IqaHour& h) {  // our missing 99.9 m/s is read as a speed, 998 through whole knots
         return at(h, Iqa::wind_speed) == 998 ? std::nullopt : unless(at(h, Iqa::wind_speed), 999);
       }},
      // Tenths of hectopascals from ISD, whole ones in SAMSON.
      {"station pressure",
       [](const IqaHour& h) -> std::optional<long> {
         if (at(h, Iqa::station_pressure) == 99999) return std::nullopt;
         return 10 * nearest(real(h, Iqa::station_pressure) / 10.0);
       },
       plain(Iqa::station_pressure, 99999)},
      // Tenths of kilometres, truncated from the ISD metres, rounded from the SAMSON ones.
      {"ceiling", plain(Iqa::ceiling, 999), plain(Iqa::ceiling, 999),
       [](long isd, long samson) { return isd == samson || isd == samson - 1; }},
      {"total sky cover",
       [](const IqaHour& h) { return total_cover(h) ? total_cover(h) : unless(at(h, Iqa::summation_sky), 99); },
       total_cover},
      // Hundredths of millimetres: from ISD tenths, from SAMSON hundredths of inches.
      {"precipitation",
       [](const IqaHour& h) -> std::optional<long> {
         if (at(h, Iqa::precipitation) == -9) return std::nullopt;
         return nearest(static_cast<double>(nearest(real(h, Iqa::precipitation) / 25.4)) * 25.4);
       },
       plain(Iqa::precipitation, -9)},
  };
  return rules;
}

struct ElementAgreement {
  long both = 0;         // hours that both extracts give
  long agreeing = 0;
  long samson_only = 0;  // hours our file gives and AERMET's own reading of the ISD file does not
  long isd_only = 0;
  std::vector<std::string> first_differences;
  double percent() const { return both == 0 ? 0.0 : 100.0 * static_cast<double>(agreeing) / static_cast<double>(both); }
};

ElementAgreement compare_element(const ElementRule& rule, const std::map<std::string, IqaHour>& isd,
                                 const std::map<std::string, IqaHour>& samson) {
  ElementAgreement result;
  for (const auto& [date_hour, ours] : samson) {
    const auto theirs = isd.find(date_hour);
    if (theirs == isd.end()) continue;
    const std::optional<long> a = rule.from_isd(theirs->second);
    const std::optional<long> b = rule.from_samson(ours);
    if (!a && !b) continue;
    if (!a) {
      ++result.samson_only;
    } else if (!b) {
      ++result.isd_only;
    } else if (++result.both; rule.agree(*a, *b)) {
      ++result.agreeing;
    } else if (result.first_differences.size() < 3) {
      result.first_differences.push_back(date_hour + " " + std::to_string(*a) + "/" + std::to_string(*b));
    }
  }
  return result;
}

// A stage-1 control file for the surface file IN.DAT with AERMET's format
// keyword, the extract period and the location. Extraction only: AERMET's
// quality assessment of an ISD extraction ends in a run-time error of its own
// after the extract is written.
std::string surface_control(const std::string& format, const std::string& period, const std::string& location) {
  return "JOB\n   REPORT    S1.RPT\n   MESSAGES  S1.MSG\n\nSURFACE\n   DATA      IN.DAT  " + format +
         "\n   EXTRACT   SF.IQA\n   XDATES    " + period + "\n   LOCATION  " + location + "\n";
}

// The extract AERMET makes of `input` (copied to IN.DAT) under `control`.
std::map<std::string, IqaHour> aermet_extract(const fs::path& input, const std::string& control) {
  TempDir dir;
  fs::copy(input, dir / "IN.DAT");
  write_file(dir / "AERMET.INP", control);
  EXPECT_EQ(exit_status("cd '" + dir.path().string() + "' && '" + OBS_AERMET_PROGRAM + "' >aermet.out 2>&1"), 0);
  return read_extract(dir / "SF.IQA");
}

struct IsdStationYear {
  const char* file;
  const char* control;   // our control record, station number 99999
  const char* period;    // XDATES of the ISD extraction, local standard time
  const char* location;  // the LOCATION of both extractions, without the time adjustment and elevation
  int hours_to_standard_time;
  int elevation;
};

void PrintTo(const IsdStationYear& s, std::ostream* os) { *os << s.file; }

class AermetIsdPair : public testing::TestWithParam<IsdStationYear> {};

// Station 99999 on both sides: for a station number on its list of automated
// stations AERMET's SAMSON reader sets the sky cover missing after the
// commission date. The elevation on LOCATION keeps both readers from putting a
// pressure of the standard atmosphere in place of a missing one.
TEST_P(AermetIsdPair, ItsReadingOfTheIsdFileAgreesWithItsReadingOfOurs) {
  OBS_REQUIRE_AERMET();
  const IsdStationYear& s = GetParam();
  OBS_REQUIRE_REAL_DATA(path, std::string("isd/") + s.file);
  TempDir dir;
  fs::copy_file(path, dir / s.file);
  write_file(dir / "FILELIST.INP", std::string(s.control) + "\n" + s.file + "\n");
  const test::RunResult run = test::run_program(dir.path());
  ASSERT_EQ(run.status, 0) << run.err;

  std::ofstream text(dir / "isd.txt", std::ios::binary);  // AERMET reads the records as text
  RecordSource records = RecordSource::open_file((dir / s.file).string());
  for (std::string_view record; records.next(record);) text << record << '\n';
  text.close();

  const std::string elevation = "  " + std::to_string(s.elevation);
  const std::map<std::string, IqaHour> isd = aermet_extract(
      dir / "isd.txt",
      surface_control("ISHD", s.period, std::string(s.location) + "  " + std::to_string(s.hours_to_standard_time) +
                                            elevation));
  const std::vector<std::string> samson = lines_of(read_file(dir / "out1.sam"));
  const std::map<std::string, IqaHour> ours = aermet_extract(
      dir / "out1.sam", surface_control("SAMSON", aermet_date(samson.at(2)) + "  TO  " + aermet_date(samson.back()),
                                        std::string(s.location) + "  0" + elevation));
  ASSERT_GT(isd.size(), 7000u);
  ASSERT_GT(ours.size(), 7000u);

  for (const ElementRule& rule : element_rules()) {
    const ElementAgreement a = compare_element(rule, isd, ours);
    std::cout << "AERMET: " << s.file << ": " << rule.name << ": " << a.agreeing << " of " << a.both
              << " hours agree (" << a.percent() << " %); " << a.samson_only
              << " hours given by our file only, " << a.isd_only << " by AERMET's reading of the ISD file only";
    for (const std::string& d : a.first_differences) std::cout << "; " << d;
    std::cout << "\n";
    const std::string name = rule.name;
    if (name == "total sky cover") {
      EXPECT_GE(a.percent(), 99.0) << rule.name;
    } else if (name != "ceiling" && name != "precipitation") {
      EXPECT_GE(a.percent(), 99.5) << rule.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealStationYears, AermetIsdPair,
    testing::Values(IsdStationYear{"725300-94846-2014.gz",
                                   "out1.sam out2.sam 99999 -6 N 41 59 W 087 55 0205 td3505 stnprs 50\nCHICAGO O HARE\nIL",
                                   "2014/1/1  TO  2014/12/31", "99999  41.983N  87.917W", 6, 205},
                    IsdStationYear{"723086-93741-2022.gz",
                                   "out1.sam out2.sam 99999 -5 N 37 08 W 076 30 0016 td3505 stnprs 50\nNEWPORT NEWS\nVA",
                                   "2022/1/1  TO  2022/11/7", "99999  37.133N  76.500W", 5, 16}),
    [](const testing::TestParamInfo<IsdStationYear>& station) {
      return std::string(station.param.file).substr(0, 6) == "725300" ? "OHare2014" : "NewportNews2022";
    });

}  // namespace
}  // namespace obs
