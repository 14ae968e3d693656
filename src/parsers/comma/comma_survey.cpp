// The survey of QCLCD files through the QCLCD reader: heading lines
// (Month/Year, Station Location, Lat, Lon, Elev), the column-name line, then
// one observation a line.
#include "parsers/comma/comma_survey.h"

#include "parsers/comma/comma_driver.h"
#include "parsers/comma/comma_reader.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

constexpr std::string_view qclcd_heading_start = "Month/Year:";

constexpr std::size_t heading_lines = 5;  // before the column-name line
constexpr std::string_view older_names_mark = "Dry Bulb Faren";  // of the older column names only

bool is_column_name_line(std::string_view line) {
  return line.starts_with("WBAN,") || line.starts_with("WBAN ,") || line.starts_with("\"WBAN\"");
}

// What the first lines of a QCLCD file show: its heading, and the column
// names, older or newer, of its column-name line (the sixth line, or the
// first of a file without its heading).
struct QclcdStart {
  bool headed = false;
  int names = comma_newer_names;
};

QclcdStart start_of(const std::string& path) {
  RecordSource input = RecordSource::open_file(path);
  QclcdStart start;
  std::string_view line;
  for (std::size_t k = 0; k <= heading_lines && input.next(line); ++k) {
    if (k == 0) start.headed = line.starts_with(qclcd_heading_start);
    if (is_column_name_line(line)) {
      if (line.find(older_names_mark) != std::string_view::npos) start.names = comma_older_names;
      break;
    }
  }
  return start;
}

// The keyword of the column names, and the WBAN number the heading or the first line gives.
class QclcdSurveyHooks final : public SurveyHooks {
 public:
  QclcdSurveyHooks(int names, bool every_line) : names_(names), every_line_(every_line) {}
  void kept() override { ++kept_; }
  // The heading gives the station: only --init wants the times of every line.
  bool enough() const override { return !every_line_ && kept_ > 0; }
  void finish(FileSurvey& survey) override {
    survey.format = {&comma_driver(), keyword_making(comma_driver(), names_, false)};
    survey.no_time_zone = survey.name + " is " + std::string(survey.files()) + ", in local time and without a time zone";
    survey.wban = survey.station_id;
  }

 private:
  int names_;
  bool every_line_;
  long kept_ = 0;
};

}  // namespace

bool claims_qclcd_file(std::string_view line) {
  if (line.starts_with(qclcd_heading_start) || line.starts_with("WBAN,")) return true;
  const std::vector<std::string_view> fields = all_fields_of(line, 3);
  return fields.size() == 3 && trim_blanks(fields[0]).size() == 5 && all_digits(trim_blanks(fields[0])) &&
         trim_blanks(fields[1]).size() == 8 && all_digits(trim_blanks(fields[1]));
}

void survey_qclcd_file(SurveyReading& reading, std::string_view) {
  const QclcdStart start = start_of(reading.path);
  ReaderOptions options;
  options.variant = start.names;
  const std::unique_ptr<InputReader> reader =
      start.headed ? make_comma_reader(options) : make_headingless_comma_reader(options);
  QclcdSurveyHooks hooks(start.names, reading.depth.keep_report_times);
  survey_through_reader(reading, comma_driver(), *reader, hooks);
}

}  // namespace obs
