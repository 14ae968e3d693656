// What the generator of one format's input shares with the others: the time
// of a report, the files of a station-year and what they count, the gaps of
// missing hours and the special reports of an hour, and the kinds of input
// that each format's folder under bench/formats/ declares.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/format_driver.h"
#include "synthetic_weather.h"

namespace bench {

// The time of a report as its file states it.
struct ReportTime {
  int year;  // four digits
  int month;
  int day;
  int hour;
  int minute;
};

struct GeneratedInput {
  long long files = 0;
  long long lines = 0;  // every line of every input file, heading lines included
  long long bytes = 0;
};

int days_in_month(int year, int month);

// An output file that counts what it is given.
class CountingFile {
 public:
  CountingFile(const std::filesystem::path& path, GeneratedInput& totals);
  void line(std::string_view text);
  void lines(std::string_view text_with_line_ends);  // several whole lines

 private:
  std::ofstream out_;
  GeneratedInput& totals_;
};

// Decides which hours fall in a gap: a gap of 2 to 18 hours starts about
// twice a month.
class Gaps {
 public:
  bool in_gap(Random& random);

 private:
  int remaining_ = 0;
};

// Special reports of one hour: minutes other than the routine ones, in order.
std::vector<int> special_minutes(Random& random, double probability, std::initializer_list<int> routine);

// The site of the control record: a synthetic one, or O'Hare's, whose
// position and elevation the files of some kinds carry.
inline constexpr std::string_view synthetic_site = "-6 N 35 05 W 097 30 0366";
inline constexpr std::string_view ohare_site = "-6 N 41 59 W 087 56 0205";

// Writes the files of one station-year into `folder`, appending each file's
// name and a line end to `names` (the control file's input list).
using YearWriter = void (*)(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                            GeneratedInput& totals, std::string& names);

// A kind of input: the format's driver and which of its keywords the control
// record names, the record's station and site, and the writer of a
// station-year. Each folder of bench/formats/ declares its kinds in its
// function FOLDER_kinds(), which the build lists (format_kinds.h).
struct InputKind {
  std::string_view name;                  // "isd-plain"
  const obs::FormatDriver& (*driver)();   // the format's driver of the registry
  std::size_t keyword;                    // of the driver's keywords
  int station;
  YearWriter write_year;
  std::string_view site = synthetic_site;  // time zone, latitude, longitude, elevation
};

// Every kind that the folders of bench/formats/ declare, folder by folder
// (made by the build: format_kinds.cpp).
std::vector<InputKind> format_kinds();

}  // namespace bench
