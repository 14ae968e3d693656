// The survey of QCLCD files through the QCLCD reader: heading lines
// (Month/Year, Station Location, Lat, Lon, Elev), the column-name line, then
// one observation a line.
#include "parsers/comma/comma_survey.h"

#include "parsers/comma/comma_driver.h"
#include "parsers/comma/comma_reader.h"
#include "records/ascii_text.h"

namespace obs {

namespace {


constexpr std::size_t heading_lines = 5;  // before the column-name line
constexpr std::string_view older_names_mark = "Dry Bulb Faren";  // of the older column names only

bool is_column_name_line(std::string_view line) {
  return line.starts_with("WBAN,") || line.starts_with("WBAN ,") || line.starts_with("\"WBAN\"");
}

// The column names of the column-name line among a file's first lines (the
// sixth, or the first of a file without its heading): older or newer.
int names_of(const FileStart& start) {
  for (std::size_t k = 0; k < start.lines.size() && k <= heading_lines; ++k) {
    const std::string_view line = start.lines[k];
    if (is_column_name_line(line)) {
      return line.find(older_names_mark) != std::string_view::npos ? comma_older_names : comma_newer_names;
    }
  }
  return comma_newer_names;
}

// A first line of observations: the WBAN number and the date.
bool is_observation_line(std::string_view line) {
  const std::vector<std::string_view> fields = all_fields_of(line, 3);
  return fields.size() == 3 && trim_blanks(fields[0]).size() == 5 && all_digits(trim_blanks(fields[0])) &&
         trim_blanks(fields[1]).size() == 8 && all_digits(trim_blanks(fields[1]));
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

Identification identify_qclcd_file(const FileStart& start) {
  const std::string_view first = start.first_line();
  const FormatKeyword* keyword = keyword_making(comma_driver(), names_of(start), false);
  if (first.starts_with(qclcd_month_year_label)) return {FormatAnswer::this_format, "", keyword};
  if (!first.starts_with("WBAN,") && !is_observation_line(first)) return {};
  return {FormatAnswer::this_format_but,
          "it lacks the five heading lines of a QCLCD file (Month/Year, Station Location, Lat, Lon, Elev)", keyword};
}

void survey_qclcd_file(SurveyReading& reading, const Identification& identified) {
  const int names = identified.keyword->variant;
  ReaderOptions options;
  options.variant = names;
  const std::unique_ptr<InputReader> reader = identified.answer == FormatAnswer::this_format
                                                  ? make_comma_reader(options)
                                                  : make_headingless_comma_reader(options);
  QclcdSurveyHooks hooks(names, reading.depth.keep_report_times);
  survey_through_reader(reading, comma_driver(), *reader, hooks);
}

}  // namespace obs
