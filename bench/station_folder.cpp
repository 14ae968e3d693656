// Writes a synthetic station folder: hours are walked in order, each gets its
// reports, and now and then a gap of several hours has none.
#include "station_folder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

#include "abbreviated_lines.h"
#include "comma_lines.h"
#include "ghcnh_rows.h"
#include "isd_csv_rows.h"
#include "isd_lines.h"
#include "lcd_rows.h"
#include "synthetic_weather.h"

namespace bench {

namespace {

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

// An output file that counts what it is given.
class CountingFile {
 public:
  CountingFile(const std::filesystem::path& path, GeneratedInput& totals) : out_(path, std::ios::binary), totals_(totals) {
    if (!out_) throw std::runtime_error("cannot write " + path.string());
    ++totals_.files;
  }
  void line(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.put('\n');
    ++totals_.lines;
    totals_.bytes += static_cast<long long>(text.size()) + 1;
  }
  void lines(std::string_view text_with_line_ends) {  // several whole lines
    out_.write(text_with_line_ends.data(), static_cast<std::streamsize>(text_with_line_ends.size()));
    for (char c : text_with_line_ends) totals_.lines += c == '\n' ? 1 : 0;
    totals_.bytes += static_cast<long long>(text_with_line_ends.size());
  }

 private:
  std::ofstream out_;
  GeneratedInput& totals_;
};

// Decides which hours fall in a gap: a gap of 2 to 18 hours starts about
// twice a month.
class Gaps {
 public:
  bool in_gap(Random& random) {
    if (remaining_ > 0) {
      --remaining_;
      return true;
    }
    if (random.chance(1.0 / 360.0)) remaining_ = random.between(1, 17);
    return remaining_ > 0;
  }

 private:
  int remaining_ = 0;
};

// Special reports of one hour: minutes other than the routine ones, in order.
std::vector<int> special_minutes(Random& random, double probability, std::initializer_list<int> routine) {
  std::vector<int> minutes;
  while (random.chance(probability) && minutes.size() < 3) {
    int minute = random.between(1, 59);
    bool taken = false;
    for (int r : routine) taken = taken || r == minute;
    for (int m : minutes) taken = taken || m == minute;
    if (!taken) minutes.push_back(minute);
  }
  std::sort(minutes.begin(), minutes.end());
  return minutes;
}

void write_abbreviated_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                            GeneratedInput& totals, std::string& names) {
  const std::string name = "abbr" + std::to_string(year) + ".txt";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(abbreviated_heading());
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        if (gaps.in_gap(random)) continue;
        const std::vector<int> specials = special_minutes(random, 0.12, {0, 20, 50});
        auto special = specials.begin();
        for (int minute : {0, 20, 50}) {
          for (; special != specials.end() && *special < minute; ++special) {
            file.line(abbreviated_line(weather, {year, month, day, hour, *special}, AbbreviatedReport::special, random));
          }
          if (minute != 0 && random.chance(0.02)) continue;  // a report that did not come
          const AbbreviatedReport kind = minute == 0 ? AbbreviatedReport::synoptic : AbbreviatedReport::metar;
          file.line(abbreviated_line(weather, {year, month, day, hour, minute}, kind, random));
        }
        for (; special != specials.end(); ++special) {
          file.line(abbreviated_line(weather, {year, month, day, hour, *special}, AbbreviatedReport::special, random));
        }
      }
    }
  }
}

// A gzip file, as ISD station-years are published, that counts the lines and
// the bytes of its text.
class GzipFile {
 public:
  GzipFile(const std::filesystem::path& path, GeneratedInput& totals)
      : file_(gzopen(path.string().c_str(), "wb6")), totals_(totals) {
    if (file_ == nullptr) throw std::runtime_error("cannot write " + path.string());
    ++totals_.files;
  }
  ~GzipFile() { gzclose(file_); }
  GzipFile(const GzipFile&) = delete;
  GzipFile& operator=(const GzipFile&) = delete;
  void line(std::string text) {
    text += '\n';
    if (gzwrite(file_, text.data(), static_cast<unsigned>(text.size())) != static_cast<int>(text.size())) {
      throw std::runtime_error("gzip write failed");
    }
    ++totals_.lines;
    totals_.bytes += static_cast<long long>(text.size());
  }

 private:
  gzFile file_;
  GeneratedInput& totals_;
};

