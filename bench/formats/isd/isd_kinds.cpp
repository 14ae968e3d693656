// ISD input: one gzip file of archive records a station-year, as published,
// or (isd-plain) the same records as plain text.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <zlib.h>

#include "formats/isd/isd_lines.h"
#include "formats/isd/isd_reports.h"
#include "parsers/isd/isd_driver.h"
#include "station_year.h"

namespace bench {

namespace {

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

}  // namespace

std::vector<InputKind> isd_kinds() {
  return {
      {"isd", obs::isd_driver, 0, 94846, write_isd_year},
      {"isd-plain", obs::isd_driver, 0, 94846, write_isd_plain_year},
  };
}

}  // namespace bench
