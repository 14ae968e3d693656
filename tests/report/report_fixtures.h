// Test helpers of the completeness report: SAMSON files built hour by hour
// with the writer's own functions, and running the built samson-report.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "example_station.h"
#include "samson/samson_writer.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs::report::test {

// One hour of a test file: two-digit year, and which values are valid.
struct TestHour {
  int year = 4;
  int month = 1;
  int day = 1;
  int hour = 1;
  bool direction = true;
  bool speed = true;
  bool temperature = true;
  bool sky = true;
  bool humidity = true;
  bool pressure = true;
  bool dew_point = true;  // valid only with the temperature
  bool ceiling = true;
  bool calm = false;      // direction 0 with speed 0.0
  bool variable = false;  // direction 990 (variable) with a speed
};

inline std::string samson_data_line(const TestHour& h) {
  int direction = h.direction ? (h.calm ? 0 : (h.variable ? 990 : 230)) : 999;
  float speed = h.speed ? (h.calm ? 0.0f : 4.1f) : 99.9f;
  return format_samson_line(SamsonHour{h.year, h.month, h.day, h.hour, h.sky ? 6 : 99,
                                       h.temperature ? 12.5f : 9999.0f, h.temperature && h.dew_point ? 3.0f : 9999.0f,
                                       h.humidity ? 54 : 999, h.pressure ? 1012 : 9999, direction, speed,
                                       h.ceiling ? 1524 : ceiling_height_missing, 0});
}

inline TestHour hour_at(int year, int month, int day, int hour) {
  TestHour h;
  h.year = year;
  h.month = month;
  h.day = day;
  h.hour = hour;
  return h;
}

// 2005-12-31 hour 20 to 2006-01-01 hour 5, without a line for 1 January hour
// 1: hour 22 lacks the temperature, hour 23 the temperature and direction, 1
// January hour 2 the sky cover, hour 5 the speed.
inline std::vector<TestHour> turn_of_year_unfilled() {
  std::vector<TestHour> hours;
  for (int h = 20; h <= 24; ++h) hours.push_back(hour_at(5, 12, 31, h));
  for (int h = 2; h <= 5; ++h) hours.push_back(hour_at(6, 1, 1, h));
  hours[2].temperature = false;
  hours[3].temperature = false;
  hours[3].direction = false;
  hours[5].sky = false;
  hours[8].speed = false;
  return hours;
}

// The same hours after filling gave the two temperatures and the sky cover;
// direction and speed stay missing.
inline std::vector<TestHour> turn_of_year_filled() {
  std::vector<TestHour> hours = turn_of_year_unfilled();
  hours[2].temperature = true;
  hours[3].temperature = true;
  hours[5].sky = true;
  return hours;
}

// Station header, column header and the hours' data lines, each ended by CR LF.
inline std::string samson_file(const std::vector<TestHour>& hours, int station = 99001) {
  StationDescription settings = obs::test::example_station();
  settings.station_number = station;
  settings.city = "TEST FIELD";
  StringSink sink;
  write_station_header(sink, settings);
  write_column_header(sink);
  for (const TestHour& hour : hours) sink.write_record(samson_data_line(hour));
  return sink.text();
}

struct ReportRun {
  int status = -1;
  std::string out;  // carriage returns removed
  std::string err;
};

inline std::string without_carriage_returns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// The built samson-report as a shell word, or the shell command in
// OBS_REPORT_UNDER_TEST (such as the Windows program under Wine) when set.
inline std::string report_program_command() {
  const char* other = std::getenv("OBS_REPORT_UNDER_TEST");
  return other && *other ? std::string(other) : "'" + std::string(OBS_REPORT_BINARY) + "'";
}

// Runs samson-report in `dir` with `args` (a shell word list).
inline ReportRun run_report_program(const std::filesystem::path& dir, const std::string& args) {
  std::string command = "cd '" + dir.string() + "' && " + report_program_command() + " " + args +
                        " </dev/null >.stdout 2>.stderr";
  int raw = std::system(command.c_str());
  ReportRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = without_carriage_returns(obs::test::read_file(dir / ".stdout"));
  run.err = obs::test::read_file(dir / ".stderr");
  std::filesystem::remove(dir / ".stdout");
  std::filesystem::remove(dir / ".stderr");
  return run;
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line with runs of blanks made single blanks.
inline std::string squeezed(const std::string& line) {
  std::istringstream in(line);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

// The lines of the text table under the line `heading`, up to the next empty
// line or line that is not indented like a table row; squeezed.
inline std::vector<std::string> text_table(const std::string& report, const std::string& heading) {
  std::vector<std::string> lines = lines_of(report);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != heading) continue;
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) rows.push_back(squeezed(lines[j]));
    return rows;
  }
  return rows;
}

// The raw lines of the same table, for checking alignment.
inline std::vector<std::string> raw_table(const std::string& report, const std::string& heading) {
  std::vector<std::string> lines = lines_of(report);
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != heading) continue;
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) rows.push_back(lines[j]);
    break;
  }
  return rows;
}

// The CSV rows whose first field is `block`.
inline std::vector<std::string> csv_block(const std::string& csv, const std::string& block) {
  std::vector<std::string> rows;
  for (const std::string& line : lines_of(csv))
    if (line.rfind(block + ",", 0) == 0) rows.push_back(line);
  return rows;
}

}  // namespace obs::report::test