// The reports of one ISD station-year, handed to `report(weather, time, kind)`:
// the hours of the year in UTC, each with its METAR at minute 51 (and a
// synoptic report at minute 00 every three hours), special reports, a daily
// summary after each day and a monthly one after each month.
template <class Report>
void walk_isd_reports(int year, WeatherModel& model, Gaps& gaps, Report report) {
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      Weather last;
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        last = weather;
        if (gaps.in_gap(random)) continue;
        if (hour % 3 == 0) report(weather, {year, month, day, hour, 0}, IsdReport::synoptic);
        const std::vector<int> specials = special_minutes(random, 0.2, {0, 51});
        auto special = specials.begin();
        for (; special != specials.end() && *special < 51; ++special) {
          report(weather, {year, month, day, hour, *special}, IsdReport::special);
        }
        if (!random.chance(0.01)) report(weather, {year, month, day, hour, 51}, IsdReport::metar);
        for (; special != specials.end(); ++special) {
          report(weather, {year, month, day, hour, *special}, IsdReport::special);
        }
      }
      report(last, {year, month, day, 23, 59}, IsdReport::day_summary);
    }
    report(model.step(day_of_year, 23), {year, month, days_in_month(year, month), 23, 59}, IsdReport::month_summary);
  }
}

// One ISD station-year as archive records.
template <class File>
void write_isd_records(File& file, int year, WeatherModel& model, Gaps& gaps) {
  Random& random = model.random();
  walk_isd_reports(year, model, gaps, [&](const Weather& weather, const ReportTime& time, IsdReport kind) {
    file.line(isd_line(weather, time, kind, random));
  });
}

// As published, gzip; or the same records as plain text.
void write_isd_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                    GeneratedInput& totals, std::string& names) {
  const std::string name = "725300-94846-" + std::to_string(year) + ".gz";
  names += name + "\n";
  GzipFile file(folder / name, totals);
  write_isd_records(file, year, model, gaps);
}

void write_isd_plain_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                          GeneratedInput& totals, std::string& names) {
  const std::string name = "725300-94846-" + std::to_string(year);
  names += name + "\n";
  CountingFile file(folder / name, totals);
  write_isd_records(file, year, model, gaps);
}

// Whether a report in UTC may fall on an hour before the first of the
// program's two-digit years at UTC-6 (hour 24 of 1959-12-31 ends at 06 UTC and
// holds reports up to 06:49): the UTC kinds of O'Hare's site leave the first
// seven UTC hours of 1960 out, so that their runs warn of nothing.
bool before_first_local_hour(const ReportTime& time) {
  constexpr int first_year = 1960, utc_hours_before = 7;
  return time.year == first_year && time.month == 1 && time.day == 1 && time.hour < utc_hours_before;
}

// The same records as a global-hourly CSV download of the year.
void write_isd_csv_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                        GeneratedInput& totals, std::string& names) {
  const std::string name = "725300-94846-" + std::to_string(year) + ".csv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(isd_csv_column_names());
  Random& random = model.random();
  walk_isd_reports(year, model, gaps, [&](const Weather& weather, const ReportTime& time, IsdReport kind) {
    const std::string record = isd_line(weather, time, kind, random);
    if (!before_first_local_hour(time)) file.line(isd_csv_row(record));
  });
}

// The ISD reports of the year as a GHCNh by-year file: the same hours and
// minutes, without the summaries, which GHCNh does not carry.
void write_ghcnh_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                      GeneratedInput& totals, std::string& names) {
  const std::string name = "GHCNh_USW00094846_" + std::to_string(year) + ".psv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(ghcnh_column_names());
  Random& random = model.random();
  walk_isd_reports(year, model, gaps, [&](const Weather& weather, const ReportTime& time, IsdReport kind) {
    if (before_first_local_hour(time)) return;
    if (kind == IsdReport::synoptic) file.line(ghcnh_row(weather, time, GhcnhReport::synoptic, random));
    if (kind == IsdReport::metar) file.line(ghcnh_row(weather, time, GhcnhReport::metar, random));
    if (kind == IsdReport::special) file.line(ghcnh_row(weather, time, GhcnhReport::special, random));
  });
}

void write_comma_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                      GeneratedInput& totals, std::string& names) {
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    char name[32];
    std::snprintf(name, sizeof name, "lcd%04d%02d.txt", year, month);
    names += std::string(name) + "\n";
    CountingFile file(folder / name, totals);
    file.lines(comma_heading(year, month));
    file.line(comma_column_names());
    for (int day = 1; day <= days_in_month(year, month); ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        if (gaps.in_gap(random)) continue;
        bool routine_written = false;
        for (int minute : special_minutes(random, 0.15, {56})) {
          if (minute > 56 && !routine_written) {
            file.line(comma_line(weather, {year, month, day, hour, 56}, true, random));
            routine_written = true;
          }
          file.line(comma_line(weather, {year, month, day, hour, minute}, false, random));
        }
        if (!routine_written) file.line(comma_line(weather, {year, month, day, hour, 56}, true, random));
      }
    }
  }
}

// One LCD file of the year: the column names, then each hour's reports in
// time order (a synoptic report at minutes 00 of hours 1, 7, 13 and 19, the
// hourly one at 52, specials between), a summary row at the end of each day
// and one more at the end of each month.
void write_lcd_rows(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                    GeneratedInput& totals, std::string& names, LcdUnits units) {
  const std::string name = "lcd" + std::to_string(year) + ".csv";
  names += name + "\n";
  CountingFile file(folder / name, totals);
  file.line(lcd_column_names());
  Random& random = model.random();
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month) {
    const int days = days_in_month(year, month);
    for (int day = 1; day <= days; ++day, ++day_of_year) {
      for (int hour = 0; hour < 24; ++hour) {
        const Weather& weather = model.step(day_of_year, hour);
        if (gaps.in_gap(random)) continue;
        if (hour % 6 == 1) file.line(lcd_row(weather, {year, month, day, hour, 0}, LcdReport::synoptic, random, units));
        bool hourly_written = false;
        for (int minute : special_minutes(random, 0.3, {0, 52})) {
          if (minute > 52 && !hourly_written) {
            file.line(lcd_row(weather, {year, month, day, hour, 52}, LcdReport::hourly, random, units));
            hourly_written = true;
          }
          file.line(lcd_row(weather, {year, month, day, hour, minute}, LcdReport::special, random, units));
        }
        if (!hourly_written) file.line(lcd_row(weather, {year, month, day, hour, 52}, LcdReport::hourly, random, units));
      }
      file.line(lcd_summary_row({year, month, day, 23, 59}, false));
    }
    file.line(lcd_summary_row({year, month, days, 23, 59}, true));
  }
}

void write_lcd_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                    GeneratedInput& totals, std::string& names) {
  write_lcd_rows(folder, year, model, gaps, totals, names, LcdUnits::standard);
}

void write_lcd_metric_year(const std::filesystem::path& folder, int year, WeatherModel& model, Gaps& gaps,
                           GeneratedInput& totals, std::string& names) {
  write_lcd_rows(folder, year, model, gaps, totals, names, LcdUnits::metric);
}

// The site of the control record: a synthetic one, or O'Hare's, whose
// position and elevation the files of some kinds carry.
constexpr std::string_view synthetic_site = "-6 N 35 05 W 097 30 0366";
constexpr std::string_view ohare_site = "-6 N 41 59 W 087 56 0205";

using YearWriter = void (*)(const std::filesystem::path&, int, WeatherModel&, Gaps&, GeneratedInput&, std::string&);

// The kinds of input, one row each: its name, the control record's format
// keyword and station number, and the writer of one station-year.
struct KindRow {
  std::string_view name;
  std::string_view keyword;
  int station;
  YearWriter write_year;
  std::string_view site = synthetic_site;  // time zone, latitude, longitude, elevation
};

constexpr KindRow kind_rows[] = {
    {"abbreviated", "abbrds", 12345, write_abbreviated_year},
    {"comma", "newcsv", 14707, write_comma_year},
    {"lcd", "lcdstd", 14707, write_lcd_year},
    {"lcd-metric", "lcdmet", 14707, write_lcd_metric_year},
    {"isd", "td3505", 94846, write_isd_year},
    {"isd-plain", "td3505", 94846, write_isd_plain_year},
    {"isd-csv", "isdcsv", 94846, write_isd_csv_year, ohare_site},
    {"ghcnh", "ghcnhp", 94846, write_ghcnh_year, ohare_site},
};

const KindRow* row_of(std::string_view kind) {
  for (const KindRow& row : kind_rows) {
    if (row.name == kind) return &row;
  }
  return nullptr;
}

std::string control_record(const KindRow& row) {
  return "out1.sam out2.sam " + std::to_string(row.station) + " " + std::string(row.site) + " " + std::string(row.keyword) +
         " subslp 50\nSYNTHETIC CITY\nZZ\n";
}

}  // namespace

std::vector<std::string_view> input_kinds() {
  std::vector<std::string_view> names;
  for (const KindRow& row : kind_rows) names.push_back(row.name);
  return names;
}

bool is_input_kind(std::string_view kind) { return row_of(kind) != nullptr; }

GeneratedInput write_station(const std::filesystem::path& folder, const StationPlan& plan) {
  const KindRow* row = row_of(plan.kind);
  if (row == nullptr) throw std::runtime_error("no input kind " + plan.kind);
  std::filesystem::create_directories(folder);
  GeneratedInput totals;
  WeatherModel model(plan.seed);
  Gaps gaps;
  std::string names;
  for (int year = plan.first_year; year < plan.first_year + plan.years; ++year) {
    row->write_year(folder, year, model, gaps, totals, names);
  }
  std::ofstream control(folder / "FILELIST.INP", std::ios::binary);
  control << control_record(*row) << names;
  if (!control) throw std::runtime_error("cannot write " + (folder / "FILELIST.INP").string());
  return totals;
}

}  // namespace bench
